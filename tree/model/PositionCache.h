#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/Win32.h"
#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/Node.h"
#include "tree/model/PositionIndex.h"
#include "tree/model/WorkerThread.h"

namespace tamsenvue {

// How the worker changes a tree's states: WParam holds the TChangeStates to enter, and LParam those to leave.
inline constexpr UINT WM_CHANGESTATE = WM_APP + 32;
DECLARE_ENUM(TChangeState, csStopValidation, csUseCache, csValidating, csValidationNeeded);
using TChangeStates = TSet<TChangeState>;

// The position index of a large tree, and the states that say whether it can be used.
//
// The worker thread builds the index, reading the nodes without a lock. That is safe because the node store calls
// Interrupt before it changes anything that the worker goes by, and Interrupt returns only when the worker has left.
class TPositionCache final : public TModelPart, private TWorkerJob {
 public:
  static constexpr TTreeStates kOwnStates{tsStopValidation, tsUseCache, tsValidating, tsValidationNeeded};
  static constexpr std::uint32_t kRowsPerEntry = TPositionIndex::kRowsPerEntry;

  TPositionCache(const TModelHost& host);

  // These work without the cache too.
  int GetNodeTop(TTreeNode* node) const;
  TTreeNode* GetNodeAtPosition(int position, int& nodeTop) const;

  void Invalidate();
  void Interrupt();
  // Queues a rebuild if one is needed, the tree is large enough, and it has a window to report to.
  void Validate();
  // On the worker thread. False when it was stopped, or the tree is too small for a cache.
  bool Build();

  bool HandleMessage(TMessage& message) override;
  void WindowCreated() override;
  void WindowDestroying() override;
  void Shutdown() override;

 private:
  bool IsUsable() const;
  bool HasCurrentResult() const { return FBuilt && !FStop; }
  void Run() noexcept override;
  void NotifyTreeStates(TChangeStates enter, TChangeStates leave) const;
  void WMChangeState(const TMessage& message);

  std::shared_ptr<TWorkerThread> FWorker;
  TPositionIndex FIndex;
  HWND FWindow = nullptr;
  // Whether the worker may have the job. While it has not, an interruption needs no lock.
  bool FQueued = false;
  bool FInterrupting = false;
  // Stops the worker, and voids whatever it has built.
  std::atomic<bool> FStop = true;
  std::atomic<bool> FBuilt = false;
};

}  // namespace tamsenvue

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/Win32.h"
#include "tree/TreePart.h"
#include "tree/model/ModelHooks.h"
#include "tree/model/Node.h"
#include "tree/model/WorkerThread.h"

namespace tamsenvue {

// How the worker changes a tree's states: WParam holds the TChangeStates to enter, and LParam those to leave.
inline constexpr UINT WM_CHANGESTATE = WM_APP + 32;
DECLARE_ENUM(TChangeState, csStopValidation, csUseCache, csValidating, csValidationNeeded);
using TChangeStates = TSet<TChangeState>;

// The positions of evenly spaced rows of a large tree, so that a look-up starts near its goal.
//
// The worker thread builds the entries, reading the nodes without a lock. That is safe because the node store calls
// Interrupt before it changes anything that the worker goes by, and Interrupt returns only when the worker has left.
class TPositionCache final : public TTreePart, private TWorkerJob {
 public:
  static constexpr std::uint32_t kRowsPerEntry = 2000;

  TPositionCache(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks);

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
  const TBaseTree::TModelHooks FModelHooks;
  struct TEntry {
    TTreeNode* Node = nullptr;
    std::uint32_t AbsoluteTop = 0;
  };

  bool IsUsable() const;
  // While the cache is usable: the last entry at or before a fully visible node, and at or above a position.
  TEntry FindInPositionCache(const TTreeNode* node) const;
  TEntry FindInPositionCache(std::uint32_t position) const;
  std::uint32_t CalculateCacheEntryCount() const;
  std::span<const TEntry> GetRowEntries() const;
  bool HasCurrentResult() const { return FBuilt && !FStop; }
  void Run() noexcept override;
  void NotifyTreeStates(TChangeStates enter, TChangeStates leave) const;
  void WMChangeState(const TMessage& message);

  std::shared_ptr<TWorkerThread> FWorker;
  // The last one holds the last row with the position of its bottom.
  std::vector<TEntry> FEntries;
  HWND FWindow = nullptr;
  // Whether the worker may have the job. While it has not, an interruption needs no lock.
  bool FQueued = false;
  bool FInterrupting = false;
  // Stops the worker, and voids whatever it has built.
  std::atomic<bool> FStop = true;
  std::atomic<bool> FBuilt = false;
};

}  // namespace tamsenvue

#pragma once

#include <cstdint>

#include "framework/core/Scope.h"
#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

// The update and synchronous brackets, and the change events that they or ChangeDelay hold back.
class TChangeNotifier : public TModelPart {
 public:
  static constexpr TTreeStates kOwnStates{tsChangePending, tsStructureChangePending, tsSynchMode,
                                          tsUpdateHiddenChildrenNeeded, tsUpdating};

  TChangeNotifier(const TModelHost& host, TModelView& view) : TModelPart(host, kOwnStates), FView(view) {}

  std::uint32_t GetUpdateCount() const { return FUpdateCount; }
  void BeginUpdate();
  void EndUpdate();
  // Makes the rest of the scope count as an update, but without a bracket's events and closing work: the caller does
  // what is needed afterwards.
  auto HoldUpdates() {
    ++FUpdateCount;
    return TScopeExit([this] { ReleaseHold(); });
  }
  // True while drawing is off for an update bracket: then the frame, which the system would not invalidate, is
  // repainted at its end.
  bool DeferFrame();
  void BeginSynch();
  void EndSynch();
  // Has changes reported at once until the end of the scope, as BeginSynch does, but without its events.
  auto ImmediateScope() { return StateScope(tsSynchMode); }

  std::uint32_t GetChangeDelay() const { return FChangeDelay; }
  void SetChangeDelay(std::uint32_t value) { FChangeDelay = value; }
  // Whether a change that is reported now is fired later.
  bool IsDeferring() const { return FUpdateCount > 0 || IsDelaying(); }

  void Change(TTreeNode* node);
  void StructureChange(TTreeNode* node, TChangeReason reason);
  void AdviseChange(TTreeNode* node);
  void AdviseStructureChange(TTreeNode* node, TChangeReason reason);
  // These forget what is pending. That comes before the event, or a bracket in its handler would fire it again.
  void ClearChange();
  void ClearStructureChange();

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;
  void WindowDestroying() override;

 private:
  TModelView& FView;
  // One kind of event that waits to be fired.
  struct TPending {
    TTreeState State;
    UINT_PTR TimerId;
    TTreeNode* Node = nullptr;
    bool TimerRuns = false;
  };

  bool IsDelaying() const;
  void ReleaseHold();
  void FinishUpdate();
  void FirePending();
  void Advise(TPending& pending, TTreeNode* node);
  void Clear(TPending& pending);
  void StartTimer(TPending& pending);
  void StopTimer(TPending& pending);

  static constexpr UINT_PTR kChangeTimer = 5;
  static constexpr UINT_PTR kStructureChangeTimer = 6;

  std::uint32_t FUpdateCount = 0;
  std::uint32_t FSynchCount = 0;
  std::uint32_t FChangeDelay = 0;
  TPending FChange{tsChangePending, kChangeTimer};
  TPending FStructureChange{tsStructureChangePending, kStructureChangeTimer};
  TChangeReason FReason = crIgnore;
  bool FFramePending = false;
};

}  // namespace tamsenvue

#pragma once

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TAutoScroller;
class TNodeStore;
class TTreeHints;
class TWheelPanner;

// Knows which node the mouse is over, and shows the cursor for it.
class THotTracker : public TTreeViewPart {
 public:
  THotTracker(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TNodeStore& store, TWheelPanner& panner,
              TAutoScroller& autoScroller, TTreeHints& hints)
      : TTreeViewPart(tree),
        FInputHooks(inputHooks),
        FStore(store),
        FPanner(panner),
        FAutoScroller(autoScroller),
        FHints(hints) {}

  TTreeNode* GetHotNode() const { return FHotNode; }
  void Track(TPoint point);
  // Without an event.
  void Clear();

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;
  void ScrolledUnder(const TPoint& cursor) override { FInputHooks.HandleHotTrack(cursor.x, cursor.y); }

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
  TWheelPanner& FPanner;
  TAutoScroller& FAutoScroller;
  TTreeHints& FHints;

  void CMMouseLeave();
  bool WMSetCursor(TMessage& message);

  TTreeNode* FHotNode = nullptr;
};

}  // namespace tamsenvue

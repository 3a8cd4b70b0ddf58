#pragma once

#include <optional>

#include "tree/TreeViewPart.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

class TFrameworkDrop;

// Where the client area lies over the tree, and the scroll bars that show and change it.
class TTreeScroller : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsSizing, tsThumbTracking};

  TTreeScroller(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks)
      : TTreeViewPart(tree, kOwnStates), FPaintHooks(paintHooks) {}

  bool HandleMessage(TMessage& message) override;
  // A tree without nodes starts at its top left corner.
  void Cleared() override { FPaintHooks.ResetOffsets(); }

  TPoint GetOffset() const { return FOffset; }
  void ResetOffset() { FOffset = {}; }
  bool SetOffset(TPoint value, TScrollUpdateOptions options, const TRect* clipRect);
  int GetEffectiveOffsetX() const;
  int GetRangeX() const { return FRangeX; }
  int GetRangeY() const;
  int GetBottomSpace() const { return FBottomSpace; }
  void SetBottomSpace(int value);

  bool ScrollIntoView(TTreeNode* node, bool center, bool horizontally);
  void SetTopNode(TTreeNode* node);

  void UpdateScrollBars(bool doRepaint);
  void UpdateHorizontalScrollBar(bool doRepaint);
  void UpdateVerticalScrollBar(bool doRepaint);

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  // What the header and the scroll bars show.
  struct TFrameView {
    TPoint Offset;
    TSize Range;

    bool operator==(const TFrameView&) const = default;
  };

  void WMVScroll(int code);
  void WMHScroll(int code);
  void WMSize();
  void WMSetRedraw(bool redraw);

  void SetEffectiveOffsetX(int value);
  void ShowScroll(TPoint delta, TScrollUpdateOptions options, const TRect* clipRect);
  void ScrollClientArea(TPoint delta, const TRect* clipRect);
  void MoveChildWindows(TPoint delta);
  void UpdateFrame(TPoint delta, TScrollUpdateOptions options);
  void TrackMouse();
  bool RevealRow(const TRect& bounds, bool center);
  bool RevealCell(const TRect& bounds, TColumnIndex column);
  // Shows or hides a bar as the range asks, and returns the position that the bar accepted.
  int ApplyBar(int bar, int range, bool doRepaint);
  int GetTrackPosition(int bar) const;

  TPoint FOffset;
  int FRangeX = 0;
  int FBottomSpace = 0;
  // The tree scrolled inside an update, so another node may be under the mouse at its end.
  bool FMouseTrackingDue = false;
  std::optional<TFrameView> FViewWhenRedrawStopped;
};

}  // namespace tamsenvue

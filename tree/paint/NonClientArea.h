#pragma once

#include "tree/TreeViewPart.h"
#include "tree/model/TreeTypes.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

// The tree's non-client area: makes room for the header in it, and paints header, bevel and border.
class TNonClientArea : public TTreeViewPart {
 public:
  TNonClientArea(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks)
      : TTreeViewPart(tree), FPaintHooks(paintHooks) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  void WMNCCalcSize(TMessage& message);
  bool ReachesFrame(HRGN updateRegion) const;
  void WMNCPaint(TMessage& message);
  void WMPrint(TMessage& message);
  void PaintSystemBorder(TMessage& message, HRGN updateRegion);
  void PaintHeader(HDC dc);
};

// Negative: what the window's border takes from each side.
TSize GetWindowBorderDimensions(HWND window);
// Draws the bevel along the inside of `bounds`, and fills the blank border within it.
void PaintBevelAndBorder(HDC dc, TRect bounds, const TBaseTree& tree);
// Whether WM_PRINT or WM_PRINTCLIENT asks for anything of this window.
bool IsPrintWanted(const TMessage& message, HWND window);

}  // namespace tamsenvue

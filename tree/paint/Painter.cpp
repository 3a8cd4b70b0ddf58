#include "tree/paint/Painter.h"

#include "tree/columns/Header.h"
#include "tree/paint/DragImageHider.h"
#include "tree/paint/NonClientArea.h"

namespace tamsenvue {

bool TTreePainter::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      WMPaint(message);
      return true;
    case WM_PRINTCLIENT:
      WMPrintClient(message);
      return true;
    case WM_ERASEBKGND:
      message.Result = TRUE;
      return true;
    default:
      return false;
  }
}

void TTreePainter::ForgetNode(const TTreeNode* /*node*/) noexcept {
  if (FPass != nullptr) {
    FPass->Abandon();
  }
}

void TTreePainter::WMPaint(TMessage& message) {
  const TDragImageHider hider(FTree.HasState(tsFrameworkDragging));
  const bool paintsCopy = FTree.GetControlState().Has(csPaintCopy) || message.WParam != 0;
  if (paintsCopy) {
    FUpdateRect = FTree.GetClientRect();
  } else {
    ::GetUpdateRect(FTree.GetWindowHandle(), &FUpdateRect, TRUE);
  }
  FTree.DispatchInherited(message);
}

void TTreePainter::WMPrintClient(const TMessage& message) {
  if (IsPrintWanted(message, FTree.GetWindowHandle())) {
    TCanvas canvas(message.WParamAs<HDC>());
    PaintClientArea(canvas, FTree.GetClientRect(), kWindowPaintOptions - poColumnColor);
  }
}

void TTreePainter::Paint() {
  if (!FUpdateRect.IsEmpty()) {
    PaintClientArea(FTree.GetCanvas(), FUpdateRect, kWindowPaintOptions);
  }
}

void TTreePainter::PaintClientArea(TCanvas& canvas, const TRect& area, TTreeInternalPaintOptions options) {
  const TTreeHeader& header = FTree.GetHeader();
  const int rtlOffset = FTree.UseRightToLeftAlignment() && header.GetUseColumns() ? FTree.ComputeRTLOffset(true) : 0;
  const auto paint = [&](const TRect& part, int scrolledBy) {
    FTree.PaintTree(canvas, part.Moved({scrolledBy - rtlOffset, -FTree.GetOffsetY()}), part.TopLeft(), options);
  };

  const int fixedWidth = header.GetColumns().GetVisibleFixedWidth();
  if (fixedWidth == 0) {
    paint(area, FTree.GetEffectiveOffsetX());
    return;
  }
  const TRect client = FTree.GetClientRect();
  // A stored fixed column may be far wider than the window; only what shows is painted.
  paint({0, 0, std::min(fixedWidth, static_cast<int>(client.right)), client.bottom}, 0);
  if (fixedWidth <= client.right) {
    paint({fixedWidth, 0, client.right, client.bottom}, FTree.GetEffectiveOffsetX());
  }
}

void TTreePainter::PaintTree(TCanvas& targetCanvas, const TPaintRequest& request) {
  if (IsPainting()) {
    return;
  }
  const TLifeGuard alive(&FTree);
  const auto painting = StateScope(tsPainting);
  const TScopeExit finish([&] { FPaintHooks.DoAfterPaint(targetCanvas); });
  FPaintHooks.DoBeforePaint(targetCanvas);
  if (!request.Window.IsEmpty()) {
    TPaintPass pass(FTree, FPaintHooks, FLines, FImages, FKeep, targetCanvas, request);
    const TScopedValue current(FPass, &pass);
    pass.Run();
  }
}

}  // namespace tamsenvue

#include "tree/frame/FrameMessages.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/paint/SharedImages.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {

bool TFrameMessages::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case CM_COLORCHANGED:
      CMColorChange(message);
      break;
    case CM_CTL3DCHANGED:
      CMCtl3DChanged(message);
      break;
    case CM_BIDIMODECHANGED:
      CMBiDiModeChanged(message);
      break;
    case CM_DENYSUBCLASSING:
      message.Result = 1;
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged(message);
      break;
    case CM_FONTCHANGED:
      CMFontChanged(message);
      break;
    case CM_SYSCOLORCHANGE:
      CMSysColorChange(message);
      break;
    case WM_ENABLE:
      WMEnable(message);
      break;
    case WM_NCDESTROY:
      WMNCDestroy(message);
      break;
    case WM_NCHITTEST:
      WMNCHitTest(message);
      break;
    case WM_THEMECHANGED:
      WMThemeChanged(message);
      break;
    default:
      return false;
  }
  return true;
}

void TFrameMessages::CMColorChange(TMessage& message) {
  FTree.DispatchInherited(message);
  RenewButtons();
}

void TFrameMessages::CMCtl3DChanged(TMessage& message) {
  FTree.DispatchInherited(message);
  if (FTree.GetBorderStyle() == bsSingle) {
    FTree.RecreateWnd();
  }
}

void TFrameMessages::CMBiDiModeChanged(TMessage& message) {
  FTree.DispatchInherited(message);
  if (FTree.HasOption(toAutoBidiColumnOrdering)) {
    FTree.GetHeader().GetColumns().ReorderColumns(FTree.UseRightToLeftAlignment());
  }
  FTree.GetHeader().Invalidate(nullptr);
}

void TFrameMessages::CMEnabledChanged(TMessage& message) {
  FTree.DispatchInherited(message);
  // At design time the window stays enabled, so no WM_ENABLE follows.
  if (FTree.IsDesigning()) {
    FTree.InvalidateFrame();
  }
}

void TFrameMessages::CMFontChanged(TMessage& message) {
  FTree.DispatchInherited(message);
  RenewButtons();
  TMessage parentFontChanged{CM_PARENTFONTCHANGED};
  FTree.GetHeader().HandleMessage(parentFontChanged);
}

void TFrameMessages::CMSysColorChange(TMessage& message) {
  FTree.DispatchInherited(message);
  SharedImages().ReloadMapped();
  RenewButtons();
  TMessage systemMessage{WM_SYSCOLORCHANGE};
  FTree.DefaultHandler(systemMessage);
}

void TFrameMessages::WMEnable(TMessage& message) {
  FTree.DispatchInherited(message);
  FTree.InvalidateFrame();
}

void TFrameMessages::WMNCDestroy(TMessage& message) {
  for (TTreePart* part : FParts) {
    part->WindowDestroying();
  }
  if (FTree.IsAnimating()) {
    FTree.CancelAnimation();
  }
  FTree.DispatchInherited(message);
}

// The header gets its mouse messages as those of a border.
void TFrameMessages::WMNCHitTest(TMessage& message) {
  FTree.DispatchInherited(message);
  const TTreeHeader& header = FTree.GetHeader();
  if (!FTree.IsDesigning() && header.IsVisible() && header.InHeader(FTree.ScreenToClient(message.Point()))) {
    message.Result = HTBORDER;
  }
}

void TFrameMessages::WMThemeChanged(TMessage& message) {
  FTree.DispatchInherited(message);
  ThemeServices().UpdateThemes();
  FFrameHooks.UpdateThemeState();
  RenewButtons();
  FTree.InvalidateFrame();
}

void TFrameMessages::RenewButtons() {
  if (!FTree.IsLoading()) {
    FPaintHooks.PrepareBitmaps(true, false);
    FTree.Invalidate();
  }
}

}  // namespace tamsenvue

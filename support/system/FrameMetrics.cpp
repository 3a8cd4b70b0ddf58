#include "support/system/FrameMetrics.h"

#include "support/core/Rects.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

int MetricByStyle(int newStyle, int oldStyle) {
  return ::GetSystemMetrics(OdcSINewStyleControls() ? newStyle : oldStyle);
}

// What the styles of one window make of its caption bar.
class TCaptionLayout {
 public:
  TCaptionLayout(HWND window, TOdcNCFlags& flags)
      : FWindow(window),
        FFlags(flags),
        FStyle(::GetWindowLongW(window, GWL_STYLE)),
        FExStyle(::GetWindowLongW(window, GWL_EXSTYLE)) {
    FFlags.Set(ncSmallCaption, FNewStyle && IsToolWindow());
  }

  // The bar as if the window had no frame.
  TRect GetUnframedBar() const {
    TRect bounds;
    ::GetWindowRect(FWindow, &bounds);
    return {0, 0, bounds.Width(), IsSmall() ? OdcNCSMALLCAPTIONHEIGHT() : OdcNCCAPTIONHEIGHT()};
  }

  TRect GetBar() const {
    TRect bar = GetUnframedBar();
    const int height = OdcNCFIXBORDERHEIGHT();
    const bool isSizable = Has(WS_THICKFRAME);
    const bool isDialog = (FExStyle & WS_EX_DLGMODALFRAME) != 0;
    if (!FNewStyle && (FFlags.Has(ncFixedFrame) || (IsToolWindow() && !isSizable && !isDialog))) {
      OdcAdjustRectExt(bar, FBorder, height, -FBorder, -FBorder);
    } else if (isSizable || isDialog) {
      const int x = isSizable ? OdcNCSIZEBORDERWIDTH() : OdcNCDLGBORDERWIDTH();
      const int y = isSizable ? OdcNCSIZEBORDERHEIGHT() : OdcNCDLGBORDERHEIGHT();
      OdcAdjustRectExt(bar, x, y, -x, y - height - (FNewStyle ? 0 : FBorder));
    } else {
      OdcAdjustRectExt(bar, 3 * FBorder, 3 * height, -3 * FBorder, 2 * height);
    }
    return bar;
  }

  TRect GetTextArea() {
    TRect text = IsSmall() ? GetUnframedBar() : GetBar();
    if (Has(WS_SYSMENU)) {
      text.left += TakeIconWidth();
      text.right -= GetButtonsWidth();
      if (IsSmall()) {
        OdcAdjustRectExt(text, 4 * FBorder, 3 * FBorder, -2 * FBorder, 0);
      }
    } else {
      text.left += 2 * FBorder;
      text.right -= (FNewStyle ? 0 : FBorder) + CountSizeBoxes() * GetButtonWidth();
    }
    text.left += text.left == GetBar().left ? 2 * FBorder : 0;
    return text;
  }

 private:
  bool Has(DWORD styles) const { return (FStyle & styles) == styles; }
  bool IsToolWindow() const { return (FExStyle & WS_EX_TOOLWINDOW) != 0; }
  bool IsSmall() const { return FFlags.Has(ncSmallCaption); }
  bool IsIconic() const { return ::IsIconic(FWindow) != FALSE; }
  int GetButtonWidth() const { return IsSmall() ? OdcNCSMALLBITMAPWIDTH() : OdcNCBITMAPWIDTH(); }
  int CountSizeBoxes() const { return (Has(WS_MINIMIZEBOX) ? 1 : 0) + (Has(WS_MAXIMIZEBOX) ? 1 : 0); }

  int TakeIconWidth() {
    const bool oldStyleHasIcon = !FNewStyle && (Has(WS_POPUPWINDOW) || IsToolWindow());
    FFlags.Set(ncIconArea, (Has(WS_THICKFRAME) && !IsSmall()) || FFlags.Has(ncFixedFrame) || oldStyleHasIcon);
    FFlags.Set(ncIconic, FFlags.Has(ncIconArea) && FNewStyle && IsIconic());
    if (!FFlags.Has(ncIconArea)) {
      return 0;
    }
    return OdcNCCAPTIONICONWIDTH() + (FNewStyle ? OdcNCSIZEBORDERWIDTH() + (IsIconic() ? 0 : FBorder) : 2 * FBorder);
  }

  int GetButtonsWidth() const {
    const int closeButton = !FNewStyle ? 2 * FBorder : (IsIconic() ? 0 : 3 * FBorder + GetButtonWidth());
    if (CountSizeBoxes() > 0) {
      return closeButton + (FNewStyle ? 2 : CountSizeBoxes()) * GetButtonWidth();
    }
    return closeButton + ((FExStyle & WS_EX_CONTEXTHELP) != 0 ? GetButtonWidth() + (FNewStyle ? FBorder : 0) : 0);
  }

  HWND FWindow;
  TOdcNCFlags& FFlags;
  DWORD FStyle;
  DWORD FExStyle;
  bool FNewStyle = OdcSINewStyleControls();
  int FBorder = OdcNCFIXBORDERWIDTH();
};

}  // namespace

int OdcNCBITMAPWIDTH() {
  return ::GetSystemMetrics(SM_CXSIZE);
}

int OdcNCBITMAPHEIGHT() {
  return ::GetSystemMetrics(SM_CYSIZE);
}

int OdcNCCAPTIONHEIGHT() {
  return ::GetSystemMetrics(SM_CYCAPTION);
}

int OdcNCDLGBORDERWIDTH() {
  return ::GetSystemMetrics(SM_CXDLGFRAME);
}

int OdcNCDLGBORDERHEIGHT() {
  return ::GetSystemMetrics(SM_CYDLGFRAME);
}

int OdcNCFIXBORDERWIDTH() {
  return ::GetSystemMetrics(SM_CXBORDER);
}

int OdcNCFIXBORDERHEIGHT() {
  return ::GetSystemMetrics(SM_CYBORDER);
}

int OdcNCSIZEBORDERWIDTH() {
  return ::GetSystemMetrics(SM_CXFRAME);
}

int OdcNCSIZEBORDERHEIGHT() {
  return ::GetSystemMetrics(SM_CYFRAME);
}

int OdcNCBORDERWIDTH() {
  return OdcNCFIXBORDERWIDTH() + OdcNCSIZEBORDERWIDTH() - 1;
}

int OdcNCBORDERHEIGHT() {
  return OdcNCFIXBORDERHEIGHT() + OdcNCSIZEBORDERHEIGHT() - 1;
}

int OdcNCSMALLCAPTIONHEIGHT() {
  return MetricByStyle(SM_CYSMCAPTION, SM_CYCAPTION);
}

int OdcNCSMALLBITMAPWIDTH() {
  return MetricByStyle(SM_CXSMSIZE, SM_CXSIZE);
}

int OdcNCSMALLBITMAPHEIGHT() {
  return MetricByStyle(SM_CYSMSIZE, SM_CYSIZE);
}

int OdcNCCAPTIONICONWIDTH() {
  return MetricByStyle(SM_CXSMICON, SM_CXSIZE);
}

int OdcNCCAPTIONICONHEIGHT() {
  return MetricByStyle(SM_CYSMICON, SM_CYSIZE);
}

void OdcNCCalcDrawingArea(HWND window, TRect& captionRect, TRect& drawRect, TOdcNCFlags& flags) {
  flags -= {ncIconArea, ncIconic};
  TCaptionLayout layout(window, flags);
  captionRect = layout.GetBar();
  drawRect = ::IsWindowVisible(window) != FALSE ? layout.GetTextArea() : captionRect;
  captionRect.bottom -= flags.Has(ncIconic) ? OdcNCFIXBORDERHEIGHT() : 0;
  drawRect.bottom = captionRect.bottom;
  if (flags.Has(ncEndAtText)) {
    captionRect.right = drawRect.right;
  }
  if (flags.Has(ncIconArea) && (flags.Has(ncKeepIconArea) || !OdcSINewStyleControls())) {
    captionRect.left = drawRect.left;
    drawRect.left += 2 * OdcNCFIXBORDERWIDTH();
  }
}

}  // namespace tamsenvue

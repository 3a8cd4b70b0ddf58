// The bases of controls that paint themselves on a canvas.
#pragma once

#include "framework/controls/WinControl.h"
#include "framework/graphics/Canvas.h"

namespace tamsenvue {

// A canvas on a control's client area. Outside painting it borrows a DC from the window, and gives it back when the
// window goes or the message loop is idle: do not keep its handle.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl& control) : FControl(control) {}
  ~TControlCanvas() override;

  // Draws on `dc` while `paint` runs, as for WM_PAINT or WM_DRAWITEM.
  void PaintOn(HDC dc, const std::function<void()>& paint);
  // Gives back the borrowed DCs of one window, or of all for null.
  static void ReleaseBorrowed(HWND window);

 protected:
  void HandleNeeded() override;

 private:
  void Release();

  TControl& FControl;
  HWND FWindow = nullptr;
  HDC FBorrowed = nullptr;
  TRect FBorrowedBounds;
  bool FPainting = false;
};

// A control without a window: it paints on its parent's, which also routes the mouse to it.
class TGraphicControl : public TControl {
  DECLARE_CLASS(TGraphicControl, TControl);

 public:
  using TControl::TControl;

  // Its origin and clip are the control's. Usable at any time while the control has a parent.
  TCanvas& GetCanvas() { return FCanvas; }
  void Dispatch(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  TControlCanvas FCanvas{*this};
};

// A windowed control that paints itself on its canvas.
class TCustomControl : public TWinControl {
  DECLARE_CLASS(TCustomControl, TWinControl);

 public:
  using TWinControl::TWinControl;

  TCanvas& GetCanvas() { return FCanvas; }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

 private:
  TControlCanvas FCanvas{*this};
};

}  // namespace tamsenvue

// Guards for temporary drawing state: each puts back at the end of its scope what it found.
#pragma once

#include "framework/graphics/Canvas.h"

namespace tamsenvue {

// Keeps the settings of a canvas's pen, brush or font.
template <class Object, Object& (TCanvas::*Getter)()>
class [[nodiscard]] TCanvasObjectGuard {
 public:
  explicit TCanvasObjectGuard(TCanvas& canvas) : FTarget((canvas.*Getter)()) { FSaved.Assign(&FTarget); }
  ~TCanvasObjectGuard() { FTarget.Assign(&FSaved); }

 private:
  Object& FTarget;
  Object FSaved;
};

using TPenGuard = TCanvasObjectGuard<TPen, &TCanvas::GetPen>;
using TBrushGuard = TCanvasObjectGuard<TBrush, &TCanvas::GetBrush>;
using TFontGuard = TCanvasObjectGuard<TFont, &TCanvas::GetFont>;

// Selects a GDI object into a DC.
class [[nodiscard]] TSelectGuard {
 public:
  TSelectGuard(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(::SelectObject(dc, object)) {}
  ~TSelectGuard() { ::SelectObject(FDC, FPrevious); }
  TSelectGuard(const TSelectGuard&) = delete;
  TSelectGuard& operator=(const TSelectGuard&) = delete;

 private:
  HDC FDC;
  HGDIOBJ FPrevious;
};

// Keeps the whole state of a DC: origin, mapping, clip, colours and selected objects.
class [[nodiscard]] TDCStateGuard {
 public:
  explicit TDCStateGuard(HDC dc) : FDC(dc), FState(::SaveDC(dc)) {}
  explicit TDCStateGuard(TCanvas& canvas) : TDCStateGuard(canvas.GetHandle()) { FCanvas = &canvas; }
  ~TDCStateGuard();
  TDCStateGuard(const TDCStateGuard&) = delete;
  TDCStateGuard& operator=(const TDCStateGuard&) = delete;

 private:
  HDC FDC;
  int FState;
  TCanvas* FCanvas = nullptr;
};

// Keeps the clip region of a DC, and optionally narrows it to a rectangle in logical coordinates, or replaces it with a
// region in device coordinates moved by `offset`. A null region leaves the clip as it is.
class [[nodiscard]] TClipGuard {
 public:
  explicit TClipGuard(HDC dc);
  // Keeps the clip in `store`, a region of the caller's that outlives the guard: for a guard made often, which then
  // makes no region of its own.
  TClipGuard(HDC dc, HRGN store);
  TClipGuard(HDC dc, const TRect& clip);
  TClipGuard(HDC dc, HRGN region, TPoint offset);
  // Puts back `clip` without asking the DC for its clip: for a caller that learnt the clip once and keeps it in a
  // region that outlives the guard. Null stands for no clip.
  static TClipGuard Restoring(HDC dc, HRGN clip) { return TClipGuard(dc, clip, TKnownClip{}); }
  ~TClipGuard();
  TClipGuard(const TClipGuard&) = delete;
  TClipGuard& operator=(const TClipGuard&) = delete;

 private:
  struct TKnownClip {};
  TClipGuard(HDC dc, HRGN clip, TKnownClip /*unused*/) : FDC(dc), FSaved(clip) {}

  HDC FDC;
  TRegionHandle FOwned;
  // Null when the DC had no clip.
  HRGN FSaved = nullptr;
};

// A window's DC. The default one is the screen's.
class TWindowDC {
 public:
  TWindowDC() : TWindowDC(nullptr, ::GetDC(nullptr)) {}
  static TWindowDC Client(HWND window) { return {window, ::GetDC(window)}; }
  static TWindowDC Whole(HWND window) { return {window, ::GetWindowDC(window)}; }
  // Takes over a DC from GetDCEx.
  TWindowDC(HWND window, HDC dc) : FWindow(window), FDC(dc) {}
  ~TWindowDC() { ::ReleaseDC(FWindow, FDC); }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;

  HDC get() const { return FDC; }

 private:
  HWND FWindow;
  HDC FDC;
};

// Paints a window's invalid area: BeginPaint when made, EndPaint when it goes.
class [[nodiscard]] TPaintDC {
 public:
  explicit TPaintDC(HWND window) : FWindow(window), FDC(::BeginPaint(window, &FPaint)) {}
  ~TPaintDC() { ::EndPaint(FWindow, &FPaint); }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;

  HDC get() const { return FDC; }

 private:
  HWND FWindow;
  PAINTSTRUCT FPaint{};
  HDC FDC;
};

// Passes on a new GDI handle, or raises EOutOfResources when there is none.
template <class Handle>
Handle GdiCheck(Handle handle) {
  if (handle == nullptr) {
    throw EOutOfResources(L"Out of system resources");
  }
  return handle;
}

}  // namespace tamsenvue

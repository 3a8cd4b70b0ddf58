#include "framework/graphics/Canvas.h"

#include <array>

#include "framework/core/Numbers.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

TCanvas::~TCanvas() {
  SetHandle(nullptr);
}

HDC TCanvas::GetHandle() {
  GetHandleAsIs();
  if (Select(FFont, FFontSelection)) {
    ApplyTextColor(FFont.GetColor());
  }
  if (Select(FPen, FPenSelection)) {
    constexpr std::array kModes = {R2_COPYPEN, R2_MASKPEN, R2_NOT, R2_XORPEN, R2_NOTXORPEN};
    ApplyRasterOperation(kModes[Ord(FPen.GetMode())]);
  }
  if (Select(FBrush, FBrushSelection)) {
    ApplyBackgroundColor(FBrush.GetColor());
    ApplyBackgroundMode(FBrush.GetStyle() == bsSolid ? OPAQUE : TRANSPARENT);
  }
  return FHandle;
}

HDC TCanvas::GetHandleAsIs() {
  HandleNeeded();
  if (FHandle == nullptr) {
    throw EInvalidOperation(L"Canvas does not allow drawing");
  }
  return FHandle;
}

void TCanvas::SetBackgroundMode(int mode) {
  GetHandle();
  ApplyBackgroundMode(mode);
}

bool TCanvas::Select(const TGraphicsObject& object, TSelection& selection) {
  if (selection.Revision == object.FRevision) {
    return false;
  }
  const TGraphicsObject::TSharedHandle& handle = object.GetSharedHandle();
  if (handle != selection.Current || !selection.Selected) {
    HGDIOBJ previous = ::SelectObject(FHandle, handle.get());
    selection.Original = selection.Original != nullptr ? selection.Original : previous;
    selection.Current = handle;
    selection.Selected = true;
  }
  selection.Revision = object.FRevision;
  return true;
}

void TCanvas::ApplyTextColor(TColor color) {
  if (FApplied.TextColor != color) {
    ::SetTextColor(FHandle, ColorToRGB(color));
    FApplied.TextColor = color;
  }
}

void TCanvas::ApplyBackgroundColor(TColor color) {
  if (FApplied.BackgroundColor != color) {
    ::SetBkColor(FHandle, ColorToRGB(color));
    FApplied.BackgroundColor = color;
  }
}

void TCanvas::ApplyBackgroundMode(int mode) {
  if (FApplied.BackgroundMode != mode) {
    ::SetBkMode(FHandle, mode);
    FApplied.BackgroundMode = mode;
  }
}

void TCanvas::ApplyRasterOperation(int operation) {
  if (FApplied.RasterOperation != operation) {
    ::SetROP2(FHandle, operation);
    FApplied.RasterOperation = operation;
  }
}

void TCanvas::SetHandle(HDC handle) {
  if (handle == FHandle) {
    return;
  }
  for (TSelection* selection : {&FFontSelection, &FPenSelection, &FBrushSelection}) {
    if (selection->Original != nullptr) {
      ::SelectObject(FHandle, selection->Original);
    }
    *selection = {};
  }
  FApplied = {};
  FHandle = handle;
}

void TCanvas::Refresh() {
  for (TSelection* selection : {&FFontSelection, &FPenSelection, &FBrushSelection}) {
    selection->Revision = 0;
    selection->Selected = false;
  }
  FApplied = {};
}

TRect TCanvas::GetClipRect() {
  TRect clip;
  ::GetClipBox(GetHandle(), &clip);
  return clip;
}

TPoint TCanvas::GetPenPos() {
  TPoint position;
  ::GetCurrentPositionEx(GetHandle(), &position);
  return position;
}

void TCanvas::MoveTo(int x, int y) {
  ::MoveToEx(GetHandle(), x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  ::LineTo(GetHandle(), x, y);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  ::Polyline(GetHandle(), points.data(), CountOf(points));
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  ::Polygon(GetHandle(), points.data(), CountOf(points));
}

void TCanvas::Rectangle(const TRect& bounds) {
  ::Rectangle(GetHandle(), bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void TCanvas::RoundRect(const TRect& bounds, int ellipseWidth, int ellipseHeight) {
  ::RoundRect(GetHandle(), bounds.left, bounds.top, bounds.right, bounds.bottom, ellipseWidth, ellipseHeight);
}

void TCanvas::Ellipse(const TRect& bounds) {
  ::Ellipse(GetHandle(), bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void TCanvas::Arc(const TRect& bounds, TPoint start, TPoint end) {
  ::Arc(GetHandle(), bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
}

void TCanvas::FillRect(const TRect& bounds) {
  ::FillRect(GetHandle(), &bounds, FBrush.GetHandle());
}

void TCanvas::FrameRect(const TRect& bounds) {
  ::FrameRect(GetHandle(), &bounds, FBrush.GetHandle());
}

void TCanvas::DrawFocusRect(const TRect& bounds) {
  ::DrawFocusRect(GetHandle(), &bounds);
}

TColor TCanvas::GetPixel(int x, int y) {
  const COLORREF color = ::GetPixel(GetHandle(), x, y);
  return color == CLR_INVALID ? clNone : static_cast<TColor>(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  ::SetPixelV(GetHandle(), x, y, ColorToRGB(color));
}

void TCanvas::CopyRect(const TRect& destination, TCanvas& source, const TRect& sourceRect) {
  HDC dc = GetHandle();
  const int mode = ::SetStretchBltMode(dc, COLORONCOLOR);
  ::StretchBlt(dc, destination.left, destination.top, destination.Width(), destination.Height(), source.GetHandle(),
               sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), FCopyMode);
  ::SetStretchBltMode(dc, mode);
}

void TCanvas::BrushCopy(const TRect& destination, const TBitmap& source, const TRect& sourceRect, TColor replaced) {
  FillRect(destination);
  source.DrawWithout(replaced, *this, destination, sourceRect);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  StretchDraw(graphic.GetBounds().Moved({x, y}), graphic);
}

void TCanvas::StretchDraw(const TRect& bounds, const TGraphic& graphic) {
  if (!graphic.GetEmpty()) {
    graphic.Draw(*this, bounds);
  }
}

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
  ::ExtTextOutW(GetHandle(), x, y, FTextFlags, nullptr, text.data(), CountOf(text), nullptr);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, std::wstring_view text) {
  const UINT flags = FTextFlags | ETO_CLIPPED | (FBrush.GetStyle() != bsClear ? ETO_OPAQUE : 0);
  ::ExtTextOutW(GetHandle(), x, y, flags, &clip, text.data(), CountOf(text), nullptr);
}

int TCanvas::DrawText(std::wstring_view text, TRect& bounds, UINT format) {
  return ::DrawTextW(GetHandle(), text.empty() ? L"" : text.data(), CountOf(text), &bounds, format);
}

TSize TCanvas::TextExtent(std::wstring_view text) {
  TSize size;
  ::GetTextExtentPoint32W(GetHandle(), text.data(), CountOf(text), &size);
  return size;
}

}  // namespace tamsenvue

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/graphics/GraphicsObjects.h"

namespace tamsenvue {

class TGraphic;

// A device context with a font, a pen and a brush. Canvas calls and raw GDI calls can be mixed: GetHandle selects
// whichever of the three changed since the last call, and leaves the rest of the DC's state alone. It selects no object
// that is selected already, and sets no colour or mode that it set last: code that changes the DC's colours, modes or
// objects behind the canvas puts them back, or calls Refresh.
class TCanvas {
 public:
  TCanvas() = default;
  // Draws on a DC that belongs to the caller.
  explicit TCanvas(HDC handle) { SetHandle(handle); }
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The font also sets the text colour; the brush sets the background colour, and the background mode (opaque when it
  // is solid). Raises EInvalidOperation when there is no DC to draw on.
  HDC GetHandle();
  // Attaches a DC, or detaches with null; the DC that is left gets its own objects back.
  void SetHandle(HDC handle);
  bool HandleAllocated() const { return FHandle != nullptr; }
  // After the DC's objects, colours or modes were changed behind the canvas, as RestoreDC does: selects all three and
  // applies their colours again.
  void Refresh();
  // Returns the DC as it is, without selecting or applying what changed: for calls that bring their own objects and
  // colours.
  HDC GetHandleAsIs();
  // OPAQUE or TRANSPARENT, until the brush changes.
  void SetBackgroundMode(int mode);

  TFont& GetFont() { return FFont; }
  TPen& GetPen() { return FPen; }
  TBrush& GetBrush() { return FBrush; }
  // The raster operation of CopyRect and of drawing an opaque bitmap.
  DWORD GetCopyMode() const { return FCopyMode; }
  void SetCopyMode(DWORD value) { FCopyMode = value; }
  // ETO_* flags for TextOut and TextRect.
  UINT GetTextFlags() const { return FTextFlags; }
  void SetTextFlags(UINT value) { FTextFlags = value; }
  TRect GetClipRect();

  TPoint GetPenPos();
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void Rectangle(const TRect& bounds);
  void RoundRect(const TRect& bounds, int ellipseWidth, int ellipseHeight);
  void Ellipse(const TRect& bounds);
  void Arc(const TRect& bounds, TPoint start, TPoint end);
  void FillRect(const TRect& bounds);
  void FrameRect(const TRect& bounds);
  void DrawFocusRect(const TRect& bounds);
  // clNone outside the clip region.
  TColor GetPixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // Stretches when the sizes differ. The source may be this canvas.
  void CopyRect(const TRect& destination, TCanvas& source, const TRect& sourceRect);
  // Copies a part of a bitmap, with the brush in place of the pixels of one colour.
  void BrushCopy(const TRect& destination, const TBitmap& source, const TRect& sourceRect, TColor replaced);
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& bounds, const TGraphic& graphic);

  void TextOut(int x, int y, std::wstring_view text);
  void TextRect(const TRect& clip, int x, int y, std::wstring_view text);
  // DrawTextW: with DT_CALCRECT it only adjusts `bounds`. Returns the height of the text.
  int DrawText(std::wstring_view text, TRect& bounds, UINT format);
  TSize TextExtent(std::wstring_view text);
  int TextWidth(std::wstring_view text) { return TextExtent(text).cx; }
  int TextHeight(std::wstring_view text) { return TextExtent(text).cy; }

 protected:
  // Called by GetHandle first: a canvas that makes its own DC attaches it here.
  virtual void HandleNeeded() {}

 private:
  struct TSelection {
    std::shared_ptr<void> Current;
    HGDIOBJ Original = nullptr;
    std::uint64_t Revision = 0;
    // Whether the DC is known to have Current.
    bool Selected = false;
  };
  // What the canvas last set in the DC; empty when it does not know.
  struct TApplied {
    std::optional<TColor> TextColor;
    std::optional<TColor> BackgroundColor;
    std::optional<int> BackgroundMode;
    std::optional<int> RasterOperation;
  };

  // Answers whether the object's settings changed since it was last selected.
  bool Select(const TGraphicsObject& object, TSelection& selection);
  void ApplyTextColor(TColor color);
  void ApplyBackgroundColor(TColor color);
  void ApplyBackgroundMode(int mode);
  void ApplyRasterOperation(int operation);

  HDC FHandle = nullptr;
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  TSelection FFontSelection;
  TSelection FPenSelection;
  TSelection FBrushSelection;
  TApplied FApplied;
  DWORD FCopyMode = SRCCOPY;
  UINT FTextFlags = 0;
};

}  // namespace tamsenvue

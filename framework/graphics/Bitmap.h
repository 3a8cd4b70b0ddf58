#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/graphics/Canvas.h"
#include "framework/graphics/Graphic.h"

namespace tamsenvue {

// pfDevice is a bitmap in the screen's format, or a monochrome one; the others are bottom-up DIB sections.
DECLARE_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit);

int BitsPerPixel(TPixelFormat format);
// The bytes of one DIB row, with its padding.
std::size_t BytesPerScanLine(int width, int bitsPerPixel);

// A device-dependent or 32-bit DIB bitmap with a canvas, read from and written as BMP.
class TBitmap : public TGraphic {
  DECLARE_CLASS(TBitmap, TGraphic);

 public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = pfDevice);
  ~TBitmap() override;

  // Resizing keeps the content, and fills new pixels with the colour of the canvas's brush. Either size may be 0.
  int GetWidth() const override { return FSize.cx; }
  void SetWidth(int value) { SetSize(value, GetHeight()); }
  int GetHeight() const override { return FSize.cy; }
  void SetHeight(int value) { SetSize(GetWidth(), value); }
  void SetSize(int width, int height);

  // Changing the format converts the pixels.
  TPixelFormat GetPixelFormat() const { return FFormat; }
  void SetPixelFormat(TPixelFormat value);
  bool GetMonochrome() const { return FMonochrome || FFormat == pf1bit; }
  // Makes it a device bitmap: monochrome, so that GDI maps its 0 and 1 to the text and background colour, or not.
  void SetMonochrome(bool value);

  // Its DC, with origin, mapping and clip, survives every change of the bitmap. Available on a const bitmap, to copy
  // from.
  TCanvas& GetCanvas() const;
  // Null when empty. The bitmap is taken out of the canvas's DC, so that it can be used anywhere, until the next
  // GetHandle of the canvas.
  HBITMAP GetHandle() const;
  void SetHandle(TBitmapHandle handle);
  // Hands the GDI bitmap over and becomes empty.
  TBitmapHandle ReleaseHandle();

  // The bytes of a row, counted from the top, without padding. Pending GDI drawing is flushed. A device bitmap becomes
  // pf32bit, or pf1bit, first. Raises EInvalidGraphicOperation for a row that is not there.
  std::span<std::uint8_t> GetScanLine(int row);
  // The same for a pf32bit bitmap, as 0xAARRGGBB; other formats are converted first.
  std::span<std::uint32_t> GetPixelRow(int row);

  // The colour table of a format of up to 8 bits, as a palette that stays ours; otherwise the one that was set, or
  // null.
  HPALETTE GetPalette() const;
  void SetPalette(TPaletteHandle palette);

  // Whether Draw leaves out the pixels of the transparent colour.
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // The colour of the bottom left pixel, until another than clDefault is set.
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor value);
  // A monochrome bitmap that is white where this one has the colour.
  TBitmapHandle CreateMask(TColor color) const;
  // Becomes its own mask.
  void Mask(TColor color);

  void Draw(TCanvas& canvas, const TRect& bounds) const override;
  // Draws a part, leaving out the pixels of one colour.
  void DrawWithout(TColor color, TCanvas& canvas, const TRect& bounds, const TRect& part) const;
  // A copy of a bitmap or of a picture's bitmap; null empties.
  void Assign(const TPersistent* source) override;

  // The BMP file format. Loading leaves the stream after the pixels.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A packed DIB: header, colour table and pixels. A device bitmap gives 24 bits, or 1.
  void LoadFromDIB(std::span<const std::uint8_t> dib);
  TBytes GetDIB() const;
  // A BITMAP resource; `name` may be made with MAKEINTRESOURCEW. Raises EInvalidGraphic when it is missing.
  void LoadFromResource(HMODULE module, const wchar_t* name);

 private:
  class TBitmapCanvas;

  void Rebuild(TSize size, TPixelFormat format, bool monochrome);
  void Allocate(TSize size, TPixelFormat format, bool monochrome, std::span<const RGBQUAD> colors);
  void TakeImage(TBitmap& other);
  void CopyPixelsFrom(const TBitmap& source);
  void ReadDIB(TStream& stream, std::int64_t pixelsPosition);
  std::vector<RGBQUAD> GetColorTable() const;

  TBitmapHandle FHandle;
  std::uint8_t* FBits = nullptr;
  TSize FSize;
  TPixelFormat FFormat = pfDevice;
  bool FMonochrome = false;
  bool FTransparent = false;
  TColor FTransparentColor = clDefault;
  mutable TPaletteHandle FPalette;
  mutable std::unique_ptr<TBitmapCanvas> FCanvas;
};

// A copy of a palette; null for null.
TPaletteHandle CopyPalette(HPALETTE palette);

}  // namespace tamsenvue

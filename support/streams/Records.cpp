#include "support/streams/Records.h"

#include <array>
#include <bit>

#include "framework/core/Numbers.h"
#include "framework/core/StringList.h"
#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Guards.h"
#include "support/drawing/DrawMode.h"

namespace tamsenvue {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;
constexpr int kMaxPaletteBits = 8;
constexpr int kTrueColorBits = 24;

int BitCountOf(const TBitmap& bitmap, int saveMode) {
  int bits = kTrueColorBits;
  if (saveMode == kSaveOwnDepth) {
    BITMAP info{};
    ::GetObjectW(bitmap.GetHandle(), sizeof info, &info);
    bits = info.bmPlanes * info.bmBitsPixel;
  } else if (saveMode == 2 || saveMode == 16 || saveMode == 256) {
    bits = std::countr_zero(static_cast<unsigned>(saveMode));
  }
  return bits <= kMaxPaletteBits ? bits : kTrueColorBits;
}

void WriteBitmapFile(TStream& stream, const TBitmap& bitmap, int saveMode) {
  if (bitmap.GetEmpty()) {
    throw Exception(L"Bitmap image is not valid");
  }
  const int bits = BitCountOf(bitmap, saveMode);
  TBytes pixels(CheckedMul(BytesPerScanLine(bitmap.GetWidth(), bits), bitmap.GetHeight()));
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = bitmap.GetWidth();
  header.biHeight = bitmap.GetHeight();
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bits);
  header.biSizeImage = CheckedCast<DWORD>(pixels.size());
  struct {
    BITMAPINFOHEADER Header;
    std::array<RGBQUAD, 1 << kMaxPaletteBits> Colors;
  } info{header, {}};

  const TWindowDC screen;
  TCanvas canvas(screen.get());
  const TOdcPaletteScope palette(canvas, bitmap.GetPalette());
  Win32Check(::GetDIBits(screen.get(), bitmap.GetHandle(), 0, bitmap.GetHeight(), pixels.data(),
                         reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS));

  const DWORD tableSize = bits <= kMaxPaletteBits ? sizeof(RGBQUAD) << bits : 0;
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header + tableSize;
  stream.WriteValue(BITMAPFILEHEADER{kBitmapSignature, offset + header.biSizeImage, 0, 0, offset});
  stream.WriteValue(header);
  stream.WriteBuffer(info.Colors.data(), tableSize);
  stream.WriteBytes(pixels);
}

}  // namespace

void stWriteStringList(TStream& stream, const TStrings& list, bool compressed) {
  TMemoryStream text;
  list.SaveToStream(text);
  stWriteBlob(stream, text.GetBytes(), compressed);
}

void stReadStringList(TStream& stream, TStrings& list, bool compressed) {
  TMemoryStream text(stReadBlob(stream, compressed));
  list.LoadFromStream(text);
}

int OdcSaveModeOf(TOdcSavePixelFormat format) {
  constexpr std::array<int, kEnumCount<TOdcSavePixelFormat>> kModes{kSaveAsItIs, kSaveMonochrome, 16, 256, 65536};
  return kModes.at(Ord(format));
}

void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int saveMode) {
  TMemoryStream image;
  if (saveMode == kSaveAsItIs) {
    bitmap.SaveToStream(image);
  } else if (compressed) {
    OdcBmpSaveDIBStream(image, bitmap, saveMode);
  } else {
    WriteBitmapFile(image, bitmap, saveMode);
  }
  stWriteBlob(stream, image.GetBytes(), compressed);
}

void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed) {
  TMemoryStream image(stReadBlob(stream, compressed));
  bitmap.LoadFromStream(image);
}

void OdcBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int saveMode) {
  WriteBitmapFile(stream, bitmap, bitmap.GetMonochrome() ? kSaveMonochrome : saveMode);
  stream.SetPosition(0);
}

}  // namespace tamsenvue

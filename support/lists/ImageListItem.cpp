#include "support/lists/ImageListItem.h"

#include <algorithm>

#include "framework/streaming/Filer.h"
#include "framework/system/Files.h"
#include "support/drawing/BitmapConversion.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/streams/Records.h"

namespace tamsenvue {
namespace {

constexpr int kMaxStripWidth = 32768;
constexpr std::uint32_t kPaletteColorFlag = 0x02000000;

void CheckSize(bool valid) {
  if (!valid) {
    throw EInvalidGraphicOperation(L"Invalid image size");
  }
}

void CheckStripWidth(std::int64_t width) {
  if (width > kMaxStripWidth) {
    throw EInvalidGraphicOperation(L"Too many images");
  }
}

void CopyPart(const TBitmap& strip, const TRect& part, TBitmap& bitmap) {
  bitmap.SetSize(part.Width(), part.Height());
  bitmap.GetCanvas().CopyRect(bitmap.GetBounds(), strip.GetCanvas(), part);
}

void MakeOpaque(TBitmap& mask, const TRect& part) {
  ::PatBlt(mask.GetCanvas().GetHandle(), part.left, part.top, part.Width(), part.Height(), BLACKNESS);
}

}  // namespace

TOdcImageListItem::TOdcImageListItem(int width, int height) : inherited(nullptr), FSize(width, height) {
  CheckSize(width >= 1 && height >= 1);
}

void TOdcImageListItem::Publish(TPropertyTable<TOdcImageListItem>& table) {
  using T = TOdcImageListItem;
  table.Add("AllocBy", &T::GetAllocBy, &T::SetAllocBy).Default(kDefaultAllocBy);
  table.Add("Height", &T::GetHeight, &T::SetHeight).Default(kDefaultSize);
  table.Add("Width", &T::GetWidth, &T::SetWidth).Default(kDefaultSize);
  table.Add("Masked", &T::GetMasked, &T::SetMasked).Default(false);
}

void TOdcImageListItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TOdcImageListItem*>(source);
  if (other == nullptr) {
    inherited::Assign(source);
  } else if (other != this) {
    AssignStd(*other);
    FSize = other->FSize;
    FAllocBy = other->FAllocBy;
    FMasked = other->FMasked;
    FSavePixelFormat = other->FSavePixelFormat;
    FDrawingStyle = other->FDrawingStyle;
    FBkColor = other->FBkColor;
    FBlendColor = other->FBlendColor;
    FImageType = other->FImageType;
    Clear();
    AddImages(*other);
  }
}

// --- The strips ------------------------------------------------------------------------------------------------------

void TOdcImageListItem::SetSize(TSize size) {
  if (size.cx >= 1 && size.cy >= 1 && Store(FSize, size)) {
    Clear();
    Change();
  }
}

void TOdcImageListItem::SetMasked(bool value) {
  if (!Store(FMasked, value)) {
    return;
  }
  FMask.Assign(nullptr);
  if (value && !FImage.GetEmpty()) {
    ResizeStrips(FImage.GetWidth());
    MakeOpaque(FMask, FMask.GetBounds());
  }
  Change();
}

void TOdcImageListItem::Clear() {
  FCount = 0;
  for (TBitmap* strip : {&FImage, &FMask}) {
    strip->Assign(nullptr);
    strip->SetMonochrome(false);
  }
}

void TOdcImageListItem::ResizeStrips(int width) {
  FImage.SetSize(width, FSize.cy);
  if (FMasked) {
    FMask.SetMonochrome(true);
    FMask.SetSize(width, FSize.cy);
  }
}

// Moves the images from `from` on so that they start at `to`.
void TOdcImageListItem::ShiftImages(int from, int to) {
  const TRect source(from * FSize.cx, 0, GetUsedWidth(), FSize.cy);
  for (TBitmap* strip : {&FImage, &FMask}) {
    if (!strip->GetEmpty() && !source.IsEmpty()) {
      // Not every system copies overlapping parts of a monochrome bitmap correctly.
      TBitmap moved;
      moved.SetMonochrome(strip->GetMonochrome());
      CopyPart(*strip, source, moved);
      strip->GetCanvas().CopyRect(source.Moved({(to - from) * FSize.cx, 0}), moved.GetCanvas(), moved.GetBounds());
    }
  }
  FCount += to - from;
}

// The width of the strips with room for `spare` more images.
int TOdcImageListItem::GrownWidth(int spare) const {
  const std::int64_t width = FImage.GetWidth() + std::int64_t{std::max(spare, 0)} * FSize.cx;
  return static_cast<int>(std::min<std::int64_t>(width, kMaxStripWidth));
}

// Strips that are too narrow grow by `allocBy` images, or by as many more as are needed.
void TOdcImageListItem::PrepareSpace(int index, int count, int allocBy) {
  const std::int64_t needed = std::int64_t{FCount + count} * FSize.cx;
  CheckStripWidth(needed);
  ResizeStrips(FImage.GetWidth() < needed ? std::max(GrownWidth(allocBy), static_cast<int>(needed))
                                          : FImage.GetWidth());
  ShiftImages(index, index + count);
}

void TOdcImageListItem::WriteImage(int index, const TBitmap& image, const TBitmap* mask) {
  const TRect place = GetImageRect(index);
  const TRect first(TPoint(), FSize);
  FImage.GetCanvas().CopyRect(place, image.GetCanvas(), first);
  if (FMasked && mask == nullptr) {
    MakeOpaque(FMask, place);
  } else if (FMasked && mask->GetMonochrome()) {
    FMask.GetCanvas().CopyRect(place, mask->GetCanvas(), first);
  } else if (FMasked) {
    TBitmap monochrome;
    monochrome.SetHandle(mask->CreateMask(clWhite));
    FMask.GetCanvas().CopyRect(place, monochrome.GetCanvas(), first);
  }
}

// --- Images ----------------------------------------------------------------------------------------------------------

TRect TOdcImageListItem::GetImageRect(int index) const {
  CheckIndex(index, FCount);
  return {TPoint(index * FSize.cx, 0), FSize};
}

void TOdcImageListItem::GetBitmap(int index, TBitmap& bitmap) const {
  CopyPart(FImage, GetImageRect(index), bitmap);
}

void TOdcImageListItem::GetMaskBitmap(int index, TBitmap& bitmap) const {
  const TRect part = GetImageRect(index);
  if (FMasked) {
    bitmap.SetMonochrome(true);
    CopyPart(FMask, part, bitmap);
  } else {
    bitmap.SetSize(FSize.cx, FSize.cy);
  }
}

TColor TOdcImageListItem::GetColorAtPoint(TPoint point, int index) const {
  const int left = GetImageRect(index).left;
  return FImage.GetCanvas().GetPixel(left + point.x, point.y);
}

bool TOdcImageListItem::CheckImage(const TBitmap* bitmap) const {
  if (bitmap != nullptr) {
    CheckSize(!bitmap->GetEmpty() && bitmap->GetHeight() == FSize.cy && bitmap->GetWidth() % FSize.cx == 0);
  }
  return bitmap != nullptr;
}

int TOdcImageListItem::Add(const TBitmap* image, const TBitmap* mask) {
  const int index = FCount;
  if (image == nullptr && mask == nullptr) {
    PrepareSpace(index, 1, FAllocBy);
  } else {
    Insert(index, image, mask);
  }
  return FCount > index ? index : -1;
}

int TOdcImageListItem::AddMasked(const TBitmap* image, TColor transparentColor) {
  const int index = FCount;
  InsertMasked(index, image, transparentColor);
  return FCount > index ? index : -1;
}

void TOdcImageListItem::Insert(int index, const TBitmap* image, const TBitmap* mask) {
  index = std::min(index, FCount);
  CheckIndex(index, FCount + 1);
  if (CheckImage(image)) {
    CheckImage(FMasked ? mask : nullptr);
    PrepareSpace(index, 1, FAllocBy);
    Replace(index, image, mask);
  }
}

void TOdcImageListItem::InsertMasked(int index, const TBitmap* image, TColor transparentColor) {
  index = std::min(index, FCount);
  CheckIndex(index, FCount + 1);
  if (CheckImage(image)) {
    PrepareSpace(index, 1, FAllocBy);
    ReplaceMasked(index, image, transparentColor);
  }
}

void TOdcImageListItem::Replace(int index, const TBitmap* image, const TBitmap* mask) {
  if (CheckImage(image)) {
    CheckImage(FMasked ? mask : nullptr);
    WriteImage(index, *image, mask);
    Change();
  }
}

void TOdcImageListItem::ReplaceMasked(int index, const TBitmap* image, TColor transparentColor) {
  if (!FMasked || !CheckImage(image)) {
    Replace(index, image, nullptr);
    return;
  }
  TBitmap cutOut;
  TBitmap mask;
  OdcBmpCreateMasks(*image, cutOut, mask, transparentColor);
  Replace(index, &cutOut, &mask);
}

void TOdcImageListItem::CopyImages(int index, const TOdcImageListItem& other, bool makeMasks, int allocBy) {
  CheckSize(other.FSize == FSize);
  index = std::min(index, FCount);
  CheckIndex(index, FCount + 1);
  const int count = other.FCount;
  if (count == 0) {
    return;
  }
  PrepareSpace(index, count, allocBy);
  for (int offset = 0; offset < count; ++offset) {
    // Our own images may just have moved.
    const int source = &other == this && offset >= index ? offset + count : offset;
    TBitmap image;
    TBitmap mask;
    other.GetBitmap(source, image);
    if (other.FMasked) {
      other.GetMaskBitmap(source, mask);
    } else if (FMasked && makeMasks) {
      OdcBmpCreateMasks(image, image, mask, other.TransparentColor(source));
    }
    WriteImage(index + offset, image, mask.GetEmpty() ? nullptr : &mask);
  }
  Change();
}

void TOdcImageListItem::Move(int index, int newIndex) {
  CheckIndex(newIndex, FCount);
  if (index == newIndex) {
    return;
  }
  TBitmap image;
  TBitmap mask;
  GetBitmap(index, image);
  GetMaskBitmap(index, mask);
  ShiftImages(index + 1, index);
  Insert(newIndex, &image, &mask);
}

void TOdcImageListItem::Delete(int index) {
  CheckIndex(index, FCount);
  if (FImage.GetWidth() == GetUsedWidth()) {
    ResizeStrips(GrownWidth(FAllocBy));
  }
  ShiftImages(index + 1, index);
  Change();
}

// --- Files and streams -----------------------------------------------------------------------------------------------

void TOdcImageListItem::ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked) {
  CheckSize(count >= 1 && bitmap.GetWidth() >= count && bitmap.GetHeight() >= 1);
  CheckStripWidth(bitmap.GetWidth());
  FImage.Assign(&bitmap);
  FMask.Assign(nullptr);
  if (masked) {
    OdcBmpCreateMasks(FImage, FImage, FMask, FImage.GetTransparentColor());
  }
  FSize = {FImage.GetWidth() / count, FImage.GetHeight()};
  FMasked = masked;
  FCount = count;
  Change();
}

bool TOdcImageListItem::LoadFromBitmap(const WideString& fileName, int count, bool masked) {
  CheckSize(count >= 1);
  TBitmap bitmap;
  bitmap.LoadFromFile(fileName);
  if (bitmap.GetEmpty() || bitmap.GetWidth() % count != 0) {
    OdcRaiseWrongFile(fileName, FromUtf8(ClassName()));
  }
  ConvertBmpToIML(bitmap, count, masked);
  SetDescription(ExtractFileName(fileName));
  return true;
}

void TOdcImageListItem::SaveToFile(const WideString& fileName) {
  TOdcListItem* const self = this;
  OdcListSaveToFile(fileName, icImageList, {&self, 1});
}

void TOdcImageListItem::LoadFromFile(const WideString& fileName) {
  OdcListGetItemFromFile(fileName, icImageList, nullptr, *this, 0);
}

void TOdcImageListItem::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Bitmap", [this](TStream& stream) { ReadStrips(stream, FSize, FMasked, GetCompressed()); }, nullptr, false);
  inherited::DefineProperties(filer);
}

void TOdcImageListItem::ReadStrips(TStream& stream, TSize size, bool masked, bool compressed) {
  const auto count = stream.ReadValue<std::int32_t>();
  const std::int64_t width = std::int64_t{count} * size.cx;
  CheckSize(size.cx >= 1 && size.cy >= 1 && count >= 0 && width <= kMaxStripWidth);
  const auto read = [&](TBitmap& strip) {
    stReadBitmap(stream, strip, compressed);
    CheckSize(strip.GetWidth() >= width && strip.GetHeight() >= size.cy);
  };
  TBitmap image;
  TBitmap mask;
  if (count > 0) {
    read(image);
  }
  if (count > 0 && masked) {
    read(mask);
  }

  Clear();
  FSize = size;
  FMasked = masked;
  if (count > 0) {
    // Copied onto a strip of our own, since the stored one may have too few colours for further images.
    ResizeStrips(static_cast<int>(width));
    FImage.GetCanvas().Draw(0, 0, image);
    if (masked) {
      FMask.SetHandle(mask.CreateMask(clWhite));
    }
  }
  FCount = count;
}

void TOdcImageListItem::ReadData(TStream& stream, std::uint8_t flag) {
  const auto [height, width, allocBy] = stream.ReadValue<std::array<std::int32_t, 3>>();
  const bool masked = stream.ReadValue<std::uint8_t>() != 0;
  ReadStrips(stream, {width, height}, masked, (flag & kCompressedFlag) != 0);
  FAllocBy = allocBy;
  FSavePixelFormat = PixelFormatOf(flag);
}

void TOdcImageListItem::WriteData(TStream& stream) {
  stWriteInteger(stream, FSize.cy);
  stWriteInteger(stream, FSize.cx);
  stWriteInteger(stream, FAllocBy);
  stWriteByte(stream, FMasked ? 1 : 0);
  stWriteInteger(stream, FCount);
  if (FCount == 0) {
    return;
  }
  FImage.SetWidth(GetUsedWidth());
  stWriteBitmap(stream, FImage, GetCompressed(), OdcSaveModeOf(FSavePixelFormat));
  if (FMasked) {
    stWriteBitmap(stream, FMask, GetCompressed(), kSaveMonochrome);
  }
}

// --- Drawing ---------------------------------------------------------------------------------------------------------

void TOdcImageListItem::CreatePattern(TBitmap& bitmap, bool checkered) const {
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      if (checkered ? (x + y) % 2 != 0 : x % 2 == 0 || y % 2 == 0) {
        bitmap.GetCanvas().SetPixel(x, y, FBlendColor);
      }
    }
  }
}

void TOdcImageListItem::Draw(TCanvas& canvas, int x, int y, int index) const {
  const TRect source = GetImageRect(index);
  const TRect target(TPoint(x, y), FSize);
  if (!FMasked || FImageType == TOdcImageType::itMask) {
    canvas.CopyRect(target, (FMasked ? FMask : FImage).GetCanvas(), source);
    return;
  }
  if (FDrawingStyle == dsTransparent || (FDrawingStyle == dsNormal && FBkColor == clNone)) {
    DrawExt(canvas, target, 0, index);
    return;
  }
  TBitmap composed;
  OdcBmpCreateFromRect(composed, {TPoint(), FSize}, FBkColor);
  DrawExt(composed.GetCanvas(), composed.GetBounds(), 0, index);
  if (FDrawingStyle != dsNormal && FBlendColor != clNone) {
    CreatePattern(composed, FDrawingStyle == dsSelected);
  }
  canvas.Draw(x, y, composed);
}

// The mask takes the place of any other transparency.
TOdcDrawMode TOdcImageListItem::ModeFor(TOdcDrawMode mode) const {
  return FMasked ? (mode & ~(kDrawTransparent | kDrawBrushCopy)) | kDrawMasked : mode;
}

// The mask or, for a brush copy, its source.
const TBitmap* TOdcImageListItem::ExtraFor(TOdcDrawMode mode) const {
  if (FMasked) {
    return &FMask;
  }
  return (mode & kDrawBrushCopy) != 0 ? &FImage : nullptr;
}

TRect TOdcImageListItem::DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int index) const {
  const TColor key{static_cast<std::uint32_t>(TransparentColor(index)) | kPaletteColorFlag};
  return OdcBmpDrawExt(canvas, bounds, FImage.GetCanvas(), GetImageRect(index), ModeFor(mode), key, FImage.GetPalette(),
                       ExtraFor(mode));
}

void TOdcImageListItem::ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color,
                                 int index) const {
  OdcBmpClipDrawExt(canvas, bounds, FImage.GetCanvas(), GetImageRect(index), ModeFor(mode), clipOffset, color,
                    ExtraFor(mode));
}

}  // namespace tamsenvue

#include "support/lists/BitmapList.h"

#include <filesystem>

#include "framework/system/Files.h"
#include "framework/system/Resources.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/streams/Records.h"

namespace tamsenvue {
namespace {

// The file names of a numbered series start with this many characters of the container's.
constexpr std::size_t kStemLength = 3;

WideString NumberedFileName(const TOdcCustomContainer& container, int number) {
  const WideString& name = container.GetFileName();
  const WideString folder =
      container.GetPrefix() == ppFixed ? ExtractFilePath(name) : OdcCreatePathPrefix(container.GetPrefix(), true);
  return folder + ExtractFileName(name).substr(0, kStemLength) + std::to_wstring(number) +
         OdcICGetItemSuffix(icBitmap, true);
}

}  // namespace

// --- TOdcBitmapListItem ----------------------------------------------------------------------------------------------

TOdcBitmapListItem::TOdcBitmapListItem(TComponent* owner) : inherited(owner) {
  FBitmap.OnChange = {this, &TOdcBitmapListItem::GetChange};
}

void TOdcBitmapListItem::Publish(TPropertyTable<TOdcBitmapListItem>& table) {
  // The item's record holds it. Reading it fetches it.
  table.Add("Bitmap", &TOdcBitmapListItem::GetBitmap).NotStored();
}

TBitmap& TOdcBitmapListItem::GetBitmap() {
  if (GetEmpty() && !IsDesigning() && !IsLoading() && GetContainer() != nullptr) {
    const TScopedValue silent(FBitmap.OnChange, nullptr);
    Fetch(*GetContainer());
  }
  return FBitmap;
}

void TOdcBitmapListItem::Fetch(const TOdcCustomContainer& container) {
  const TOdcPathPrefix prefix = container.GetPrefix();
  switch (container.GetSource()) {
    case sdComponent:
      break;
    case sdFile:
      OdcBMLGetItem(OdcCreatePathPrefix(prefix, true) + container.GetFileName(), GetIdent(), FBitmap);
      break;
    case sdAppResource:
      FBitmap.LoadFromResource(ModuleInstance(), MAKEINTRESOURCEW(GetIdent()));
      break;
    case sdLibResource:
      OdcBmpLoadFromFile(prefix == ppWindows || prefix == ppSystem ? OdcApplyPathPrefix(prefix, container.GetFileName())
                                                                   : NumberedFileName(container, GetIdent()),
                         GetIdent(), FBitmap);
      break;
    case sdPath:
      FBitmap.LoadFromFile(NumberedFileName(container, GetIdent()));
      break;
  }
}

void TOdcBitmapListItem::SetBitmap(const TBitmap* value) {
  FBitmap.Assign(value);
}

void TOdcBitmapListItem::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TOdcBitmapListItem*>(source)) {
    AssignStd(*other);
    FSavePixelFormat = other->FSavePixelFormat;
    SetBitmap(&other->FBitmap);
  } else {
    inherited::Assign(source);
  }
}

std::uint8_t TOdcBitmapListItem::WriteFlag() const {
  return inherited::WriteFlag() | FlagOf(FSavePixelFormat) | (GetEmpty() ? 0 : kDataFlag);
}

void TOdcBitmapListItem::ReadData(TStream& stream, std::uint8_t flag) {
  if ((flag & kDataFlag) != 0) {
    stReadBitmap(stream, FBitmap, (flag & kCompressedFlag) != 0);
  } else {
    FreeData();
  }
  FSavePixelFormat = PixelFormatOf(flag);
}

void TOdcBitmapListItem::WriteData(TStream& stream) {
  if (!GetEmpty()) {
    stWriteBitmap(stream, FBitmap, GetCompressed(), OdcSaveModeOf(FSavePixelFormat));
  }
}

// --- TOdcBitmapList --------------------------------------------------------------------------------------------------

bool TOdcBitmapList::IsValidItem(int list, int /*image*/) const {
  return ItemCount(list) > 0;
}

int TOdcBitmapList::Dimensions(int list, int which) const {
  return list < GetCount() ? Dimension(BitmapOf(list).GetBounds().Size(), which) : 0;
}

int TOdcBitmapList::ItemCount(int list) const {
  return list < GetCount() && !BitmapOf(list).GetEmpty() ? 1 : 0;
}

HPALETTE TOdcBitmapList::Palette(int list) const {
  return list < GetCount() ? BitmapOf(list).GetPalette() : nullptr;
}

TColor TOdcBitmapList::TransparentColor(int list, int image) const {
  return IsValidItem(list, image) ? BitmapOf(list).GetTransparentColor() : clWhite;
}

TColor TOdcBitmapList::GetColorAtPoint(TPoint point, int list, int image) const {
  return IsValidItem(list, image) ? BmpCanvas(list).GetPixel(point.x, point.y) : clWhite;
}

TCanvas& TOdcBitmapList::BmpCanvas(int list) const {
  return BitmapOf(list).GetCanvas();
}

TRect TOdcBitmapList::ItemRect(int list, int /*image*/) const {
  return BitmapOf(list).GetBounds();
}

bool TOdcBitmapList::Masked(int /*list*/) const {
  return false;
}

void TOdcBitmapList::GetBitmapItem(int list, int /*image*/, TBitmap& bitmap) const {
  bitmap.Assign(&BitmapOf(list));
}

void TOdcBitmapList::Draw(TCanvas& canvas, int x, int y, int list, int image) const {
  OdcBmpDraw(canvas, ItemRect(list, image).Moved({x, y}), BitmapOf(list), 0, clBlack);
}

TRect TOdcBitmapList::DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int list, int image) const {
  return OdcBmpDraw(canvas, bounds, BitmapOf(list), mode, TransparentColor(list, image));
}

void TOdcBitmapList::ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color,
                              int list, int /*image*/) const {
  OdcBmpClipDraw(canvas, bounds, BitmapOf(list), mode, clipOffset, color);
}

// --- Single bitmaps --------------------------------------------------------------------------------------------------

bool OdcBMLGetItem(const WideString& fileName, int index, TBitmap& bitmap) {
  const auto item = MakeOwned<TOdcBitmapListItem>(nullptr);
  const bool found = OdcListGetItemFromFile(fileName, icBitmap, nullptr, *item, index);
  bitmap.Assign(&item->GetBitmap());
  return found;
}

bool OdcBmpLoad(HMODULE module, int index, TBitmap& bitmap) {
  const bool found = index >= 0 && index <= UINT16_MAX &&
                     ::FindResourceW(module, MAKEINTRESOURCEW(index), reinterpret_cast<LPCWSTR>(RT_BITMAP)) != nullptr;
  if (found) {
    bitmap.LoadFromResource(module, MAKEINTRESOURCEW(index));
  }
  return found;
}

bool OdcBmpLoadFromFile(const WideString& fileName, int index, TBitmap& bitmap) {
  // By its full path, so that no other folder is searched.
  std::error_code ignored;
  const std::filesystem::path path = std::filesystem::absolute(fileName, ignored);
  const TModuleHandle library(::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  return library != nullptr && OdcBmpLoad(library.get(), index, bitmap);
}

}  // namespace tamsenvue

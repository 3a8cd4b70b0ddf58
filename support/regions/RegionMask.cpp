#include "support/regions/RegionMask.h"

#include "framework/core/Numbers.h"
#include "framework/streaming/Filer.h"
#include "support/regions/ShapeRegions.h"
#include "support/streams/Records.h"

namespace tamsenvue {

TBytes AllocRegionData(int size) {
  return TBytes(std::max(size, 0));
}

void FreeRegionData(TBytes& data) {
  data = TBytes();
}

void TOdcRegionMask::Publish(TPropertyTable<TOdcRegionMask>& table) {
  using T = TOdcRegionMask;
  table.Add("RegionDataSize", &T::GetRegionDataSize, &T::SetDataSize).Default(0);
  table.Add("Compressed", &T::GetCompressed, &T::SetCompressed).Default(false);
  table.Add("PixelFormat", &T::GetPixelFormat, &T::SetPixelFormat).Default(spfDefault);
}

void TOdcRegionMask::SetRegionData(TBytes data) {
  FData = std::move(data);
  FAnnouncedSize = CountOf(FData);
  Change();
}

void TOdcRegionMask::GetRegionData(HRGN region) {
  SetRegionData(OdcRegionToData(region));
}

int TOdcRegionMask::GetRegionDataSize() const {
  return FData.empty() ? FAnnouncedSize : CountOf(FData);
}

void TOdcRegionMask::FreeMem() {
  SetRegionData({});
}

void TOdcRegionMask::Assign(const TPersistent* source) {
  const auto* mask = dynamic_cast<const TOdcRegionMask*>(source);
  if (mask == nullptr) {
    inherited::Assign(source);
  } else if (mask->FData.empty()) {
    FreeMem();
  } else if (mask != this) {
    SetRegionData(mask->FData);
    SetBorderBmp(mask->FBorderBmp);
    SetBorderUpBmp(mask->FBorderUpBmp);
    SetBorderDnBmp(mask->FBorderDnBmp);
    FCompressed = mask->FCompressed;
  }
}

void TOdcRegionMask::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "RegionData", [this](TStream& stream) { ReadRegionData(stream); },
      [this](TStream& stream) { stream.WriteBytes(FData); }, OdcIsRegionData(FData));
  DefineBitmap(filer, "BorderBmp", FBorderBmp);
  DefineBitmap(filer, "BorderUpBmp", FBorderUpBmp);
  DefineBitmap(filer, "BorderDnBmp", FBorderDnBmp);
}

void TOdcRegionMask::ReadRegionData(TStream& stream) {
  TBytes data = stream.ReadBytes(FAnnouncedSize);
  if (!OdcIsRegionData(data)) {
    RaiseReadError();
  }
  SetRegionData(std::move(data));
}

void TOdcRegionMask::DefineBitmap(TFiler& filer, std::string_view name, TBitmap& bitmap) {
  const auto read = [&](TStream& stream) {
    FCompressed = stReadByte(stream) != 0;
    stReadBitmap(stream, bitmap, FCompressed);
  };
  const auto write = [&](TStream& stream) {
    stWriteByte(stream, FCompressed ? 1 : 0);
    stWriteBitmap(stream, bitmap, FCompressed, kSaveAsItIs);
  };
  filer.DefineBinaryProperty(name, read, write, !bitmap.GetEmpty());
}

}  // namespace tamsenvue

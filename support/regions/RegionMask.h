#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/core/OdcGraph.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

// A block of zeros for an RGNDATA record; empty unless the size is positive.
TBytes AllocRegionData(int size);
void FreeRegionData(TBytes& data);

// A region that is stored with a form, and the pictures for its border. Only a change of the region is reported.
class TOdcRegionMask : public TOdcObject {
  DECLARE_CLASS(TOdcRegionMask, TOdcObject);

 public:
  // The bytes of an RGNDATA record. Only a whole record is stored, and a stream with another raises EReadError.
  std::span<const std::uint8_t> GetData() const { return FData; }
  void SetRegionData(TBytes data);
  // Takes the data of a region.
  void GetRegionData(HRGN region);
  // The length of the data. Setting it announces the length for GetMem or for the stream entry that follows.
  int GetRegionDataSize() const;
  void SetDataSize(int size) { FAnnouncedSize = size; }
  void GetMem() { SetRegionData(AllocRegionData(FAnnouncedSize)); }
  void FreeMem();

  TBitmap& GetBorderBmp() { return FBorderBmp; }
  void SetBorderBmp(const TBitmap& value) { FBorderBmp.Assign(&value); }
  TBitmap& GetBorderUpBmp() { return FBorderUpBmp; }
  void SetBorderUpBmp(const TBitmap& value) { FBorderUpBmp.Assign(&value); }
  TBitmap& GetBorderDnBmp() { return FBorderDnBmp; }
  void SetBorderDnBmp(const TBitmap& value) { FBorderDnBmp.Assign(&value); }
  // Whether the pictures are packed in streams.
  bool GetCompressed() const { return FCompressed; }
  void SetCompressed(bool value) { FCompressed = value; }
  TOdcSavePixelFormat GetPixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TOdcSavePixelFormat value) { FPixelFormat = value; }

  // From a mask without data, only that lack is copied.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcRegionMask>& table);

 private:
  void ReadRegionData(TStream& stream);
  void DefineBitmap(TFiler& filer, std::string_view name, TBitmap& bitmap);

  TBytes FData;
  int FAnnouncedSize = 0;
  TBitmap FBorderBmp;
  TBitmap FBorderUpBmp;
  TBitmap FBorderDnBmp;
  bool FCompressed = false;
  TOdcSavePixelFormat FPixelFormat = spfDefault;
};

}  // namespace tamsenvue

// Icons, and a holder for either kind of graphic.
#pragma once

#include <memory>

#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

// An icon, read from an ICO file or given as a handle.
class TIcon : public TGraphic {
  DECLARE_CLASS(TIcon, TGraphic);

 public:
  int GetWidth() const override { return FSize.cx; }
  int GetHeight() const override { return FSize.cy; }
  HICON GetHandle() const { return FHandle.get(); }
  // An icon that is given as a handle has no file to be saved as.
  void SetHandle(TIconHandle handle);

  void Draw(TCanvas& canvas, const TRect& bounds) const override;
  void Assign(const TPersistent* source) override;
  // The ICO file format; the image nearest to the system's icon size is used. Takes the rest of the stream.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

 private:
  void Replace(TIconHandle handle, TBytes file);

  TIconHandle FHandle;
  TSize FSize;
  TBytes FFile;
};

// A bitmap, an icon or nothing. In a form it is the binary entry "Data", a BMP or ICO file.
class TPicture : public TPersistent {
  DECLARE_CLASS(TPicture, TPersistent);

 public:
  // Null when there is none.
  TGraphic* GetGraphic() const { return FGraphic.get(); }
  bool HoldsBitmap() const { return dynamic_cast<TBitmap*>(GetGraphic()) != nullptr; }
  // Replaces a graphic of the other kind by an empty bitmap.
  TBitmap& GetBitmap();
  int GetWidth() const { return FGraphic ? FGraphic->GetWidth() : 0; }
  int GetHeight() const { return FGraphic ? FGraphic->GetHeight() : 0; }

  // A copy of a picture or a graphic; null empties.
  void Assign(const TPersistent* source) override;
  void LoadFromStream(TStream& stream);
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& destination) const override;

 private:
  void SetGraphic(TOwned<TGraphic> graphic);

  TOwned<TGraphic> FGraphic;
};

}  // namespace tamsenvue

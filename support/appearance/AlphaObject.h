#pragma once

#include "support/appearance/FillObject.h"

namespace tamsenvue {

class TOdcCustomImageList;

// A fill that is blended with a bitmap. Controls do not use it: it is never enabled, and all setters but the fill's
// accept any value and store null or 0.
class TOdcAlphaObject : public TOdcObject {
  DECLARE_CLASS(TOdcAlphaObject, TOdcObject);

 public:
  explicit TOdcAlphaObject(TPersistent* owner = nullptr);

  TOdcFillObject& GetFillObject() { return FFillObject; }
  void SetFillObject(const TOdcFillObject& value) { FFillObject.Assign(&value); }
  // The share that the bitmap keeps in the blend.
  float GetStrength() const { return FStrength; }
  void SetStrength(float value);
  TOdcCustomImageList* GetImageList() const { return FImageList; }
  void SetImageList(TOdcCustomImageList* value);
  int GetListIndex() const { return FListIndex; }
  void SetListIndex(int value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);

  bool GetEnabled() const { return false; }
  // Whether there is a fill to blend.
  bool IsActive() const { return FFillObject.GetStyle() != sfNone; }
  bool IMLEmpty() const;
  // Brings the fill's list bitmap up to date.
  void GetIMLChange(TObject* sender);
  HPALETTE GetPalette() const { return FFillObject.GetPalette(); }

  // While there is a fill, the bitmap gets 24 bits and is blended with it, as a whole or in one area.
  void AlphaBlend(TBitmap& bitmap) const;
  void AlphaBlend(TBitmap& bitmap, const TRect& area) const;
  // Blends a copy of a rectangle of the source, and draws a part of that copy.
  void ControlBlend(const TBitmap& source, const TRect& sourceRect, const TRect& partRect, TCanvas& canvas,
                    const TRect& destination) const;

  TPersistent* GetOwner() const override { return FOwner; }
  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcAlphaObject>& table);

 private:
  static constexpr float kDefaultStrength = 0.6F;

  bool HasControl() const;
  bool HasNonDefaultStrength() const;
  void ReadIdent(TReader& reader);
  void WriteIdent(TWriter& writer) const;

  TPersistent* FOwner;
  TOdcFillObject FFillObject;
  float FStrength = kDefaultStrength;
  TOdcCustomImageList* FImageList = nullptr;
  int FListIndex = 0;
  int FImageIndex = 0;
};

}  // namespace tamsenvue

#pragma once

#include "support/appearance/AlphaObject.h"

namespace tamsenvue {

// The pixel effects for a control's background. They are switched off: the object is never enabled, and its setters
// accept any value and store false or 0. Only the alpha object's fill takes effect.
class TOdcBitmapEffectObject : public TOdcObject {
  DECLARE_CLASS(TOdcBitmapEffectObject, TOdcObject);

 public:
  TOdcBitmapEffectObject();

  bool GetFlipVertical() const { return FEffects.FlipVertical; }
  void SetFlipVertical(bool /*value*/) { SwitchOff(FEffects.FlipVertical); }
  bool GetFlipHorizontal() const { return FEffects.FlipHorizontal; }
  void SetFlipHorizontal(bool /*value*/) { SwitchOff(FEffects.FlipHorizontal); }
  bool GetGrayScale() const { return FEffects.GrayScale; }
  void SetGrayScale(bool /*value*/) { SwitchOff(FEffects.GrayScale); }
  bool GetInvert() const { return FEffects.Invert; }
  void SetInvert(bool /*value*/) { SwitchOff(FEffects.Invert); }
  bool GetMonochrome() const { return FEffects.Monochrome; }
  void SetMonochrome(bool /*value*/) { SwitchOff(FEffects.Monochrome); }
  int GetBrightness() const { return FEffects.Brightness; }
  void SetBrightness(int value);
  // Whether Draw keeps its result, and repeats it until DestroyBuffer.
  bool GetBuffered() const { return FEffects.Buffered; }
  void SetBuffered(bool value);
  TOdcAlphaObject& GetAlphaBlend() { return FAlphaObject; }
  void SetAlphaObject(const TOdcAlphaObject& value) { FAlphaObject.Assign(&value); }

  bool GetEnabled() const { return false; }
  void DestroyBuffer() { FBufferValid = false; }

  // Applies the effects in place.
  void Draw(TBitmap& bitmap);
  // These copy the source, or a rectangle of it, to the target's origin and apply the effects to the whole target.
  void DrawCopy(const TBitmap& source, TBitmap& target);
  void DrawCopyFromRect(const TBitmap& source, const TRect& area, TBitmap& target);
  // A rectangle of the source arrives at a point of the target, with all effects but the blend.
  void DrawCopyRect(const TBitmap& source, const TRect& area, TBitmap& target, TPoint at);
  // A rectangle of the source arrives in a rectangle of the target: stretched to it with all effects, or at its corner
  // and then blended over all of it.
  void DrawCutRect(const TBitmap& source, const TRect& area, TBitmap& target, const TRect& targetArea);
  void DrawCutRect2(const TBitmap& source, const TRect& area, TBitmap& target, const TRect& targetArea);

  void GetChange(TObject* sender) override;
  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  struct TEffects {
    bool FlipVertical = false;
    bool FlipHorizontal = false;
    bool GrayScale = false;
    bool Invert = false;
    bool Monochrome = false;
    int Brightness = 0;
    bool Buffered = false;
  };

  static void Publish(TPropertyTable<TOdcBitmapEffectObject>& table);

  TEffects FEffects;

 private:
  void SwitchOff(bool& effect);
  void ApplyPixelEffects(TBitmap& bitmap) const;

  TOdcAlphaObject FAlphaObject{this};
  TBitmap FBuffer;
  bool FBufferValid = false;
};

}  // namespace tamsenvue

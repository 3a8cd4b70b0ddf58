#pragma once

#include <cstdint>

#include "framework/graphics/Color.h"
#include "support/core/OdcGraph.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

// How text is given depth, and how it looks when disabled. Assign leaves the orientation as it is.
class TOdc3DCaption : public TOdcObject {
  DECLARE_CLASS(TOdc3DCaption, TOdcObject);

 public:
  TOdcThreeDStyle GetStyle() const { return FStyle; }
  void SetStyle(TOdcThreeDStyle value);
  TOdcDisabledStyle GetDisabledStyle() const { return FDisabledStyle; }
  void SetDisabledStyle(TOdcDisabledStyle value);
  int GetLightDepth() const { return FLightDepth; }
  void SetLightDepth(int value);
  int GetShadowDepth() const { return FShadowDepth; }
  void SetShadowDepth(int value);
  TColor GetLightColor() const { return FLightColor; }
  void SetLightColor(TColor value);
  TColor GetShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor value);
  // The corner that an extrusion starts from.
  TOdcThreeDOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TOdcThreeDOrientation value);
  // Extra pixels between the characters.
  int GetTracing() const { return FTracing; }
  void SetTracing(int value);

  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdc3DCaption>& table);
  // For Assign, which notifies afterwards.
  virtual void CopyFrom(const TOdc3DCaption& source);

 private:
  TOdcThreeDStyle FStyle = tdNone;
  TOdcDisabledStyle FDisabledStyle = dsAuto;
  int FLightDepth = 1;
  int FShadowDepth = 1;
  TColor FLightColor = clBtnHighlight;
  TColor FShadowColor = clBtnShadow;
  TOdcThreeDOrientation FOrientation = toTopLeft;
  int FTracing = 0;
};

// A 3D caption that can be rotated.
class TOdcFxCaption : public TOdc3DCaption {
  DECLARE_CLASS(TOdcFxCaption, TOdc3DCaption);

 public:
  // Degrees, anticlockwise; 360 is stored as 0.
  int GetAngle() const { return FAngle; }
  void SetAngle(int value);
  // Where the text starts in its rectangle. Measuring the text sets it.
  int GetPosX() const { return FPosX; }
  void SetPosX(int value);
  int GetPosY() const { return FPosY; }
  void SetPosY(int value);
  // Notifies nobody.
  void SetPosXY(int x, int y);

  WideString GetSetStr() const override;

 protected:
  static void Publish(TPropertyTable<TOdcFxCaption>& table);
  void CopyFrom(const TOdc3DCaption& source) override;

 private:
  int FAngle = 0;
  int FPosX = 0;
  int FPosY = 0;
};

}  // namespace tamsenvue

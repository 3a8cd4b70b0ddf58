#include "support/appearance/Caption3D.h"

namespace tamsenvue {
namespace {

constexpr TOdcRange kDepthRange{0, 255};
constexpr int kFullCircle = 360;
constexpr TOdcRange kPositionRange{0, 65535};

const wchar_t* StyleWords(TOdcThreeDStyle style) {
  static constexpr const wchar_t* kWords[] = {L"Disabled",      L"sunken",        L"raised",        L"sunken shadow",
                                              L"raised shadow", L"PColor sunken", L"PColor raised", L"shadow",
                                              L"outline",       L"extrude",       L"extrude enh"};
  return kWords[Ord(style)];
}

}  // namespace

// --- TOdc3DCaption ---------------------------------------------------------------------------------------------------

void TOdc3DCaption::Publish(TPropertyTable<TOdc3DCaption>& table) {
  using T = TOdc3DCaption;
  table.Add("DisabledStyle", &T::GetDisabledStyle, &T::SetDisabledStyle).Default(dsAuto);
  table.Add("LightDepth", &T::GetLightDepth, &T::SetLightDepth).Default(1).Range(kDepthRange.Min, kDepthRange.Max);
  table.Add("ShadowDepth", &T::GetShadowDepth, &T::SetShadowDepth).Default(1).Range(kDepthRange.Min, kDepthRange.Max);
  table.Add("LightColor", &T::GetLightColor, &T::SetLightColor).Default(clBtnHighlight);
  table.Add("ShadowColor", &T::GetShadowColor, &T::SetShadowColor).Default(clBtnShadow);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(tdNone);
  table.Add("Orientation", &T::GetOrientation, &T::SetOrientation).Default(toTopLeft);
  table.Add("Tracing", &T::GetTracing, &T::SetTracing).Default(0);
}

void TOdc3DCaption::SetStyle(TOdcThreeDStyle value) {
  StoreAndChange(FStyle, value);
}

void TOdc3DCaption::SetDisabledStyle(TOdcDisabledStyle value) {
  StoreAndChange(FDisabledStyle, value);
}

void TOdc3DCaption::SetLightDepth(int value) {
  StoreAndChange(FLightDepth, kDepthRange.Clamp(value));
}

void TOdc3DCaption::SetShadowDepth(int value) {
  StoreAndChange(FShadowDepth, kDepthRange.Clamp(value));
}

void TOdc3DCaption::SetLightColor(TColor value) {
  StoreAndChange(FLightColor, value);
}

void TOdc3DCaption::SetShadowColor(TColor value) {
  StoreAndChange(FShadowColor, value);
}

void TOdc3DCaption::SetOrientation(TOdcThreeDOrientation value) {
  StoreAndChange(FOrientation, value);
}

void TOdc3DCaption::SetTracing(int value) {
  StoreAndChange(FTracing, value);
}

WideString TOdc3DCaption::GetSetStr() const {
  return Format(L"{%s}", StyleWords(FStyle));
}

void TOdc3DCaption::Assign(const TPersistent* source) {
  const auto* caption = dynamic_cast<const TOdc3DCaption*>(source);
  if (caption == nullptr) {
    inherited::Assign(source);
  } else if (caption != this) {
    CopyFrom(*caption);
    Change();
  }
}

void TOdc3DCaption::CopyFrom(const TOdc3DCaption& source) {
  FStyle = source.FStyle;
  FDisabledStyle = source.FDisabledStyle;
  FLightDepth = source.FLightDepth;
  FShadowDepth = source.FShadowDepth;
  FLightColor = source.FLightColor;
  FShadowColor = source.FShadowColor;
  FTracing = source.FTracing;
}

// --- TOdcFxCaption ---------------------------------------------------------------------------------------------------

void TOdcFxCaption::Publish(TPropertyTable<TOdcFxCaption>& table) {
  using T = TOdcFxCaption;
  table.Add("Angle", &T::GetAngle, &T::SetAngle).Default(0).Range(kOdcAngleRange.Min, kOdcAngleRange.Max);
  table.Add("PosX", &T::GetPosX, &T::SetPosX).Default(0).Range(kPositionRange.Min, kPositionRange.Max);
  table.Add("PosY", &T::GetPosY, &T::SetPosY).Default(0).Range(kPositionRange.Min, kPositionRange.Max);
}

void TOdcFxCaption::SetAngle(int value) {
  if (value != FAngle) {
    FAngle = (value % kFullCircle + kFullCircle) % kFullCircle;
    Change();
  }
}

void TOdcFxCaption::SetPosX(int value) {
  StoreAndChange(FPosX, kPositionRange.Clamp(value));
}

void TOdcFxCaption::SetPosY(int value) {
  StoreAndChange(FPosY, kPositionRange.Clamp(value));
}

void TOdcFxCaption::SetPosXY(int x, int y) {
  FPosX = kPositionRange.Clamp(x);
  FPosY = kPositionRange.Clamp(y);
}

WideString TOdcFxCaption::GetSetStr() const {
  if (FAngle == 0) {
    return inherited::GetSetStr();
  }
  const WideString style = GetStyle() == tdNone ? WideString() : Format(L"%s,", StyleWords(GetStyle()));
  return Format(L"{%s rot: %d°}", style, FAngle);
}

void TOdcFxCaption::CopyFrom(const TOdc3DCaption& source) {
  inherited::CopyFrom(source);
  if (const auto* caption = dynamic_cast<const TOdcFxCaption*>(&source)) {
    FAngle = caption->FAngle;
    FPosX = caption->FPosX;
    FPosY = caption->FPosY;
  }
}

}  // namespace tamsenvue

#include "support/appearance/Shadow.h"

namespace tamsenvue {

void TOdcShadow::Publish(TPropertyTable<TOdcShadow>& table) {
  using T = TOdcShadow;
  table.Add("Color", &T::GetColor, &T::SetColor).Default(clBtnShadow);
  table.Add("Depth", &T::GetDepth, &T::SetDepth)
      .Default(kDefaultDepth)
      .Range(kOdcShadowDepthRange.Min, kOdcShadowDepthRange.Max);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(hssSolid);
}

void TOdcShadow::SetStyle(TOdcShadowStyle value) {
  StoreAndChange(FStyle, value);
}

void TOdcShadow::SetColor(TColor value) {
  StoreAndChange(FColor, value);
}

void TOdcShadow::SetDepth(int value) {
  StoreAndChange(FDepth, kOdcShadowDepthRange.Clamp(value));
}

WideString TOdcShadow::GetSetStr() const {
  if (FStyle == hssNone) {
    return L"{Disabled}";
  }
  return Format(L"{%s, %d}", FStyle == hssSolid ? L"solid" : L"tracing", FDepth);
}

void TOdcShadow::Assign(const TPersistent* source) {
  const auto* shadow = dynamic_cast<const TOdcShadow*>(source);
  if (shadow == nullptr) {
    inherited::Assign(source);
  } else if (shadow != this) {
    FStyle = shadow->FStyle;
    FColor = shadow->FColor;
    FDepth = shadow->FDepth;
    Change();
  }
}

}  // namespace tamsenvue

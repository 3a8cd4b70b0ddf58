#include "support/appearance/Bevel.h"

#include "framework/graphics/Guards.h"
#include "support/drawing/Frames.h"

namespace tamsenvue {
namespace {

// The width of a system edge.
constexpr int kEdgeWidth = 2;

int LevelExtend(TOdcBevelStyle style, int width) {
  if (style == bvNone) {
    return 0;
  }
  return style == bvFrameLowered || style == bvFrameRaised ? width + 1 : width;
}

UINT SystemEdge(TOdcEdgeStyle style) {
  static constexpr UINT kEdges[] = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER, BDR_SUNKENOUTER,
                                    EDGE_BUMP,       EDGE_ETCHED,     EDGE_RAISED,     EDGE_SUNKEN};
  return kEdges[Ord(style)];
}

UINT SideFlags(TOdcFrameSides sides) {
  return (sides.Has(fsLeft) ? BF_LEFT : 0) | (sides.Has(fsTop) ? BF_TOP : 0) | (sides.Has(fsRight) ? BF_RIGHT : 0) |
         (sides.Has(fsBottom) ? BF_BOTTOM : 0);
}

TRect WithoutEdges(const TRect& bounds, TOdcFrameSides sides) {
  const auto width = [sides](TOdcFrameSide side) { return sides.Has(side) ? kEdgeWidth : 0; };
  return {bounds.left + width(fsLeft), bounds.top + width(fsTop), bounds.right - width(fsRight),
          bounds.bottom - width(fsBottom)};
}

}  // namespace

void TOdcBevel::Publish(TPropertyTable<TOdcBevel>& table) {
  using T = TOdcBevel;
  constexpr TSettings kDefaults;
  table.Add("StyleInner", &T::GetStyleInner, &T::SetStyleInner).Default(kDefaults.StyleInner);
  table.Add("StyleOuter", &T::GetStyleOuter, &T::SetStyleOuter).Default(kDefaults.StyleOuter);
  table.Add("WidthInner", &T::GetWidthInner, &T::SetWidthInner)
      .Default(kDefaults.WidthInner)
      .Range(kOdcBevelWidthRange.Min, kOdcBevelWidthRange.Max);
  table.Add("WidthOuter", &T::GetWidthOuter, &T::SetWidthOuter)
      .Default(kDefaults.WidthOuter)
      .Range(kOdcBevelWidthRange.Min, kOdcBevelWidthRange.Max);
  table.Add("BorderColor", &T::GetBorderColor, &T::SetBorderColor).Default(kDefaults.BorderColor);
  table.Add("BorderSides", &T::GetBorderSides, &T::SetBorderSides).Default(kDefaults.BorderSides);
  table.Add("BorderWidth", &T::GetBorderWidth, &T::SetBorderWidth)
      .Default(0)
      .Range(kOdcBorderWidthRange.Min, kOdcBorderWidthRange.Max);
  table.Add("BorderInnerWidth", &T::GetBorderInnerWidth, &T::SetBorderInnerWidth)
      .Default(0)
      .Range(kOdcBorderWidthRange.Min, kOdcBorderWidthRange.Max);
  table.Add("EdgeStyle", &T::GetEdgeStyle, &T::SetEdgeStyle).Default(kDefaults.EdgeStyle);
  table.Add("LightColor", &T::GetLightColor, &T::SetLightColor).Default(kDefaults.LightColor);
  table.Add("Mode", &T::GetMode, &T::SetMode);
  table.Add("ShadowColor", &T::GetShadowColor, &T::SetShadowColor).Default(kDefaults.ShadowColor);
  table.Add("StandardStyle", &T::GetStandardStyle, &T::SetStandardStyle).Default(kDefaults.StandardStyle);
}

void TOdcBevel::SetMode(TOdcBevelMode value) {
  StoreAndChange(FSettings.Mode, value);
}

void TOdcBevel::SetBorderInnerWidth(int value) {
  StoreAndChange(FSettings.BorderInnerWidth, kOdcBorderWidthRange.Clamp(value));
}

void TOdcBevel::SetBorderColor(TColor value) {
  StoreAndChange(FSettings.BorderColor, value);
}

void TOdcBevel::SetStyleInner(TOdcBevelStyle value) {
  SetLevelStyle(FSettings.StyleInner, FSettings.StyleOuter, value);
}

void TOdcBevel::SetStyleOuter(TOdcBevelStyle value) {
  SetLevelStyle(FSettings.StyleOuter, FSettings.StyleInner, value);
}

void TOdcBevel::SetLevelStyle(TOdcBevelStyle& level, TOdcBevelStyle& otherLevel, TOdcBevelStyle value) {
  if (!Store(level, value)) {
    return;
  }
  if (value == bvShadow) {
    otherLevel = value;
  } else if (otherLevel == bvShadow) {
    otherLevel = bvNone;
  }
  Change();
}

void TOdcBevel::SetWidthInner(int value) {
  StoreAndChange(FSettings.WidthInner, kOdcBevelWidthRange.Clamp(value));
}

void TOdcBevel::SetWidthOuter(int value) {
  StoreAndChange(FSettings.WidthOuter, kOdcBevelWidthRange.Clamp(value));
}

void TOdcBevel::SetBorderWidth(int value) {
  StoreAndChange(FSettings.BorderWidth, kOdcBorderWidthRange.Clamp(value));
}

void TOdcBevel::SetLightColor(TColor value) {
  StoreAndChange(FSettings.LightColor, value);
}

void TOdcBevel::SetShadowColor(TColor value) {
  StoreAndChange(FSettings.ShadowColor, value);
}

void TOdcBevel::SetStandardStyle(TOdcBorderStyle value) {
  if (Store(FSettings.StandardStyle, value) && FSettings.Mode == bmStandard) {
    Change();
  }
}

void TOdcBevel::SetEdgeStyle(TOdcEdgeStyle value) {
  StoreAndChange(FSettings.EdgeStyle, value);
}

void TOdcBevel::SetBorderSides(TOdcFrameSides value) {
  StoreAndChange(FSettings.BorderSides, value);
}

bool TOdcBevel::HasShadow() const {
  return FSettings.Mode == bmCustom && FSettings.StyleOuter == bvShadow;
}

int TOdcBevel::GetBevelExtend() const {
  const int band = FSettings.BorderInnerWidth;
  switch (FSettings.Mode) {
    case bmStandard:
      return OdcDrawStdFrameExt(FSettings.StandardStyle) + band;
    case bmEdge:
      return (FSettings.BorderSides.IsEmpty() ? 0 : kEdgeWidth) + band;
    case bmWindows:
      return FSettings.WindowsBorderByOwner ? 0 : kEdgeWidth + band;
    case bmCustom:
      break;
  }
  if (HasShadow()) {
    return FSettings.WidthInner + band;
  }
  return LevelExtend(FSettings.StyleOuter, FSettings.WidthOuter) + FSettings.BorderWidth +
         LevelExtend(FSettings.StyleInner, FSettings.WidthInner) + band;
}

int TOdcBevel::GetBevelExtendMax() const {
  return GetBevelExtend() + (HasShadow() ? FSettings.WidthOuter : 0);
}

TRect TOdcBevel::ClientRect(const TRect& bounds) const {
  const int topLeft = GetBevelExtend();
  const int bottomRight = GetBevelExtendMax();
  return {bounds.left + topLeft, bounds.top + topLeft, bounds.right - bottomRight, bounds.bottom - bottomRight};
}

TRect TOdcBevel::PaintBevel(TCanvas& canvas, const TRect& bounds, bool transparent) const {
  TRect rest = bounds;
  if (GetBevelExtend() == 0) {
    return rest;
  }
  const TPenGuard pen(canvas);
  switch (FSettings.Mode) {
    case bmCustom:
      PaintCustom(canvas, rest, transparent);
      break;
    case bmStandard:
      OdcDrawStdFrame(canvas, rest, FSettings.StandardStyle);
      break;
    case bmEdge:
      PaintEdges(canvas, rest, transparent);
      break;
    case bmWindows:
      OdcDrawStdFrame(canvas, rest, lsLoweredExt);
      break;
  }
  PaintBand(canvas, rest, FSettings.BorderInnerWidth, transparent);
  return rest;
}

void TOdcBevel::PaintCustom(TCanvas& canvas, TRect& bounds, bool transparent) const {
  const TColor light = FSettings.LightColor;
  const TColor shadow = FSettings.ShadowColor;
  if (HasShadow()) {
    OdcDrawFrameShadow(canvas, bounds, light, shadow, FSettings.BorderColor, FSettings.WidthOuter, FSettings.WidthInner,
                       transparent);
    return;
  }
  OdcDrawFrame3D(canvas, bounds, FSettings.StyleOuter, light, shadow, FSettings.WidthOuter);
  PaintBand(canvas, bounds, FSettings.BorderWidth, transparent);
  OdcDrawFrame3D(canvas, bounds, FSettings.StyleInner, light, shadow, FSettings.WidthInner);
}

void TOdcBevel::PaintEdges(TCanvas& canvas, TRect& bounds, bool transparent) const {
  const TOdcFrameSides sides = FSettings.BorderSides;
  if (sides.IsEmpty()) {
    return;
  }
  const HDC dc = canvas.GetHandle();
  ::DrawEdge(dc, &bounds, SystemEdge(FSettings.EdgeStyle), SideFlags(sides));
  if (!transparent) {
    const TClipGuard clip(dc);
    const TRect kept = WithoutEdges(bounds, TOdcFrameSides::All() - sides);
    ::ExcludeClipRect(dc, kept.left, kept.top, kept.right, kept.bottom);
    canvas.FillRect(bounds);
  }
  bounds = WithoutEdges(bounds, sides);
}

void TOdcBevel::PaintBand(TCanvas& canvas, TRect& bounds, int width, bool transparent) const {
  if (!transparent) {
    canvas.GetBrush().SetColor(FSettings.BorderColor);
    for (int ring = 0; ring < width; ++ring) {
      canvas.FrameRect(bounds.Inflated(-ring, -ring));
    }
  }
  bounds.Inflate(-width);
}

WideString TOdcBevel::GetSetStr() const {
  static constexpr const wchar_t* kModeNames[] = {L"Custom", L"Standard", L"Edged", L"Windows"};
  return Format(L"{%s style}", kModeNames[Ord(FSettings.Mode)]);
}

void TOdcBevel::Assign(const TPersistent* source) {
  const auto* bevel = dynamic_cast<const TOdcBevel*>(source);
  if (bevel == nullptr) {
    inherited::Assign(source);
  } else if (bevel != this) {
    FSettings = bevel->FSettings;
    Change();
  }
}

}  // namespace tamsenvue

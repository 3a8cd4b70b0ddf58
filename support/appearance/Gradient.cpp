#include "support/appearance/Gradient.h"

#include "framework/core/Numbers.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"

namespace tamsenvue {

TOdcGradient::TOdcGradient() {
  InitPalette();
}

void TOdcGradient::Publish(TPropertyTable<TOdcGradient>& table) {
  using T = TOdcGradient;
  table.Add("Color", &T::GetColor, &T::SetColor).Default(clBlue);
  table.Add("ColorCount", &T::GetColorCount, &T::SetColorCount)
      .Default(kDefaultColorCount)
      .Range(kOdcColorCountRange.Min, kOdcColorCountRange.Max);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(gstVertical);
  table.Add("EndColor", &T::GetEndColor, &T::SetEndColor).Default(clBlack);
  table.Add("PaletteRealize", &T::GetPaletteRealize, &T::SetPaletteRealize).Default(false);
  table.Add("TwoColors", &T::GetTwoColors, &T::SetTwoColors).Default(true);
}

void TOdcGradient::SetStyle(TOdcGradientStyle value) {
  StoreAndChange(FStyle, value);
}

void TOdcGradient::SetColorCount(int value) {
  StoreAndChange(FColorCount, kOdcColorCountRange.Clamp(value));
}

void TOdcGradient::SetTwoColors(bool value) {
  StoreAndChange(FTwoColors, value);
}

void TOdcGradient::SetColor(TColor value) {
  StoreAndChange(FColor, value);
}

void TOdcGradient::SetEndColor(TColor value) {
  StoreAndChange(FEndColor, value);
}

void TOdcGradient::SetPaletteRealize(bool value) {
  StoreAndChange(FPaletteRealize, value);
}

void TOdcGradient::Change() {
  InitPalette();
  inherited::Change();
}

void TOdcGradient::InitPalette() {
  DestroyPalette();
  if (FTwoColors) {
    OdcGradientCreateColorList(FColor, FEndColor, FColorCount, FColorTable, true);
  } else {
    const int stops = CountOf(FColorList);
    for (int stop = 1; stop < stops; ++stop) {
      const int steps = std::max(FColorCount / stops, kMinGradientSteps);
      OdcGradientCreateColorList(FColorList[stop - 1], FColorList[stop], steps, FColorTable, stop == 1);
    }
  }
  if (FPaletteRealize) {
    FPalette = OdcGradientCreatePalette(FColorTable);
  }
}

void TOdcGradient::DestroyPalette() {
  FPalette.reset();
  FColorTable.clear();
}

void TOdcGradient::SetRealPalette(TCanvas& canvas) const {
  if (FPalette) {
    ::SelectPalette(canvas.GetHandle(), FPalette.get(), FALSE);
    ::RealizePalette(canvas.GetHandle());
  }
}

void TOdcGradient::PaintGradient(TCanvas& canvas, const TRect& bounds, TOdcDrawMode flags) const {
  OdcGradientPaintExt(canvas, bounds, FStyle, FColorTable, GetPalette(), flags | (FPaletteRealize ? kDrawPalette : 0));
}

WideString TOdcGradient::GetSetStr() const {
  static constexpr const wchar_t* kStyleNames[] = {L"horizontal",    L"vertical",      L"square",      L"elliptic",
                                                   L"top left",      L"top right",     L"bottom left", L"bottom right",
                                                   L"top left diag", L"top right diag"};
  return Format(L"%s, Col: %d, %s", kStyleNames[Ord(FStyle)], FColorCount,
                FTwoColors ? L"2 col mode" : L"mult. col mode");
}

void TOdcGradient::Assign(const TPersistent* source) {
  const auto* gradient = dynamic_cast<const TOdcGradient*>(source);
  if (gradient == nullptr) {
    inherited::Assign(source);
  } else if (gradient != this) {
    FStyle = gradient->FStyle;
    FColorCount = gradient->FColorCount;
    FTwoColors = gradient->FTwoColors;
    FColor = gradient->FColor;
    FEndColor = gradient->FEndColor;
    FColorList = gradient->FColorList;
    FPaletteRealize = gradient->FPaletteRealize;
    Change();
  }
}

void TOdcGradient::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "ColorList", [this](TReader& reader) { ReadColorArray(reader); },
      [this](TWriter& writer) { WriteColorArray(writer); }, !FColorList.empty());
}

void TOdcGradient::ReadColorArray(TReader& reader) {
  TOdcColorList colors;
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    colors.push_back(static_cast<TColor>(reader.ReadInt64()));
  }
  reader.ReadListEnd();
  FColorList = std::move(colors);
  Change();
}

void TOdcGradient::WriteColorArray(TWriter& writer) const {
  writer.WriteListBegin();
  for (const TColor color : FColorList) {
    writer.WriteInteger(static_cast<std::int32_t>(color));
  }
  writer.WriteListEnd();
}

}  // namespace tamsenvue

#pragma once

#include "framework/streaming/Filer.h"
#include "support/core/OdcObject.h"
#include "support/drawing/Gradients.h"

namespace tamsenvue {

// The settings of a gradient, and the table of colours that follows from them. The table is rebuilt with each change.
class TOdcGradient : public TOdcObject {
  DECLARE_CLASS(TOdcGradient, TOdcObject);

 public:
  TOdcGradient();

  TOdcGradientStyle GetStyle() const { return FStyle; }
  void SetStyle(TOdcGradientStyle value);
  int GetColorCount() const { return FColorCount; }
  void SetColorCount(int value);
  // Whether the gradient runs from Color to EndColor, or through Colors.
  bool GetTwoColors() const { return FTwoColors; }
  void SetTwoColors(bool value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TColor GetEndColor() const { return FEndColor; }
  void SetEndColor(TColor value);
  const TOdcColorList& GetColors() const { return FColorList; }
  // Takes effect with the next change.
  void SetColors(TOdcColorList value) { FColorList = std::move(value); }
  bool GetPaletteRealize() const { return FPaletteRealize; }
  void SetPaletteRealize(bool value);

  std::span<const TColor> GetColorTable() const { return FColorTable; }
  // Null unless PaletteRealize is on.
  HPALETTE GetPalette() const { return FPalette.get(); }
  // These build and drop both the table and the palette.
  void InitPalette();
  void DestroyPalette();
  void SetRealPalette(TCanvas& canvas) const;

  // `flags` are further ones for OdcGradientPaintExt.
  void PaintGradient(TCanvas& canvas, const TRect& bounds, TOdcDrawMode flags = 0) const;

  void Change() override;
  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcGradient>& table);

 private:
  static constexpr int kDefaultColorCount = 16;

  void ReadColorArray(TReader& reader);
  void WriteColorArray(TWriter& writer) const;

  TOdcGradientStyle FStyle = gstVertical;
  int FColorCount = kDefaultColorCount;
  bool FTwoColors = true;
  TColor FColor = clBlue;
  TColor FEndColor = clBlack;
  TOdcColorList FColorList;
  bool FPaletteRealize = false;
  TOdcColorList FColorTable;
  TPaletteHandle FPalette;
};

}  // namespace tamsenvue

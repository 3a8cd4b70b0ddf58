#pragma once

#include "framework/graphics/Canvas.h"
#include "support/core/OdcGraph.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

// The border of a control: how it looks, and how much room it takes.
class TOdcBevel : public TOdcObject {
  DECLARE_CLASS(TOdcBevel, TOdcObject);

 public:
  TOdcBevelMode GetMode() const { return FSettings.Mode; }
  void SetMode(TOdcBevelMode value);
  // A band of BorderColor inside the border of every mode.
  int GetBorderInnerWidth() const { return FSettings.BorderInnerWidth; }
  void SetBorderInnerWidth(int value);
  TColor GetBorderColor() const { return FSettings.BorderColor; }
  void SetBorderColor(TColor value);

  // bmCustom: an outer bevel, a band of BorderWidth and an inner bevel. bvShadow is always the style of both or of
  // neither; the outer width is then the depth of the shadow, and the inner one that of a frame in LightColor.
  TOdcBevelStyle GetStyleInner() const { return FSettings.StyleInner; }
  void SetStyleInner(TOdcBevelStyle value);
  TOdcBevelStyle GetStyleOuter() const { return FSettings.StyleOuter; }
  void SetStyleOuter(TOdcBevelStyle value);
  int GetWidthInner() const { return FSettings.WidthInner; }
  void SetWidthInner(int value);
  int GetWidthOuter() const { return FSettings.WidthOuter; }
  void SetWidthOuter(int value);
  int GetBorderWidth() const { return FSettings.BorderWidth; }
  void SetBorderWidth(int value);
  TColor GetLightColor() const { return FSettings.LightColor; }
  void SetLightColor(TColor value);
  TColor GetShadowColor() const { return FSettings.ShadowColor; }
  void SetShadowColor(TColor value);

  // bmStandard.
  TOdcBorderStyle GetStandardStyle() const { return FSettings.StandardStyle; }
  void SetStandardStyle(TOdcBorderStyle value);

  // bmEdge.
  TOdcEdgeStyle GetEdgeStyle() const { return FSettings.EdgeStyle; }
  void SetEdgeStyle(TOdcEdgeStyle value);
  TOdcFrameSides GetBorderSides() const { return FSettings.BorderSides; }
  void SetBorderSides(TOdcFrameSides value);

  // bmWindows: whether the owner's window style draws the border. Setting it notifies nobody.
  bool GetWindowsBorderByOwner() const { return FSettings.WindowsBorderByOwner; }
  void SetWindowsBorderByOwner(bool value) { FSettings.WindowsBorderByOwner = value; }

  // The width of the border on each side, and on its widest, which differs only with a shadow.
  int GetBevelExtend() const;
  int GetBevelExtendMax() const;
  // What is left of a rectangle inside the border.
  TRect ClientRect(const TRect& bounds) const;
  // Returns what is left inside the painted border. A transparent bevel leaves its bands unpainted; otherwise bmEdge
  // fills the sides without an edge with the canvas's brush.
  TRect PaintBevel(TCanvas& canvas, const TRect& bounds, bool transparent) const;

  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcBevel>& table);

 private:
  struct TSettings {
    TOdcBevelMode Mode = bmCustom;
    int BorderInnerWidth = 0;
    TColor BorderColor = clBtnFace;
    TOdcBevelStyle StyleInner = bvNone;
    TOdcBevelStyle StyleOuter = bvNone;
    int WidthInner = 1;
    int WidthOuter = 1;
    int BorderWidth = 0;
    TColor LightColor = clBtnHighlight;
    TColor ShadowColor = clBtnShadow;
    TOdcBorderStyle StandardStyle = lsSingleLowered;
    TOdcEdgeStyle EdgeStyle = etEtched;
    TOdcFrameSides BorderSides = TOdcFrameSides::All();
    bool WindowsBorderByOwner = false;
  };

  bool HasShadow() const;
  void SetLevelStyle(TOdcBevelStyle& level, TOdcBevelStyle& otherLevel, TOdcBevelStyle value);
  void PaintCustom(TCanvas& canvas, TRect& bounds, bool transparent) const;
  void PaintEdges(TCanvas& canvas, TRect& bounds, bool transparent) const;
  void PaintBand(TCanvas& canvas, TRect& bounds, int width, bool transparent) const;

  TSettings FSettings;
};

}  // namespace tamsenvue

#include "support/drawing/ButtonFaces.h"

#include <array>

#include "framework/controls/WinControl.h"
#include "framework/graphics/Guards.h"
#include "support/core/OdcApplication.h"
#include "support/drawing/Frames.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

// The pixels between a face's rectangle and its content.
constexpr int kContentInset = 3;

constexpr TColor kOfficeFrame = RGBToColor(49, 105, 198);
constexpr TColor kOfficePressed = RGBToColor(214, 223, 247);
constexpr TColor kOfficeHot = RGBToColor(198, 211, 239);
constexpr TColor kOfficeHotChecked = RGBToColor(141, 168, 224);

// What is asked for.
struct TFace {
  bool Has(TOdcFaceFlags flag) const { return (Flags & flag) != 0; }
  bool IsPressed() const { return OdcIsPressedState(State); }
  bool IsDisabled() const { return OdcIsDisabledState(State); }
  bool IsOffice() const { return Style == ubsOffice || Style == ubsOfficeTransp; }
  bool KeepsBackground() const { return Style == ubsExplorer || Style == ubsExplorerColored; }

  TOdcUserButtonStyle Style;
  TOdcButtonState State;
  TOdcFaceFlags Flags;
  bool Hot;
  TColor Color;
};

void DrawFocus(TCanvas& canvas, const TRect& bounds) {
  canvas.GetBrush().SetStyle(bsSolid);
  const HDC dc = canvas.GetHandle();
  const COLORREF previous = ::SetTextColor(dc, ColorToRGB(clBlack));
  ::DrawFocusRect(dc, &bounds);
  ::SetTextColor(dc, previous);
}

// --- Themed faces ----------------------------------------------------------------------------------------------------

struct TThemeElement {
  const wchar_t* Class;
  int Part;
  int State;
  // The transparent margin of the theme's image.
  int Margin = 0;
};

// The state numbers that the three theme classes share, and those of only one.
constexpr int kThemeNormal = 1;
constexpr int kThemeHot = 2;
constexpr int kThemePressed = 3;
constexpr int kThemeDisabled = 4;
constexpr int kThemeButtonDefaulted = 5;
constexpr int kThemeToolChecked = 5;
constexpr int kThemeToolHotChecked = 6;

constexpr int kThemeMainPart = 1;
constexpr int kThemeSplitPart = 3;
constexpr int kThemeSplitDropDownPart = 4;

int ThemeState(const TFace& face, int restingState) {
  if (face.IsDisabled()) {
    return kThemeDisabled;
  }
  if (face.IsPressed()) {
    return kThemePressed;
  }
  return face.Hot ? kThemeHot : restingState;
}

TThemeElement ChooseThemeElement(const TFace& face) {
  if (face.Style == ubsCombo) {
    return {L"COMBOBOX", kThemeMainPart, ThemeState(face, kThemeNormal)};
  }
  if (!OdcDrawBtnIsFlat(face.Style) && !face.IsOffice()) {
    const int restingState = face.Has(kFaceDefault) ? kThemeButtonDefaulted : kThemeNormal;
    return {.Class = L"BUTTON", .Part = kThemeMainPart, .State = ThemeState(face, restingState), .Margin = 1};
  }
  TThemeElement tool{L"TOOLBAR", kThemeMainPart, ThemeState(face, kThemeNormal)};
  if (face.Has(kFaceSplit)) {
    tool.Part = face.Has(kFaceDropDown) ? kThemeSplitDropDownPart : kThemeSplitPart;
  }
  if (face.State == bsOptionSet) {
    tool.State = face.Hot ? kThemeToolHotChecked : kThemeToolChecked;
  }
  return tool;
}

bool DrawThemedFace(HWND window, TCanvas& canvas, TRect& bounds, const TFace& face) {
  const TThemeElement element = ChooseThemeElement(face);
  const TOdcTheme theme(window, element.Class);
  if (!theme) {
    return false;
  }
  bounds.Inflate(element.Margin);
  theme.DrawBackground(canvas.GetHandle(), element.Part, element.State, bounds, &bounds);
  bounds.Inflate(-kContentInset);
  if (face.Has(kFaceFocused)) {
    DrawFocus(canvas, bounds);
  }
  return true;
}

// --- Plain faces -----------------------------------------------------------------------------------------------------

void UsePen(TCanvas& canvas, TColor color) {
  canvas.GetPen().SetStyle(psSolid);
  canvas.GetPen().SetWidth(1);
  canvas.GetPen().SetColor(color);
}

void DrawOutline(TCanvas& canvas, const TRect& bounds, TColor color) {
  UsePen(canvas, color);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(bounds);
}

void DrawAngle(TCanvas& canvas, TColor color, TPoint start, TPoint corner, TPoint end) {
  UsePen(canvas, color);
  canvas.Polyline(std::array{start, corner, end});
}

void DrawEdge(TCanvas& canvas, TRect bounds, UINT edge, UINT flags = BF_RECT) {
  ::DrawEdge(canvas.GetHandle(), &bounds, edge, flags);
}

void DrawStdFrame(TCanvas& canvas, TRect bounds, TOdcBorderStyle style) {
  OdcDrawStdFrame(canvas, bounds, style, BF_RECT);
}

void DrawCorners(TCanvas& canvas, const TRect& bounds) {
  for (const int x : {bounds.left, bounds.right - 1}) {
    for (const int y : {bounds.top, bounds.bottom - 1}) {
      canvas.SetPixel(x, y, clBtnFace);
    }
  }
}

TColor OfficeColor(const TFace& face) {
  if (face.Hot) {
    return face.State == bsOptionSet ? kOfficeHotChecked : kOfficeHot;
  }
  return face.IsPressed() ? kOfficePressed : face.Color;
}

void DrawOfficeFace(TCanvas& canvas, TRect& bounds, const TFace& face) {
  const TColor color = OfficeColor(face);
  const bool highlighted = color != face.Color;
  if (highlighted || face.Style == ubsOffice) {
    UsePen(canvas, highlighted ? kOfficeFrame : color);
    canvas.GetBrush().SetStyle(bsSolid);
    canvas.GetBrush().SetColor(color);
    canvas.Rectangle(bounds);
  }
  bounds.Inflate(-kContentInset);
  if (face.Has(kFaceFocused)) {
    DrawFocus(canvas, bounds);
  }
  if (face.IsPressed()) {
    bounds.Offset(1, 1);
  }
}

void FillBackground(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  TBrush& brush = canvas.GetBrush();
  brush.SetStyle(bsSolid);
  brush.SetColor(face.Color);
  const TBrushGuard plainBrush(canvas);
  if (face.State == bsOptionSet && !(OdcDrawBtnIsFlat(face.Style) && face.Hot)) {
    brush.SetBitmap(&OdcApplication().GetBrushBitmap(face.Color));
  }
  canvas.FillRect(bounds);
}

void DrawWin31Edges(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  DrawEdge(canvas, bounds, BDR_SUNKENOUTER, BF_TOPLEFT | BF_SOFT);
  DrawEdge(canvas, bounds, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
  if (face.IsPressed()) {
    DrawEdge(canvas, bounds.Inflated(-1, -1), BDR_SUNKENINNER, BF_TOPLEFT);
  } else {
    DrawEdge(canvas, bounds.Inflated(-1, -1), BDR_RAISEDINNER);
    DrawEdge(canvas, bounds.Inflated(-2, -2), BDR_RAISEDINNER);
  }
}

void DrawWin40Edges(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  if (!face.IsPressed()) {
    DrawStdFrame(canvas, bounds, lsRaisedspb);
  } else if (!face.Has(kFaceStandardFrames)) {
    DrawOutline(canvas, bounds.Inflated(-1, -1), clGray);
    DrawOutline(canvas, bounds, clBlack);
  } else if (face.Has(kFaceSunkenEdge)) {
    DrawEdge(canvas, bounds, EDGE_SUNKEN);
  } else {
    DrawStdFrame(canvas, bounds, lsLowered);
  }
}

void DrawWin40ExtEdges(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  if (face.IsPressed()) {
    DrawEdge(canvas, bounds, EDGE_SUNKEN);
  } else if (face.Hot) {
    DrawStdFrame(canvas, bounds, lsRaisedspb);
  } else {
    DrawEdge(canvas, bounds, BDR_RAISEDINNER);
  }
}

void DrawFlatEdges(TCanvas& canvas, TRect bounds, const TFace& face) {
  if (!face.IsPressed() && !face.Hot) {
    return;
  }
  if (face.Style == ubsClassicFlat || face.Style == ubsNavigator) {
    // The outline takes the colour of the caller's pen.
    DrawOutline(canvas, bounds, canvas.GetPen().GetColor());
    bounds.Inflate(-1);
  }
  DrawEdge(canvas, bounds, face.IsPressed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER);
}

void DrawClassicEdges(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  DrawOutline(canvas, bounds, clBlack);
  const TRect inner = bounds.Inflated(-1, -1);
  if (face.IsPressed()) {
    canvas.GetBrush().SetColor(clGray);
    canvas.FillRect({inner.TopLeft(), {inner.Width(), 1}});
    canvas.FillRect({inner.TopLeft(), {1, inner.Height()}});
  } else {
    DrawEdge(canvas, inner, BDR_RAISEDINNER);
  }
}

void DrawIntegratedEdges(TCanvas& canvas, const TRect& r, const TFace& face) {
  if (face.IsPressed()) {
    DrawOutline(canvas, r, clGray);
    return;
  }
  DrawOutline(canvas, r, clBlack);
  DrawAngle(canvas, clBtnFace, {r.right - 2, r.top}, r.TopLeft(), {r.left, r.bottom - 1});
  DrawOutline(canvas, r.Inflated(-1, -1), clWhite);
  DrawAngle(canvas, clGray, {r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left, r.bottom - 2});
}

void DrawEdges(TCanvas& canvas, const TRect& bounds, const TFace& face) {
  const TPenGuard pen(canvas);
  const TBrushGuard brush(canvas);
  switch (face.Style) {
    case ubsWin31:
      return DrawWin31Edges(canvas, bounds, face);
    case ubsWin40:
      return DrawWin40Edges(canvas, bounds, face);
    case ubsWin40Ext:
      return DrawWin40ExtEdges(canvas, bounds, face);
    case ubsClassic:
      return DrawClassicEdges(canvas, bounds, face);
    case ubsIntegrated:
    case ubsCombo:
      return DrawIntegratedEdges(canvas, bounds, face);
    case ubsOffice:
    case ubsOfficeTransp:
      return;
    default:
      return DrawFlatEdges(canvas, bounds, face);
  }
}

}  // namespace

bool OdcDrawBtnFaceExt(TWinControl* control, TCanvas& canvas, bool hot, TRect& bounds, TOdcUserButtonStyle style,
                       TOdcButtonState state, TOdcFaceFlags flags, TColor faceColor) {
  const TFace face{style, state, flags, hot || (flags & kFaceHot) != 0, faceColor};
  const HWND window = control != nullptr ? control->GetWindowHandle() : nullptr;
  if (face.Has(kFaceThemed) && DrawThemedFace(window, canvas, bounds, face)) {
    return true;
  }
  if (face.IsOffice()) {
    DrawOfficeFace(canvas, bounds, face);
  } else {
    OdcDrawBtnFace(canvas, hot, bounds, style, state, flags, faceColor);
  }
  return false;
}

bool OdcDrawBtnFace(TCanvas& canvas, bool hot, TRect& bounds, TOdcUserButtonStyle style, TOdcButtonState state,
                    TOdcFaceFlags flags, TColor faceColor) {
  const TFace face{style, state, flags, hot, faceColor};
  const TRect whole = bounds;
  if (!face.KeepsBackground()) {
    FillBackground(canvas, bounds, face);
  }
  if (!face.IsPressed() && face.Has(kFaceFocused | kFaceDefault)) {
    DrawOutline(canvas, bounds, clWindowFrame);
    bounds.Inflate(-1);
  }
  DrawEdges(canvas, bounds, face);
  if (style == ubsWin31) {
    if (face.Has(kFaceCorners)) {
      DrawCorners(canvas, whole);
    }
    bounds.Inflate(-1);
  }

  bounds.Inflate(-kContentInset);
  const int sink = face.IsPressed() ? 1 : 0;
  if (face.Has(kFaceFocused)) {
    DrawFocus(canvas, bounds.Inflated(-sink, -sink));
  }
  bounds.Offset(sink, sink);
  return true;
}

}  // namespace tamsenvue

// Pages for the painters of the support library, and for the rounded panel.
#include "framework/controls/CustomControl.h"
#include "roundpanel/RoundPanel.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/FillObject.h"
#include "support/appearance/Glyph.h"
#include "support/drawing/ButtonFaces.h"
#include "support/drawing/Text3D.h"
#include "support/regions/Region.h"
#include "support/regions/ShapeRegions.h"
#include "tools/gallery/Gallery.h"

namespace tamsenvue {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 15;

// Hands out labelled cells, row by row.
class TSheet {
 public:
  TSheet(TCanvas& canvas, int width) : FCanvas(canvas), FWidth(width) {}

  TCanvas& GetCanvas() { return FCanvas; }

  TRect Cell(std::string_view label, TSize size) {
    if (FNext.x + size.cx > FWidth) {
      NewRow();
    }
    const TFont plain;
    FCanvas.GetFont().Assign(&plain);
    FCanvas.GetBrush().SetStyle(bsClear);
    FCanvas.TextOut(FNext.x, FNext.y, FromUtf8(label));
    FCanvas.GetBrush().SetColor(clBtnFace);

    const TRect cell(FNext + TPoint(0, kLabelHeight), size);
    FNext.x = cell.right + kGap;
    FBottom = cell.bottom;
    return cell;
  }

  void NewRow() { FNext = {kGap, FBottom + kGap / 2}; }

 private:
  TCanvas& FCanvas;
  int FWidth;
  TPoint FNext{kGap, kGap};
  int FBottom = 0;
};

class TSheetView : public TCustomControl {
  DECLARE_CLASS(TSheetView, TCustomControl);

 public:
  using TCustomControl::TCustomControl;

  std::function<void(TSheet&)> Draw;

 protected:
  void Paint() override {
    GetCanvas().GetBrush().SetColor(clBtnFace);
    GetCanvas().FillRect(GetClientRect());
    TSheet sheet(GetCanvas(), GetWidth());
    Draw(sheet);
  }
};

template <class E, class Visit>
void ForEach(Visit visit) {
  for (int ordinal = 0; ordinal < kEnumCount<E>; ++ordinal) {
    visit(static_cast<E>(ordinal));
  }
}

void DrawBevels(TSheet& sheet) {
  TOdcBevel bevel;
  const auto show = [&](std::string_view label) {
    const TRect inside = bevel.PaintBevel(sheet.GetCanvas(), sheet.Cell(label, {100, 56}), false);
    sheet.GetCanvas().GetBrush().SetColor(RGBToColor(200, 220, 240));
    sheet.GetCanvas().FillRect(inside.Inflated(-2, -2));
  };
  bevel.SetLightColor(clWhite);
  bevel.SetShadowColor(clGray);
  for (const int width : {1, 5}) {
    bevel.SetWidthOuter(width);
    ForEach<TOdcBevelStyle>([&](TOdcBevelStyle style) {
      bevel.SetStyleOuter(style);
      show(EnumName(style));
    });
    bevel.SetStyleOuter(bvRaised);
    bevel.SetStyleInner(bvLowered);
    bevel.SetBorderWidth(3);
    show("two levels");
    bevel.SetStyleInner(bvNone);
    bevel.SetBorderWidth(0);
  }
  bevel.SetMode(bmStandard);
  ForEach<TOdcBorderStyle>([&](TOdcBorderStyle style) {
    bevel.SetStandardStyle(style);
    show(EnumName(style));
  });
  bevel.SetMode(bmWindows);
  show("bmWindows");
  bevel.SetMode(bmEdge);
  ForEach<TOdcEdgeStyle>([&](TOdcEdgeStyle style) {
    bevel.SetEdgeStyle(style);
    show(EnumName(style));
  });
  ForEach<TOdcFrameSide>([&](TOdcFrameSide side) {
    bevel.SetBorderSides({side});
    show(EnumName(side));
  });
}

void DrawFills(TSheet& sheet) {
  TOdcFillObject fill;
  const auto show = [&](std::string_view label) {
    fill.ClipFill(sheet.GetCanvas(), sheet.Cell(label, {168, 92}), clWhite, 0);
  };
  fill.SetStyle(sfGradient);
  TOdcGradient& gradient = fill.GetGradient();
  gradient.SetColors({clRed, clYellow, clNavy});
  gradient.SetColor(clAqua);
  gradient.SetColorCount(64);
  for (const bool twoColors : {true, false}) {
    gradient.SetTwoColors(twoColors);
    ForEach<TOdcGradientStyle>([&](TOdcGradientStyle style) {
      gradient.SetStyle(style);
      show(EnumName(style));
    });
  }
  fill.SetStyle(sfBitmap);
  OdcGetGlyphKind(fill.GetBitmap(), gkColor);
  ForEach<TOdcTileMode>([&](TOdcTileMode mode) {
    fill.SetTileMode(mode);
    show(EnumName(mode));
  });
  fill.SetStyle(sfBrush);
  fill.GetBrush().SetColor(clNavy);
  fill.GetBrush().SetStyle(bsDiagCross);
  show("sfBrush");
}

void DrawTextStyles(TSheet& sheet) {
  TOdcFxCaption caption;
  TOdcDrawTextStyles styles{dtEnabled};
  const auto show = [&](std::string_view label, int height = 48) {
    constexpr std::wstring_view kText = L"Trace";
    const TRect cell = sheet.Cell(label, {138, height});
    TFont& font = sheet.GetCanvas().GetFont();
    font.SetHeight(-32);
    font.SetStyle({fsBold});
    font.SetColor(clNavy);
    const TRect place = OdcAlignTextRect(agTopLeft, kText, &caption, cell, font, false, false, 0);
    OdcDrawTextExt(sheet.GetCanvas(), kText, &caption, place, DT_NOCLIP, styles);
  };
  caption.SetLightColor(clYellow);
  caption.SetShadowColor(clGray);
  caption.SetShadowDepth(2);
  ForEach<TOdcThreeDStyle>([&](TOdcThreeDStyle style) {
    caption.SetStyle(style);
    show(EnumName(style));
  });
  sheet.NewRow();
  caption.SetShadowDepth(8);
  ForEach<TOdcThreeDOrientation>([&](TOdcThreeDOrientation orientation) {
    caption.SetOrientation(orientation);
    show(EnumName(orientation));
  });
  caption.SetStyle(tdShadow);
  caption.SetShadowDepth(2);
  caption.SetTracing(6);
  show("Tracing");
  caption.SetTracing(0);
  sheet.NewRow();
  for (const int angle : {30, 90, 135, 180, 270, 330}) {
    caption.SetAngle(angle);
    show(std::to_string(angle) + " degrees", 110);
  }
  caption.SetAngle(0);
  caption.SetLightColor(clWhite);
  styles = {dtDisabled};
  ForEach<TOdcDisabledStyle>([&](TOdcDisabledStyle style) {
    caption.SetDisabledStyle(style);
    show(EnumName(style));
  });
}

void DrawButtonFaces(TSheet& sheet) {
  struct TVariant {
    const char* Label;
    TOdcButtonState State;
    TOdcFaceFlags Flags;
  };
  static constexpr TVariant kVariants[] = {{"hot", bsMouseOver, 0},
                                           {"down", bsDown, 0},
                                           {"checked", bsOptionSet, 0},
                                           {"focused", bsUp, kFaceFocused},
                                           {"disabled", bsDisabledUp, 0},
                                           {"themed", bsUp, kFaceThemed},
                                           {"themed, hot", bsMouseOver, kFaceThemed},
                                           {"themed, down", bsDown, kFaceThemed}};
  TOdcGlyph glyph;
  TOdcButtonLayout layout;
  TOdc3DCaption caption;
  ForEach<TOdcUserButtonStyle>([&](TOdcUserButtonStyle style) {
    const auto show = [&](std::string_view label, TOdcButtonState state, TOdcFaceFlags flags) {
      TRect bounds = sheet.Cell(label, {90, 23});
      OdcDrawBtnFaceExt(nullptr, sheet.GetCanvas(), state == bsMouseOver, bounds, style, state, flags, clBtnFace);
      const auto look = OdcIsDisabledState(state) ? dt3DDisabled : dtEnabled;
      glyph.DrawButtonGlyphAndText(sheet.GetCanvas(), L"&Open", &caption, bounds, state, layout, {look}, false, 0);
    };
    OdcGetGlyphKind(glyph.GetGlyph(), static_cast<TOdcGlyphKind>(Ord(gkEllipsis) + Ord(style) % Ord(gkFont)));
    glyph.SetStyle(style == ubsExplorer ? gsExplorer : gsStandard);
    layout.SetArrow(style >= ubsCombo);
    layout.SetArrowPosition(static_cast<TOdcArrowPosition>(Ord(style) % kEnumCount<TOdcArrowPosition>));
    show(EnumName(style), bsUp, 0);
    for (const TVariant& variant : kVariants) {
      show(variant.Label, variant.State, variant.Flags);
    }
  });
}

void DrawRegions(TSheet& sheet) {
  TOdcRegion region;
  region.GetBorder().SetLightColor(clWhite);
  region.GetPoints().SetPoints(std::to_array<TPoint>({{0, 20}, {50, 0}, {90, 30}, {60, 70}, {10, 60}}));
  region.GetMask().GetRegionData(OdcCreateCombRgn({0, 0, 40, 70}).get());
  // Paints the cell as a window with that region would be.
  const auto show = [&](std::string_view label) {
    const TRect cell = sheet.Cell(label, {102, 84});
    const TRect bounds({}, cell.Size());
    TCanvas& canvas = sheet.GetCanvas();
    const TDCStateGuard state(canvas);
    const TClipGuard clip(canvas.GetHandle(), cell);
    ::OffsetViewportOrgEx(canvas.GetHandle(), cell.left, cell.top, nullptr);
    region.CreateRegion(bounds);
    region.SetRegion();
    ::ExtSelectClipRgn(canvas.GetHandle(), OdcCopyRgn(region.GetWindowRegion(), cell.TopLeft()).get(), RGN_AND);
    canvas.GetBrush().SetColor(RGBToColor(150, 190, 230));
    ::PaintRgn(canvas.GetHandle(), region.GetShapeRegion());
    region.PaintRegionShape(canvas, bounds);
  };
  ForEach<TOdcRegionShape>([&](TOdcRegionShape shape) {
    region.SetRegionShape(shape);
    show(EnumName(shape));
  });
  sheet.NewRow();
  region.GetShadow().SetStyle(hssTracing);
  ForEach<TOdcExtPos>([&](TOdcExtPos position) {
    region.SetRegionShape(Ord(position) % 4 < 2 ? rsThinkBubble : rsNoseRect);
    region.SetNosePos(position);
    show(EnumName(position));
  });
  region.GetShadow().SetStyle(hssSolid);
  ForEach<TOdcRegionBorderStyle>([&](TOdcRegionBorderStyle style) {
    region.SetRegionShape(Ord(style) % 2 == 0 ? rsRoundRect : rsOctagon);
    region.GetBorder().SetStyle(style);
    show(EnumName(style));
  });
}

void BuildRoundPanels(TForm& form) {
  for (int column = 0; column < 4; ++column) {
    auto* panel = Place<TRoundPanel>(form, 20 + column * 215, 20, 200, 120);
    panel->SetRoundSize(column * 20);
    if (column % 2 != 0) {
      panel->SetEndColor(clNavy);
    }
  }
}

TGalleryPage SheetPage(std::string name, void (*draw)(TSheet&)) {
  return {std::move(name), [draw](TForm& form) {
            const TRect client = form.GetClientRect();
            Place<TSheetView>(form, 0, 0, client.Width(), client.Height())->Draw = draw;
          }};
}

}  // namespace

void AddDrawingPages(TGalleryPages& pages) {
  pages.push_back(SheetPage("bevels", DrawBevels));
  pages.push_back(SheetPage("fills", DrawFills));
  pages.push_back(SheetPage("text-styles", DrawTextStyles));
  pages.push_back(SheetPage("button-faces", DrawButtonFaces));
  pages.push_back(SheetPage("regions", DrawRegions));
  pages.push_back({"round-panel", BuildRoundPanels});
}

}  // namespace tamsenvue

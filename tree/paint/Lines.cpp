#include "tree/paint/Lines.h"

#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"
#include "tree/BaseTree.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

constexpr int kPatternSize = 8;
using TLinePattern = std::array<std::uint16_t, kPatternSize>;
// A 0 bit is a pixel of the line.
constexpr TLinePattern kDottedPattern{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
constexpr TLinePattern kSolidPattern{};

constexpr TColor kButtonKeyColor = clFuchsia;
constexpr TRect kButtonBounds(0, 0, kExpandButtonSize, kExpandButtonSize);
constexpr TPoint kCollapsedTriangle[] = {{2, 0}, {6, 4}, {2, 8}};
constexpr TPoint kExpandedTriangle[] = {{0, 2}, {8, 2}, {4, 6}};

// A band closes under the last row that belongs to its node.
TLineImage ToBands(const TLineImage& lines, bool showsChildren) {
  TLineImage bands(lines.size(), ltLeft);
  if (showsChildren || lines.empty()) {
    return bands;
  }
  bands.back() = ltLeftBottom;
  for (std::size_t inner = lines.size() - 1; inner > 0; --inner) {
    if (lines[inner] == ltNone || lines[inner] == ltTopRight) {
      bands[inner - 1] = bands[inner];
    }
  }
  return bands;
}

}  // namespace

bool TTreeLines::HandleMessage(TMessage& message) {
  if (message.Msg == WM_THEMECHANGED || message.Msg == CM_SYSCOLORCHANGE) {
    FButtonsStale = true;
    // Their colours may stand for others now.
    FPatternBrushes.clear();
  }
  return false;
}

void TTreeLines::PrepareBitmaps(bool needButtons, bool needLines) {
  FButtonsStale = FButtonsStale || needButtons;
  if (needLines) {
    MakePattern();
  }
}

// --- Lines -----------------------------------------------------------------------------------------------------------

int TTreeLines::InitializeLineImageAndSelectLevel(const TTreeNode* node, TLineImage& lineImage) const {
  const bool showRoot = FTree.HasOption(toShowRoot);
  const bool showLines = FTree.HasOption(toShowTreeLines);
  int selectedAncestors = 0;
  lineImage.clear();
  for (const TTreeNode* level = node; !level->IsRoot(); level = level->Parent) {
    selectedAncestors += level != node && level->Has(vsSelected) ? 1 : 0;
    if (level->Parent->IsRoot() && !showRoot) {
      break;
    }
    if (showLines && level == node) {
      lineImage.push_back(GetOwnLine(node));
    } else {
      lineImage.push_back(showLines && FTree.HasVisibleNextSibling(level) ? ltTopDown : ltNone);
    }
  }
  std::ranges::reverse(lineImage);
  return selectedAncestors;
}

TTreeLineType TTreeLines::GetOwnLine(const TTreeNode* node) const {
  const bool goesOn = FTree.HasVisibleNextSibling(node);
  if (node->Parent->IsRoot() && FTree.IsFirstVisibleChild(node->Parent, node)) {
    return goesOn ? ltBottomRight : ltRight;
  }
  return goesOn ? ltTopDownRight : ltTopRight;
}

void TTreeLines::PaintTreeLines(const TTreePaintInfo& paintInfo, int vAlign, const TLineImage& lineImage) {
  const TTreeNode& node = *paintInfo.Node;
  TFont& font = paintInfo.Canvas->GetFont();
  if (FTree.GetLineMode() == lmNormal) {
    font.SetColor(FTree.GetColors().GetTreeLineColor());
    DrawSlots(paintInfo, lineImage, node.NodeHeight, vAlign);
  } else if (paintInfo.PaintOptions.Has(poGridLines)) {
    font.SetColor(FTree.GetColors().GetGridLineColor());
    const bool showsChildren = node.Has(vsExpanded) && !node.Has(vsAllChildrenHidden);
    DrawSlots(paintInfo, ToBands(lineImage, showsChildren), node.NodeHeight - 1, vAlign);
  }
}

void TTreeLines::DrawSlots(const TTreePaintInfo& paintInfo, std::span<const TTreeLineType> slots, int height,
                           int vAlign) {
  const int indent = FTree.GetIndent();
  const TRect& cell = paintInfo.CellRect;
  TPoint origin(paintInfo.IsLeftToRight() ? cell.left : cell.right - indent, cell.top);
  for (const TTreeLineType type : slots) {
    DrawLineImage(paintInfo, origin, height, vAlign, type);
    origin.x += paintInfo.IsLeftToRight() ? indent : -indent;
  }
}

void TTreeLines::DrawLineImage(const TTreePaintInfo& paintInfo, TPoint origin, int height, int vAlign,
                               TTreeLineType type) {
  const TRect slot(origin, TSize(FTree.GetIndent(), height));
  const int nearEdge = paintInfo.IsLeftToRight() ? slot.left : slot.right;
  const int farEdge = paintInfo.IsLeftToRight() ? slot.right : slot.left;
  const TPoint joint(slot.Center().x, slot.top + vAlign);
  const auto vertical = [&](int top, int bottom) { FPaintHooks.DrawDottedVLine(paintInfo, top, bottom, joint.x); };
  const auto branch = [&] { FPaintHooks.DrawDottedHLine(paintInfo, joint.x, farEdge, joint.y); };
  switch (type) {
    case ltNone:
      break;
    case ltBottomRight:
      vertical(joint.y, slot.bottom);
      branch();
      break;
    case ltTopDown:
      vertical(slot.top, slot.bottom);
      break;
    case ltTopDownRight:
      vertical(slot.top, slot.bottom);
      branch();
      break;
    case ltRight:
      branch();
      break;
    case ltTopRight:
      vertical(slot.top, joint.y);
      branch();
      break;
    case ltLeft:
      FPaintHooks.DrawDottedVLine(paintInfo, slot.top, slot.bottom, nearEdge);
      break;
    case ltLeftBottom:
      FPaintHooks.DrawDottedVLine(paintInfo, slot.top, slot.bottom, nearEdge);
      FPaintHooks.DrawDottedHLine(paintInfo, slot.left, slot.right, slot.bottom);
      break;
  }
}

void TTreeLines::FillWithPattern(TCanvas& canvas, const TRect& area) {
  canvas.GetBrush().SetColor(FTree.GetColor());
  // The brush has its own colours, so the DC's text and background colours stay as the canvas left them.
  ::FillRect(canvas.GetHandleAsIs(), &area, GetPatternBrush(canvas.GetFont().GetColor(), FTree.GetColor()));
}

void TTreeLines::MakePattern() {
  const void* bits = FTree.GetLineStyle() == lsSolid ? kSolidPattern.data() : kDottedPattern.data();
  if (FTree.GetLineStyle() == lsCustomStyle) {
    FPaintHooks.DoGetLineStyle(bits);
  }
  // Rows of 16 bits, of which the first byte holds the pixels.
  const auto* rows = static_cast<const std::uint8_t*>(bits);
  FPattern.emplace();
  for (int row = 0; row < kPatternSize; ++row) {
    (*FPattern)[row] = rows[row * sizeof(TLinePattern::value_type)];
  }
  FPatternBrushes.clear();
}

HBRUSH TTreeLines::GetPatternBrush(TColor line, TColor background) {
  constexpr std::size_t kKeptBrushes = 4;
  if (!FPattern) {
    MakePattern();
  }
  const auto found = std::ranges::find_if(FPatternBrushes, [&](const TPatternBrush& brush) {
    return brush.Line == line && brush.Background == background;
  });
  if (found != FPatternBrushes.end()) {
    std::rotate(found, found + 1, FPatternBrushes.end());
    return FPatternBrushes.back().Brush.get();
  }
  if (FPatternBrushes.size() == kKeptBrushes) {
    FPatternBrushes.erase(FPatternBrushes.begin());
  }
  // A bottom-up DIB of one bit a pixel, its rows padded to 32 bits; colour 0 is the line's.
  struct {
    BITMAPINFOHEADER Header;
    std::array<RGBQUAD, 2> Colors;
    std::array<std::uint32_t, kPatternSize> Rows;
  } dib{};
  dib.Header = {sizeof(BITMAPINFOHEADER), kPatternSize, kPatternSize, 1, 1, BI_RGB};
  for (int index = 0; const TColor color : {line, background}) {
    const COLORREF rgb = ColorToRGB(color);
    dib.Colors[index++] = {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb), 0};
  }
  for (int row = 0; row < kPatternSize; ++row) {
    dib.Rows[kPatternSize - 1 - row] = (*FPattern)[row];
  }
  TBrushHandle brush(GdiCheck(::CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS)));
  FPatternBrushes.push_back({line, background, std::move(brush)});
  return FPatternBrushes.back().Brush.get();
}

// --- Buttons ---------------------------------------------------------------------------------------------------------

const TBitmap& TTreeLines::GetButton(bool expanded) {
  if (FButtonsStale) {
    MakeButton(FMinusBitmap, true);
    MakeButton(FPlusBitmap, false);
    FButtonsStale = false;
  }
  return expanded ? FMinusBitmap : FPlusBitmap;
}

void TTreeLines::MakeButton(TBitmap& bitmap, bool expanded) {
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(kExpandButtonSize, kExpandButtonSize);
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.GetBrush().SetColor(kButtonKeyColor);
  canvas.FillRect(kButtonBounds);

  if (FTree.GetButtonStyle() == bsTriangle) {
    canvas.GetBrush().SetColor(clBlack);
    canvas.GetPen().SetColor(clBlack);
    canvas.Polygon(expanded ? kExpandedTriangle : kCollapsedTriangle);
  } else if (FTree.GetButtonFillMode() == fmShaded) {
    bitmap.LoadFromResource(ModuleInstance(), expanded ? L"TREE_XPBUTTONMINUS" : L"TREE_XPBUTTONPLUS");
  } else {
    DrawBoxButton(canvas, expanded);
  }
  if (FTree.HasState(tsUseThemes)) {
    const auto glyph = TThemeServices::GetElementDetails(expanded ? ttGlyphOpened : ttGlyphClosed);
    ThemeServices().DrawElement(canvas.GetHandle(), glyph, kButtonBounds);
  }
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(kButtonKeyColor);
}

void TTreeLines::DrawBoxButton(TCanvas& canvas, bool expanded) {
  constexpr int kMiddle = kExpandButtonSize / 2;
  constexpr int kSignInset = 2;
  if (FTree.GetButtonFillMode() != fmTransparent) {
    canvas.GetBrush().SetColor(FTree.GetButtonFillMode() == fmTreeColor ? FTree.GetColor() : clWindow);
  }
  canvas.GetPen().SetColor(FTree.GetColors().GetTreeLineColor());
  canvas.Rectangle(kButtonBounds);
  canvas.GetPen().SetColor(FTree.GetFont().GetColor());
  canvas.MoveTo(kSignInset, kMiddle);
  canvas.LineTo(kExpandButtonSize - kSignInset, kMiddle);
  if (!expanded) {
    canvas.MoveTo(kMiddle, kSignInset);
    canvas.LineTo(kMiddle, kExpandButtonSize - kSignInset);
  }
}

}  // namespace tamsenvue

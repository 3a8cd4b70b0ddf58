#include "support/drawing/ButtonTypes.h"

#include "framework/graphics/Bitmap.h"
#include "framework/streaming/Reader.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

using TButtonStyles = TSet<TOdcUserButtonStyle>;

constexpr TButtonStyles kFlatStyles{ubsClassicFlat, ubsFlat,     ubsFlatUnColored,
                                    ubsNavigator,   ubsExplorer, ubsExplorerColored};
constexpr TButtonStyles kToolStyles{ubsClassic,  ubsClassicFlat,     ubsFlat,   ubsNavigator,
                                    ubsExplorer, ubsExplorerColored, ubsOffice, ubsOfficeTransp};
constexpr TButtonStyles kDoubleEdgedStyles{ubsWin40,     ubsClassic,    ubsClassicFlat,
                                           ubsNavigator, ubsIntegrated, ubsWin40Ext};

constexpr std::pair<std::string_view, TOdcUserButtonStyle> kThemedStyleNames[] = {
    {"ubsWinXP", ubsWin40}, {"ubsWinXPCombo", ubsCombo}, {"ubsWinXPTool", ubsExplorer}};

constexpr TSize kGlyphSize(13, 14);

}  // namespace

bool OdcDrawBtnIsFlat(TOdcUserButtonStyle style) {
  return kFlatStyles.Has(style);
}

bool OdcIsXPToolButton(TOdcUserButtonStyle style) {
  return kToolStyles.Has(style);
}

int OdcGetButtonBevel(TOdcUserButtonStyle style) {
  if (style == ubsWin31) {
    return 3;
  }
  return kDoubleEdgedStyles.Has(style) ? 2 : 1;
}

void OdcButtonReadExtStyle(TReader& reader, TOdcUserButtonStyle& style, bool& useThemes) {
  const std::string name = reader.ReadIdent();
  for (const auto& [themedName, themedStyle] : kThemedStyleNames) {
    if (SameText(name, themedName)) {
      style = themedStyle;
      useThemes = true;
      return;
    }
  }
  const std::optional<TOdcUserButtonStyle> named = EnumFromName<TOdcUserButtonStyle>(name);
  if (!named) {
    TReader::RaiseInvalidValue();
  }
  style = *named;
}

void OdcGetGlyphKind(TBitmap& bitmap, TOdcGlyphKind kind) {
  if (kind == gkCustom) {
    bitmap.Assign(nullptr);
    return;
  }
  TBitmap strip;
  strip.LoadFromResource(ModuleInstance(), L"ODCBMPGLYPH");
  TBitmap glyph(kGlyphSize.cx, kGlyphSize.cy, pf24bit);
  const TPoint cell((Ord(kind) - Ord(gkEllipsis)) * kGlyphSize.cx, 0);
  glyph.GetCanvas().CopyRect(glyph.GetBounds(), strip.GetCanvas(), {cell, kGlyphSize});
  bitmap.Assign(&glyph);
}

std::uint32_t OdcMMReturnFaceIndex(std::uint16_t first, std::uint16_t second) {
  return first | std::uint32_t{second} << 16;
}

void OdcMMInitFace(TOdcButtonFaceIndex& faces) {
  faces.fill(0);
}

void OdcMMCopyFace(TOdcButtonFaceIndex& destination, const TOdcButtonFaceIndex& source) {
  destination = source;
}

void OdcMMSynchronize(TOdcButtonFaceIndex& faces, bool separateHotFace) {
  const auto share = [&faces](TOdcButtonState model, std::initializer_list<TOdcButtonState> states) {
    for (const TOdcButtonState state : states) {
      faces[Ord(state)] = faces[Ord(model)];
    }
  };
  share(bsUp, {bsDisabledUp, bsDefaultEd});
  share(bsDown, {bsOptionSet, bsDropDownOpen, bsDisabledDown});
  share(separateHotFace ? bsMouseOver : bsUp, {bsMouseOver, bsDragOver});
}

}  // namespace tamsenvue

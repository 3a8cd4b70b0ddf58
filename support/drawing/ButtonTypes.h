// The styles and states that all buttons share.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Enum.h"
#include "framework/core/Object.h"

namespace tamsenvue {

class TBitmap;
class TReader;

DECLARE_ENUM(TOdcUserButtonStyle, ubsWin31, ubsWin40, ubsClassic, ubsClassicFlat, ubsFlat, ubsFlatUnColored,
             ubsNavigator, ubsExplorer, ubsExplorerColored, ubsIntegrated, ubsCombo, ubsOffice, ubsOfficeTransp,
             ubsWin40Ext);
DECLARE_ENUM(TOdcButtonState, bsUp, bsDisabledUp, bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen,
             bsDisabledDown, bsDefaultEd);
DECLARE_ENUM(TOdcGlyphKind, gkCustom, gkEllipsis, gkFile, gkFolder, gkCalculator, gkCalender, gkSearch, gkColor,
             gkFont);
DECLARE_ENUM(TOdcArrowPosition, apRightText, apLeftText, apRightGlyph, apLeftGlyph);
DECLARE_ENUM(TOdcNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40);

constexpr bool OdcIsPressedState(TOdcButtonState state) {
  return state == bsOptionSet || state == bsDown || state == bsDropDownOpen || state == bsDisabledDown;
}

constexpr bool OdcIsDisabledState(TOdcButtonState state) {
  return state == bsDisabledUp || state == bsDisabledDown;
}

bool OdcDrawBtnIsFlat(TOdcUserButtonStyle style);
bool OdcIsXPToolButton(TOdcUserButtonStyle style);
// The width of the style's edge, which is the same in every state.
int OdcGetButtonBevel(TOdcUserButtonStyle style);

// Reads the style name of an older form. Some of those names also switch visual styles on; an unknown one raises
// EReadError.
void OdcButtonReadExtStyle(TReader& reader, TOdcUserButtonStyle& style, bool& useThemes);

// Loads a built-in glyph. gkCustom has none, and empties the bitmap.
void OdcGetGlyphKind(TBitmap& bitmap, TOdcGlyphKind kind);

// The base for objects that stand for a button's face.
class TOdcButtonFace : public TObject {
  DECLARE_CLASS(TOdcButtonFace, TObject);
};

// The pictures of a multimedia button, by the ordinal of the state. An entry packs two indexes, the first in its low
// word.
using TOdcButtonFaceIndex = std::array<std::uint32_t, kEnumCount<TOdcButtonState>>;

std::uint32_t OdcMMReturnFaceIndex(std::uint16_t first, std::uint16_t second);
void OdcMMInitFace(TOdcButtonFaceIndex& faces);
void OdcMMCopyFace(TOdcButtonFaceIndex& destination, const TOdcButtonFaceIndex& source);
// Fills the other states from bsUp, bsDown and, when it is separate, bsMouseOver.
void OdcMMSynchronize(TOdcButtonFaceIndex& faces, bool separateHotFace);

}  // namespace tamsenvue

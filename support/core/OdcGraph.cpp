#include "support/core/OdcGraph.h"

#include <array>
#include <tuple>
#include <utility>

namespace tamsenvue {

TOdcDrawTextStyles OdcConvertFocusStyle(TOdcGlyphTextFocusStyle style) {
  switch (style) {
    case fcText:
      return {dtRectText};
    case fcGlyph:
      return {dtRectGlyph};
    case fcGlyphText:
      return {dtRectGlyphText};
    default:
      return {};
  }
}

void OdcGetLightColors(TOdcLightColor light, TColor& bright, TColor& dark) {
  static constexpr std::array<std::pair<TColor, TColor>, kEnumCount<TOdcLightColor>> kColors{{
      {clBtnFace, clBtnFace},
      {clBlue, clNavy},
      {clRed, clMaroon},
      {clLime, clGreen},
      {clYellow, clOlive},
      {clAqua, clTeal},
      {clFuchsia, clPurple},
  }};
  std::tie(bright, dark) = kColors[Ord(light)];
}

}  // namespace tamsenvue

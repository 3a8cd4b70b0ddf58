#include "support/drawing/ButtonFaces.h"

#include <gtest/gtest.h>

#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/system/Themes.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

struct TDrawnFace {
  TDrawnFace(TOdcUserButtonStyle style, TOdcButtonState state, TOdcFaceFlags flags = 0, TSize size = {5, 5})
      : Picture(BlankPicture(size.cx, size.cy)), Content(Picture->GetBounds()) {
    Themed =
        OdcDrawBtnFaceExt(nullptr, Picture->GetCanvas(), state == bsMouseOver, Content, style, state, flags, clRed);
  }

  std::unique_ptr<TBitmap> Picture;
  TRect Content;
  bool Themed;
};

TEST(ButtonFaces, LineFaces) {
  const std::tuple<TOdcUserButtonStyle, TOdcButtonState, TRows> cases[] = {
      {ubsWin40, bsDown, {"#####", "#---#", "#-r-#", "#---#", "#####"}},
      {ubsClassic, bsDown, {"#####", "#---#", "#-rr#", "#-rr#", "#####"}},
      {ubsIntegrated, bsDown, {"-----", "-rrr-", "-rrr-", "-rrr-", "-----"}},
      {ubsCombo, bsUp, {"????#", "?ww-#", "?wr-#", "?---#", "#####"}},
      {ubsFlat, bsUp, TRows(5, "rrrrr")},
      {ubsOffice, bsUp, TRows(5, "rrrrr")},
      {ubsExplorer, bsUp, TRows(5, ".....")},
      {ubsOfficeTransp, bsUp, TRows(5, ".....")},
      {ubsExplorer, bsDown, {"?????", "?...?", "?...?", "?...?", "?????"}},
  };
  for (const auto& [style, state, rows] : cases) {
    const TDrawnFace face(style, state);
    // '?' is any other colour: those of the system are not known here.
    TRows actual = RowsOf(*face.Picture);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 5; ++x) {
        actual[y][x] = rows[y][x] == '?' && actual[y][x] != '.' && actual[y][x] != 'r' ? '?' : actual[y][x];
      }
    }
    EXPECT_EQ(actual, rows) << EnumName(style) << " " << EnumName(state);
    EXPECT_FALSE(face.Themed);
  }
}

TEST(ButtonFaces, OfficeColorsAndTheCheckedPattern) {
  const auto centre = [](const TDrawnFace& face) { return PixelAt(*face.Picture, 2, 2); };
  EXPECT_EQ(centre({ubsOffice, bsDown}), RGB(214, 223, 247));
  EXPECT_EQ(centre({ubsOfficeTransp, bsMouseOver}), RGB(198, 211, 239));
  EXPECT_EQ(centre({ubsOffice, bsOptionSet, kFaceHot}), RGB(141, 168, 224));
  EXPECT_EQ(PixelAt(*TDrawnFace(ubsOffice, bsDown).Picture, 0, 2), RGB(49, 105, 198));
  EXPECT_EQ(RowsOf(*TDrawnFace(ubsFlat, bsOptionSet).Picture)[2].substr(1, 3), "rwr");
}

TEST(ButtonFaces, ContentRectangle) {
  const std::tuple<TOdcUserButtonStyle, TOdcButtonState, TOdcFaceFlags, TRect> cases[] = {
      {ubsWin40, bsUp, 0, {3, 3, 17, 17}},
      {ubsWin40, bsUp, kFaceDefault, {4, 4, 16, 16}},
      {ubsWin40, bsDown, kFaceFocused, {4, 4, 18, 18}},
      {ubsWin31, bsUp, kFaceFocused, {5, 5, 15, 15}},
      {ubsOfficeTransp, bsOptionSet, kFaceDefault, {4, 4, 18, 18}},
  };
  for (const auto& [style, state, flags, content] : cases) {
    EXPECT_EQ(TDrawnFace(style, state, flags, {20, 20}).Content, content) << EnumName(style) << " " << flags;
  }
}

TEST(ButtonFaces, FocusAndCornersAreDrawnOnRequest) {
  constexpr TColor kInvertedRed = clAqua;
  EXPECT_EQ(ExtentOf(*TDrawnFace(ubsFlat, bsUp, kFaceFocused, {20, 20}).Picture, kInvertedRed), TRect(4, 4, 16, 16));
  EXPECT_EQ(PixelAt(*TDrawnFace(ubsWin31, bsUp, kFaceCorners | kFaceDefault, {20, 20}).Picture, 19, 0),
            ColorToRGB(clBtnFace));
}

// What was last asked of the theme library, as "class part state".
WideString ThemeRequest;

HTHEME WINAPI OpenRecordingTheme(HWND, const wchar_t* classList) {
  ThemeRequest = classList;
  return &ThemeRequest;
}

HRESULT WINAPI RecordBackground(HTHEME, HDC, int part, int state, const RECT*, const RECT*) {
  ThemeRequest += Format(L" %d %d", part, state);
  return S_OK;
}

HRESULT WINAPI CloseRecordingTheme(HTHEME) {
  return S_OK;
}

HTHEME WINAPI OpenNoTheme(HWND, const wchar_t*) {
  return nullptr;
}

TEST(ButtonFaces, ThemePartsAndStates) {
  const TScopedValue open(OdcXPStyles().OpenThemeData, OpenRecordingTheme);
  const TScopedValue draw(OdcXPStyles().DrawThemeBackground, RecordBackground);
  const TScopedValue close(OdcXPStyles().CloseThemeData, CloseRecordingTheme);
  const std::tuple<TOdcUserButtonStyle, TOdcButtonState, TOdcFaceFlags, WideString> cases[] = {
      {ubsCombo, bsMouseOver, 0, L"COMBOBOX 1 2"},
      {ubsCombo, bsDisabledDown, 0, L"COMBOBOX 1 4"},
      {ubsWin40Ext, bsUp, kFaceDefault, L"BUTTON 1 5"},
      {ubsClassic, bsUp, kFaceDefault | kFaceHot, L"BUTTON 1 2"},
      {ubsWin40, bsOptionSet, kFaceHot, L"BUTTON 1 3"},
      {ubsFlatUnColored, bsUp, kFaceDropDown, L"TOOLBAR 1 1"},
      {ubsOffice, bsOptionSet, kFaceSplit, L"TOOLBAR 3 5"},
      {ubsFlat, bsOptionSet, kFaceHot, L"TOOLBAR 1 6"},
      {ubsExplorer, bsDropDownOpen, kFaceSplit | kFaceDropDown | kFaceHot, L"TOOLBAR 4 3"},
  };
  for (const auto& [style, state, flags, request] : cases) {
    const TDrawnFace face(style, state, flags | kFaceThemed, {20, 20});
    EXPECT_TRUE(face.Themed);
    EXPECT_EQ(ThemeRequest, request);
    EXPECT_EQ(face.Content, request.starts_with(L"BUTTON") ? TRect(2, 2, 18, 18) : TRect(3, 3, 17, 17));
  }
}

TEST(ButtonFaces, MissingThemeGivesThePlainFace) {
  const TScopedValue open(OdcXPStyles().OpenThemeData, OpenNoTheme);
  const TDrawnFace face(ubsWin40, bsDown, kFaceThemed);
  EXPECT_FALSE(face.Themed);
  EXPECT_TRUE(SamePixels(*face.Picture, *TDrawnFace(ubsWin40, bsDown).Picture));
}

TEST(ButtonTypes, OldStyleNames) {
  const auto read = [](std::string_view name) {
    TMemoryStream stream;
    TWriter(stream).WriteIdent(name);
    stream.SetPosition(0);
    TReader reader(stream);
    std::pair result(ubsWin31, false);
    OdcButtonReadExtStyle(reader, result.first, result.second);
    return result;
  };
  EXPECT_EQ(read("ubsWinXPTool"), std::pair(ubsExplorer, true));
  EXPECT_EQ(read("ubsOffice"), std::pair(ubsOffice, false));
  EXPECT_THROW(read("ubsRound"), EReadError);
}

TEST(ButtonTypes, BuiltInGlyphsDifferAndAreTransparent) {
  TBitmap previous(13, 14, pf24bit);
  for (int kind = Ord(gkEllipsis); kind <= Ord(gkFont); ++kind) {
    TBitmap glyph;
    OdcGetGlyphKind(glyph, static_cast<TOdcGlyphKind>(kind));
    EXPECT_EQ(glyph.GetBounds(), TRect(0, 0, 13, 14));
    EXPECT_EQ(ColorToRGB(glyph.GetTransparentColor()), ColorToRGB(clFuchsia));
    EXPECT_FALSE(SamePixels(glyph, previous));
    previous.Assign(&glyph);
  }
}

TEST(ButtonTypes, StatesShareFaces) {
  TOdcButtonFaceIndex faces{0, 1, 2, 3, 4, 5, 6, 7, 8};
  OdcMMSynchronize(faces, true);
  EXPECT_EQ(faces, (TOdcButtonFaceIndex{0, 0, 2, 4, 4, 2, 4, 4, 0}));
  OdcMMSynchronize(faces, false);
  EXPECT_EQ(faces, (TOdcButtonFaceIndex{0, 0, 0, 4, 4, 0, 4, 4, 0}));
}

}  // namespace
}  // namespace tamsenvue

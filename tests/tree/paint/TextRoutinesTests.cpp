#include <gtest/gtest.h>

#include "framework/core/Scope.h"
#include "tests/common/Pixels.h"
#include "tree/Platform.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

TEST(ShortenString, KeepsTheLongestProperPrefixThatFits) {
  const TBitmap bitmap(1, 1);
  const HDC dc = bitmap.GetCanvas().GetHandle();
  const int dots = MeasureTextWidth(dc, L"...");
  const int three = MeasureTextWidth(dc, L"Wid") + dots;
  const std::pair<int, const wchar_t*> cases[] = {
      {0, L""}, {dots, L""}, {dots + 1, L"..."}, {three - 1, L"Wi..."}, {three, L"Wid..."}, {1000, L"Widt..."}};
  for (const auto& [width, expected] : cases) {
    EXPECT_EQ(ShortenString(dc, L"Width", width), expected) << width;
  }
  EXPECT_EQ(ShortenString(dc, L"", 1000), L"");
  EXPECT_EQ(ShortenString(dc, L"a\U0001F600", 1000), L"a...");
}

TEST(OwnDrawText, MeasuresLinesWithoutWrapping) {
  const TBitmap bitmap(1, 1);
  const HDC dc = bitmap.GetCanvas().GetHandle();
  const int line = MeasureLineHeight(dc);
  const std::wstring_view text = L"a\r\nthe widest\n\nb\r";
  TRect bounds(5, 7, 10, 8);
  DrawTextW(dc, text, bounds, DT_CALCRECT | DT_WORDBREAK, false);
  EXPECT_EQ(bounds, TRect(5, 7, 10, 7 + 4 * line));
  DrawTextW(dc, text, bounds, DT_CALCRECT, true);
  EXPECT_EQ(bounds.Width(), MeasureTextWidth(dc, L"the widest"));
  DrawTextW(dc, text, bounds, DT_CALCRECT | DT_SINGLELINE, true);
  EXPECT_EQ(bounds.Size(), TSize(MeasureTextWidth(dc, text), line));
}

TEST(OwnDrawText, PlacesAndClipsTextAsTheSystemDoes) {
  const auto draw = [](bool system, std::wstring_view text, UINT format) {
    const TScopedValue family(Platform().IsWinNT, system);
    const auto bitmap = FilledBitmap(60, 50, clWhite);
    const HDC dc = bitmap->GetCanvas().GetHandle();
    TRect bounds(4, 4, 50, 4 + MeasureLineHeight(dc) + 8);
    DrawWideText(dc, text, bounds, format);
    return PixelMap(*bitmap, bitmap->GetBounds(), {{' ', clWhite}});
  };
  EXPECT_NE(draw(false, L"Text", DT_SINGLELINE), draw(false, L"", DT_SINGLELINE));
  const std::pair<const wchar_t*, UINT> cases[] = {{L"Text", DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
                                                   {L"Much too long a text", DT_SINGLELINE},
                                                   {L"Much too long a text", DT_SINGLELINE | DT_NOCLIP}};
  for (const auto& [text, format] : cases) {
    EXPECT_EQ(draw(false, text, format), draw(true, text, format)) << format;
  }
}

}  // namespace
}  // namespace tamsenvue

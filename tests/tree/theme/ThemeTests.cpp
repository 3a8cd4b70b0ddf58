#include <gtest/gtest.h>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

class TWatchedWindow : public TUtilityWindow {
 public:
  TWatchedWindow() : TUtilityWindow([this](TMessage& message) { return Count(message); }) {}

  int ThemeChanges = 0;

 private:
  bool Count(const TMessage& message) {
    ThemeChanges += message.Msg == WM_THEMECHANGED ? 1 : 0;
    return false;
  }
};

TEST(ThemeLibrary, StaysLoadedUntilTheLastReferenceGoes) {
  FreeThemeServices();
  FreeThemeLibrary();
  ASSERT_TRUE(InitThemeLibrary());
  ASSERT_TRUE(InitThemeLibrary());
  FreeThemeLibrary();
  EXPECT_NE(ThemeApi().OpenThemeData, nullptr);
  EXPECT_NE(ThemeApi().EnableTheming, nullptr);
  FreeThemeLibrary();
  EXPECT_EQ(ThemeApi().OpenThemeData, nullptr);
  EXPECT_FALSE(UseThemes());
}

TEST(ThemeServices, MapsValuesToPartsAndStates) {
  const auto details = [](auto value) { return TThemeServices::GetElementDetails(value); };
  const std::pair<TThemedElementDetails, TThemedElementDetails> cases[] = {
      {details(ttItemNormal), {teTreeview, 1, 1}},
      {details(ttGlyphOpened), {teTreeview, 2, 2}},
      {details(thHeaderItemRightPressed), {teHeader, 3, 3}},
      {details(tebHeaderPinSelectedNormal), {teExplorerBar, 3, 4}},
      {details(tbCheckBoxMixedDisabled), {teButton, 3, 12}},
      {details(tmSeparator), {teMenu, 6, 1}},
      {details(twSmallFrameBottomSizingTemplate), {teWindow, 37, 1}},
      {details(tsSpinDontCare), {teSpin, 0, 1}},
      {details(tsSpinRoot), {teSpin, 0, 2}},
  };
  for (const auto& [actual, expected] : cases) {
    EXPECT_EQ(actual, expected) << EnumName(expected.Element) << ' ' << actual.Part << ' ' << actual.State;
  }
}

TEST(ThemeServices, FollowsAThemeChangeOfItsWindow) {
  TWatchedWindow window;
  TThemeServices services(window.GetHandle());
  ASSERT_TRUE(services.GetThemesEnabled());
  const HTHEME theme = services.GetTheme(teButton);
  EXPECT_NE(theme, nullptr);
  EXPECT_EQ(services.GetTheme(teButton), theme);

  std::vector<bool> enabled;
  services.OnThemeChange = [&](TObject*) { enabled.push_back(services.GetThemesEnabled()); };
  const DWORD properties = ThemeApi().GetThemeAppProperties();
  for (const DWORD allowed : {DWORD{STAP_ALLOW_NONCLIENT}, properties}) {
    ThemeApi().SetThemeAppProperties(allowed);
    ::SendMessageW(window.GetHandle(), WM_THEMECHANGED, 0, 0);
  }
  EXPECT_EQ(enabled, (std::vector{false, true}));
  EXPECT_EQ(window.ThemeChanges, 2);
  EXPECT_NE(services.GetTheme(teButton), nullptr);
}

TEST(ThemeServices, DrawsWithinTheClipAndResolvesColors) {
  TThemeServices& services = ThemeServices();
  const auto button = services.GetElementDetails(tbPushButtonNormal);
  const auto bitmap = FilledBitmap(40, 20, clFuchsia);
  const HDC dc = bitmap->GetCanvas().GetHandle();
  const TRect clip(0, 0, 20, 20);
  services.DrawElement(dc, button, bitmap->GetBounds(), &clip);
  EXPECT_NE(PixelAt(*bitmap, 10, 10), ColorToRGB(clFuchsia));
  EXPECT_EQ(PixelAt(*bitmap, 30, 10), ColorToRGB(clFuchsia));
  EXPECT_LT(services.ContentRect(dc, button, bitmap->GetBounds()).Width(), 40);

  EXPECT_EQ(services.ColorToRGB(clRed, &button), ColorToRGB(clRed));
  EXPECT_EQ(services.ColorToRGB(clBtnFace), static_cast<COLORREF>(clBtnFace));
  EXPECT_EQ(services.ColorToRGB(clBtnFace, &button), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace tamsenvue

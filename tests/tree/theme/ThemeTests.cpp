#include <gtest/gtest.h>

#include "framework/core/Scope.h"
#include "framework/graphics/ImageList.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tree/StringTree.h"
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

TEST(ThemeLibrary, WithoutItTreesPaintWithoutThemes) {
  FreeThemeServices();
  const TThemeLibraryLoader system = SetThemeLibraryLoader([] { return TModuleHandle(); });
  const TScopeExit restore([system] {
    FreeThemeServices();
    SetThemeLibraryLoader(system);
  });
  EXPECT_FALSE(InitThemeLibrary());
  EXPECT_EQ(ThemeApi().OpenThemeData, nullptr);
  EXPECT_FALSE(UseThemes());
  FreeThemeLibrary();

  TThemeServices& services = ThemeServices();
  EXPECT_FALSE(services.GetThemesEnabled());
  EXPECT_EQ(services.GetTheme(teButton), nullptr);
  const auto button = services.GetElementDetails(tbPushButtonNormal);
  const auto bitmap = FilledBitmap(20, 20, clFuchsia);
  services.DrawElement(bitmap->GetCanvas().GetHandle(), button, bitmap->GetBounds());
  services.DrawText(bitmap->GetCanvas().GetHandle(), button, L"Text", bitmap->GetBounds(), 0, 0);
  EXPECT_EQ(PixelAt(*bitmap, 10, 10), ColorToRGB(clFuchsia));
  EXPECT_FALSE(services.HasTransparentParts(button));
  EXPECT_EQ(services.ColorToRGB(clBtnFace, &button), ColorToRGB(clBtnFace));

  const TOwned<TForm> form = ShowTestForm();
  auto* tree = AddControl<TStringTree>(*form, {0, 0, 100, 50});
  tree->GetOptions().Set(toThemeAware);
  tree->SetRootNodeCount(1);
  EXPECT_FALSE(tree->HasState(tsUseThemes));
  EXPECT_NE(PixelAt(*CaptureWindow(*tree), 5, 5), ColorToRGB(clFuchsia));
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

// Whether any pixel of the area differs from the fill.
bool IsPainted(const TBitmap& bitmap, const TRect& area, TColor fill) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (PixelAt(bitmap, x, y) != ColorToRGB(fill)) {
        return true;
      }
    }
  }
  return false;
}

TEST(ThemeServices, DrawsTextEdgesIconsAndParentBackgrounds) {
  TThemeServices& services = ThemeServices();
  ASSERT_TRUE(services.GetThemesEnabled());
  const auto bitmap = FilledBitmap(60, 60, clFuchsia);
  const HDC dc = bitmap->GetCanvas().GetHandle();
  const auto button = services.GetElementDetails(tbPushButtonNormal);

  // Only the given length of the text is drawn, inside its rectangle.
  const std::wstring_view text = L"Wide text";
  services.DrawText(dc, button, text.substr(0, 1), {0, 0, 60, 20}, DT_LEFT | DT_SINGLELINE, 0);
  EXPECT_TRUE(IsPainted(*bitmap, {0, 0, 12, 20}, clFuchsia));
  EXPECT_FALSE(IsPainted(*bitmap, {20, 0, 60, 60}, clFuchsia));

  TRect content;
  services.DrawEdge(dc, button, {0, 20, 30, 40}, EDGE_RAISED, BF_RECT | BF_ADJUST, &content);
  EXPECT_TRUE(IsPainted(*bitmap, {0, 20, 30, 22}, clFuchsia));
  EXPECT_LT(content.Width(), 30);

  TImageList images(nullptr);
  images.SetWidth(8);
  images.SetHeight(8);
  images.AddMasked(*FilledBitmap(8, 8, clBlue), clFuchsia);
  services.DrawIcon(dc, button, {40, 40, 48, 48}, images.GetHandle(), 0);
  EXPECT_EQ(PixelAt(*bitmap, 44, 44), ColorToRGB(clBlue));

  // Only a partly transparent element lets the parent's background show, if asked so.
  const TOwned<TForm> form = ShowTestForm();
  form->SetColor(clLime);
  const HWND child = AddControl<TCustomControl>(*form, {10, 10, 30, 30})->GetHandle();
  const auto opaque = services.GetElementDetails(teEditTextNormal);
  ASSERT_FALSE(services.HasTransparentParts(opaque));
  ASSERT_TRUE(services.HasTransparentParts(button));
  for (const auto* details : {&opaque, &button}) {
    const auto behind = FilledBitmap(20, 20, clFuchsia);
    services.DrawParentBackground(child, behind->GetCanvas().GetHandle(), details, true);
    EXPECT_EQ(PixelAt(*behind, 5, 5), ColorToRGB(details == &button ? clLime : clFuchsia));
  }
}

}  // namespace
}  // namespace tamsenvue

#include "support/system/Themes.h"

namespace tamsenvue {

TOdcXPStyles& OdcXPStyles() {
  static TOdcXPStyles styles;
  return styles;
}

bool OdcXPThemesLoaded() {
  return OdcXPStyles().Module != nullptr;
}

void OdcLoadXPStyles() {
  TOdcXPStyles& styles = OdcXPStyles();
  styles.Module = LoadThemeLibrary();
  styles.Bind(styles.Module.get());
}

void OdcFreeXPStyles() {
  OdcXPStyles() = {};
}

HTHEME OdcOpenThemeData(HWND window, const wchar_t* classList) {
  const auto open = OdcXPStyles().OpenThemeData;
  return open != nullptr ? open(window, classList) : nullptr;
}

void OdcDrawThemeParentBackground(HWND window, HDC dc) {
  if (const auto draw = OdcXPStyles().DrawThemeParentBackground) {
    draw(window, dc, nullptr);
  }
}

TOdcTheme::~TOdcTheme() {
  if (const auto close = OdcXPStyles().CloseThemeData; close != nullptr && FHandle != nullptr) {
    close(FHandle);
  }
}

void TOdcTheme::DrawBackground(HDC dc, int part, int state, const TRect& bounds, const TRect* clip) const {
  if (const auto draw = OdcXPStyles().DrawThemeBackground; draw != nullptr && FHandle != nullptr) {
    draw(FHandle, dc, part, state, &bounds, clip);
  }
}

TRect TOdcTheme::GetContentRect(HDC dc, int part, int state, const TRect& bounds) const {
  const auto query = OdcXPStyles().GetThemeBackgroundContentRect;
  TRect content;
  const bool known =
      query != nullptr && FHandle != nullptr && SUCCEEDED(query(FHandle, dc, part, state, &bounds, &content));
  return known ? content : bounds;
}

std::optional<TSize> TOdcTheme::GetPartSize(int part, int state) const {
  const auto query = OdcXPStyles().GetThemePartSize;
  TSize size;
  const bool known = query != nullptr && FHandle != nullptr &&
                     SUCCEEDED(query(FHandle, nullptr, part, state, nullptr, TS_TRUE, &size));
  return known ? std::optional(size) : std::nullopt;
}

}  // namespace tamsenvue

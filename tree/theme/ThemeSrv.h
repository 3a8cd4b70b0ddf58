#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/core/Object.h"
#include "framework/graphics/Color.h"
#include "framework/system/WindowHook.h"
#include "tree/theme/Tmschema.h"
#include "tree/theme/UxTheme.h"

namespace tamsenvue {

class TWinControl;

// Paints with the visual styles, and follows their changes. Without the theme library nothing is drawn. GUI thread
// only.
class TThemeServices : public TObject {
  DECLARE_CLASS(TThemeServices, TObject);

 public:
  // Watches the window, which may be null, for theme changes.
  explicit TThemeServices(HWND window);
  ~TThemeServices() override;

  // Whether controls should paint themed.
  bool GetThemesEnabled() const { return FAvailable && FUseThemes && FControlsEnabled; }
  // Opened when first asked for; null while themes are not used.
  HTHEME GetTheme(TThemedElement element);
  // Finds out again whether themes are on.
  void UpdateThemes();
  void UnloadThemeData();

  template <class ThemedPart>
  static TThemedElementDetails GetElementDetails(ThemedPart value) {
    return ThemeDetails(ElementOf(value), Ord(value));
  }

  // With details, a system colour becomes the theme's; any other passes unchanged.
  COLORREF ColorToRGB(TColor color, const TThemedElementDetails* details = nullptr);
  TRect ContentRect(HDC dc, const TThemedElementDetails& details, const TRect& bounds);
  void DrawEdge(HDC dc, const TThemedElementDetails& details, const TRect& bounds, UINT edge, UINT flags,
                TRect* contentRect = nullptr);
  void DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& bounds, const TRect* clip = nullptr);
  void DrawIcon(HDC dc, const TThemedElementDetails& details, const TRect& bounds, HIMAGELIST images, int index);
  void DrawParentBackground(HWND window, HDC target, const TThemedElementDetails* details, bool onlyIfTransparent,
                            const TRect* bounds = nullptr);
  void DrawText(HDC dc, const TThemedElementDetails& details, std::wstring_view text, const TRect& bounds, DWORD flags,
                DWORD flags2);
  bool HasTransparentParts(const TThemedElementDetails& details);
  // Paints a control's client edge, if it has one; `eraseCorner` also fills the square between its scroll bars.
  void PaintBorder(TWinControl& control, bool eraseCorner);

  TNotifyEvent OnThemeChange;

 protected:
  virtual void DoOnThemeChange() { OnThemeChange(this); }

 private:
  void WindowProc(TMessage& message);

  HWND FWindow;
  bool FAvailable;
  bool FUseThemes = false;
  bool FControlsEnabled = false;
  std::array<HTHEME, kEnumCount<TThemedElement>> FThemeData{};
  std::optional<TWindowHook> FHook;
};

// The object that all trees share, made on first use.
TThemeServices& ThemeServices();
// Frees it and unloads the theme library, at shut-down.
void FreeThemeServices();

}  // namespace tamsenvue

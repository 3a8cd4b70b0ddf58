#include "tree/theme/ThemeSrv.h"

#include "framework/core/Numbers.h"
#include "framework/forms/Application.h"
#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

constexpr int kClientEdgeWidth = 2;

constinit std::unique_ptr<TThemeServices> sharedServices;

// Whether the copy of the common controls that the program's manifest chose is of version 6 or later. It is known by
// an export that came with that version, since the number that it reports is not to be relied on under Wine.
bool CommonControlsAreThemed() {
  return FindExport<FARPROC>(::GetModuleHandleW(L"comctl32.dll"), "HIMAGELIST_QueryInterface") != nullptr;
}

// Calls an entry point of the theme library; a missing one answers 0.
template <class Function, class... Args>
auto Call(Function function, Args... args) {
  return function != nullptr ? function(args...) : decltype(function(args...)){};
}

}  // namespace

TThemeServices::TThemeServices(HWND window) : FWindow(window), FAvailable(InitThemeLibrary()) {
  if (window != nullptr) {
    FHook.emplace(window, TWndMethod(this, &TThemeServices::WindowProc));
  }
  UpdateThemes();
}

TThemeServices::~TThemeServices() {
  FHook.reset();
  UnloadThemeData();
  FreeThemeLibrary();
}

HTHEME TThemeServices::GetTheme(TThemedElement element) {
  HTHEME& theme = FThemeData.at(Ord(element));
  if (FUseThemes && theme == nullptr) {
    theme = Call(ThemeApi().OpenThemeData, FWindow, ThemeClassName(element));
  }
  return FUseThemes ? theme : nullptr;
}

void TThemeServices::UpdateThemes() {
  if (FUseThemes) {
    UnloadThemeData();
  }
  FUseThemes = UseThemes() && CommonControlsAreThemed();
  FControlsEnabled = FUseThemes && (Call(ThemeApi().GetThemeAppProperties) & STAP_ALLOW_CONTROLS) != 0;
}

void TThemeServices::UnloadThemeData() {
  if (FWindow != nullptr && !::IsWindow(FWindow)) {
    return;
  }
  for (HTHEME& theme : FThemeData) {
    if (theme != nullptr) {
      Call(ThemeApi().CloseThemeData, std::exchange(theme, nullptr));
    }
  }
}

void TThemeServices::WindowProc(TMessage& message) {
  const HWND window = FWindow;
  if (message.Msg == WM_THEMECHANGED) {
    UpdateThemes();
    DoOnThemeChange();
  }
  TWindowHook::CallPrevious(window, message);
}

COLORREF TThemeServices::ColorToRGB(TColor color, const TThemedElementDetails* details) {
  const auto value = static_cast<std::uint32_t>(color);
  if ((value & kSystemColorFlag) == 0 || details == nullptr) {
    return value;
  }
  const auto index = static_cast<int>(value & ~kSystemColorFlag);
  const auto getColor = ThemeApi().GetThemeSysColor;
  return getColor != nullptr ? getColor(GetTheme(details->Element), index) : ::GetSysColor(index);
}

TRect TThemeServices::ContentRect(HDC dc, const TThemedElementDetails& details, const TRect& bounds) {
  TRect content = bounds;
  Call(ThemeApi().GetThemeBackgroundContentRect, GetTheme(details.Element), dc, details.Part, details.State, &bounds,
       &content);
  return content;
}

void TThemeServices::DrawEdge(HDC dc, const TThemedElementDetails& details, const TRect& bounds, UINT edge, UINT flags,
                              TRect* contentRect) {
  Call(ThemeApi().DrawThemeEdge, GetTheme(details.Element), dc, details.Part, details.State, &bounds, edge, flags,
       contentRect);
}

void TThemeServices::DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& bounds, const TRect* clip) {
  Call(ThemeApi().DrawThemeBackground, GetTheme(details.Element), dc, details.Part, details.State, &bounds, clip);
}

void TThemeServices::DrawIcon(HDC dc, const TThemedElementDetails& details, const TRect& bounds, HIMAGELIST images,
                              int index) {
  Call(ThemeApi().DrawThemeIcon, GetTheme(details.Element), dc, details.Part, details.State, &bounds, images, index);
}

void TThemeServices::DrawParentBackground(HWND window, HDC target, const TThemedElementDetails* details,
                                          bool onlyIfTransparent, const TRect* bounds) {
  if (!onlyIfTransparent || details == nullptr || HasTransparentParts(*details)) {
    Call(ThemeApi().DrawThemeParentBackground, window, target, const_cast<TRect*>(bounds));
  }
}

void TThemeServices::DrawText(HDC dc, const TThemedElementDetails& details, std::wstring_view text, const TRect& bounds,
                              DWORD flags, DWORD flags2) {
  Call(ThemeApi().DrawThemeText, GetTheme(details.Element), dc, details.Part, details.State, text.data(), CountOf(text),
       flags, flags2, &bounds);
}

bool TThemeServices::HasTransparentParts(const TThemedElementDetails& details) {
  return Call(ThemeApi().IsThemeBackgroundPartiallyTransparent, GetTheme(details.Element), details.Part,
              details.State) != FALSE;
}

void TThemeServices::PaintBorder(TWinControl& control, bool eraseCorner) {
  const HWND window = control.GetHandle();
  if ((::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) == 0) {
    return;
  }
  TRect bounds;
  ::GetWindowRect(window, &bounds);
  bounds = {TPoint(), bounds.Size()};
  const TRect inside = bounds.Inflated(-kClientEdgeWidth, -kClientEdgeWidth);
  const TWindowDC dc = TWindowDC::Whole(window);

  constexpr LONG kBothBars = WS_HSCROLL | WS_VSCROLL;
  if (eraseCorner && (::GetWindowLongW(window, GWL_STYLE) & kBothBars) == kBothBars) {
    const TRect corner(inside.right - ::GetSystemMetrics(SM_CXVSCROLL),
                       inside.bottom - ::GetSystemMetrics(SM_CYHSCROLL), inside.right, inside.bottom);
    ::FillRect(dc.get(), &corner, ::GetSysColorBrush(COLOR_BTNFACE));
  }
  ::ExcludeClipRect(dc.get(), inside.left, inside.top, inside.right, inside.bottom);
  DrawElement(dc.get(), GetElementDetails(teEditTextNormal), bounds);
}

TThemeServices& ThemeServices() {
  if (!sharedServices) {
    sharedServices = std::make_unique<TThemeServices>(Application().GetHandle());
  }
  return *sharedServices;
}

void FreeThemeServices() {
  sharedServices.reset();
  FinalizeThemeLibrary();
}

}  // namespace tamsenvue

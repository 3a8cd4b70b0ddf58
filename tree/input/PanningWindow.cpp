#include "tree/input/PanningWindow.h"

#include <algorithm>

#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

constexpr const wchar_t* kClassName = L"TreePanningWindow";
constexpr int kWindowSize = 32;

void RegisterWindowClass() {
  WNDCLASSW known{};
  if (::GetClassInfoW(ModuleInstance(), kClassName, &known) &&
      (known.lpfnWndProc == ::DefWindowProcW || !::UnregisterClassW(kClassName, ModuleInstance()))) {
    return;
  }
  const WNDCLASSW windowClass{
      .lpfnWndProc = ::DefWindowProcW, .hInstance = ModuleInstance(), .lpszClassName = kClassName};
  Win32Check(::RegisterClassW(&windowClass));
}

TRegionHandle CreateOpaqueRegion(TBitmap& image) {
  Assert(image.GetWidth() > 0 && image.GetHeight() > 0, "Invalid wheel panning image.");
  const auto isTransparent = [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == ColorToRGB(clFuchsia); };
  TRegionHandle region(GdiCheck(::CreateRectRgn(0, 0, 0, 0)));
  for (int y = 0; y < image.GetHeight(); ++y) {
    const std::span<const std::uint32_t> row = image.GetPixelRow(y);
    for (auto end = row.begin(); end != row.end();) {
      const auto start = std::find_if_not(end, row.end(), isTransparent);
      end = std::find_if(start, row.end(), isTransparent);
      const TRegionHandle run(GdiCheck(
          ::CreateRectRgn(static_cast<int>(start - row.begin()), y, static_cast<int>(end - row.begin()), y + 1)));
      ::CombineRgn(region.get(), region.get(), run.get(), RGN_OR);
    }
  }
  return region;
}

}  // namespace

TPanningWindow::TPanningWindow(HWND owner, TPoint screenCenter, const wchar_t* imageName, TWndMethod method) {
  FImage.LoadFromResource(ModuleInstance(), imageName);
  TRegionHandle shape = CreateOpaqueRegion(FImage);
  RegisterWindowClass();
  FWindow.reset(Win32Check(::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, nullptr, WS_POPUP,
                                             screenCenter.x - kWindowSize / 2, screenCenter.y - kWindowSize / 2,
                                             kWindowSize, kWindowSize, owner, nullptr, ModuleInstance(), nullptr)));
  // The system takes the region over.
  ::SetWindowRgn(FWindow.get(), shape.release(), FALSE);
  FHook.emplace(FWindow.get(), std::move(method));
}

void TPanningWindow::Show() {
  ::ShowWindow(FWindow.get(), SW_SHOWNOACTIVATE);
}

void TPanningWindow::HandleMessage(TMessage& message) {
  if (message.Msg != WM_PAINT) {
    TWindowHook::CallPrevious(FWindow.get(), message);
    return;
  }
  const TPaintDC paint(FWindow.get());
  ::BitBlt(paint.get(), 0, 0, FImage.GetWidth(), FImage.GetHeight(), FImage.GetCanvas().GetHandle(), 0, 0, SRCCOPY);
  message.Result = 0;
}

}  // namespace tamsenvue

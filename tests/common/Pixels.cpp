#include "tests/common/Pixels.h"

#include "framework/controls/CustomControl.h"
#include "framework/forms/Application.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {

std::unique_ptr<TBitmap> FilledBitmap(int width, int height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>(width, height, pf32bit);
  const TBrushGuard brush(bitmap->GetCanvas());
  bitmap->GetCanvas().GetBrush().SetColor(color);
  bitmap->GetCanvas().FillRect(bitmap->GetBounds());
  return bitmap;
}

std::unique_ptr<TBitmap> CaptureWindow(TWinControl& control) {
  Application().ProcessMessages();
  TRect bounds;
  ::GetWindowRect(control.GetHandle(), &bounds);
  // Through the top-level window, whose DC is clipped by none of the children.
  HWND top = ::GetAncestor(control.GetHandle(), GA_ROOT);
  TRect topBounds;
  ::GetWindowRect(top, &topBounds);
  const TWindowDC dc(top, ::GetDCEx(top, nullptr, DCX_WINDOW | DCX_CACHE));
  TCanvas canvas(dc.get());
  auto bitmap = std::make_unique<TBitmap>(bounds.Width(), bounds.Height(), pf32bit);
  bitmap->GetCanvas().CopyRect(bitmap->GetBounds(), canvas, bounds.Moved(-topBounds.TopLeft()));
  return bitmap;
}

COLORREF PixelAt(const TBitmap& bitmap, int x, int y) {
  return ::GetPixel(bitmap.GetCanvas().GetHandle(), x, y);
}

std::vector<std::string> PixelMap(const TBitmap& bitmap, const TRect& area,
                                  std::initializer_list<std::pair<char, TColor>> legend) {
  std::vector<std::string> rows;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string& row = rows.emplace_back();
    for (int x = area.left; x < area.right; ++x) {
      const auto* entry =
          std::ranges::find(legend, PixelAt(bitmap, x, y), [](auto known) { return ColorToRGB(known.second); });
      row += entry != legend.end() ? entry->first : '?';
    }
  }
  return rows;
}

int CountGdiObjects() {
  TControlCanvas::ReleaseBorrowed(nullptr);
  int count = 0;
  for (UINT_PTR handle = 1; handle <= UINT16_MAX; ++handle) {
    count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace tamsenvue

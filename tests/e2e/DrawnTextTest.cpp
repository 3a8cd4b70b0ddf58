#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "framework/core/Handle.h"
#include "framework/graphics/Guards.h"
#include "tests/e2e/Viewer.h"

namespace tamsenvue {
namespace {

// Where a text is dark: one flag a pixel, a row after another.
struct TInk {
  int Width = 0, Height = 0;
  std::vector<bool> Dark;

  bool At(int x, int y) const { return Dark[(static_cast<std::size_t>(y) * Width) + x]; }
};

// Text is dark on a light ground; the light grid behind the rows and the soft edges of glyphs are not.
constexpr int kDarkBelow = 160;
// Of the dark pixels of a text, how many may differ where it is found, in parts of a hundred.
constexpr int kMismatchPercent = 5;
// A character that no font of the desktop has: it is drawn as the missing glyph.
constexpr wchar_t kMissing = L'\uFFFF';

// The pixels of a 32-bit top-down DIB section.
TInk InkOf(std::span<const RGBQUAD> pixels, int width, int height) {
  TInk ink{width, height};
  ink.Dark.reserve(pixels.size());
  for (const RGBQUAD& pixel : pixels) {
    const int luminance = (pixel.rgbRed * 299 + pixel.rgbGreen * 587 + pixel.rgbBlue * 114) / 1000;
    ink.Dark.push_back(luminance < kDarkBelow);
  }
  return ink;
}

// A DIB section selected into a memory DC, and its pixels.
struct TDrawing {
  // The DC goes first, and lets go of the bitmap.
  TBitmapHandle Bitmap;
  TMemoryDC DC{::CreateCompatibleDC(nullptr)};
  std::span<const RGBQUAD> Pixels;
  int Width, Height;

  TDrawing(int width, int height) : Width(width), Height(height) {
    BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    Bitmap.reset(GdiCheck(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
    ::SelectObject(DC.get(), Bitmap.get());
    Pixels = {static_cast<const RGBQUAD*>(bits), static_cast<std::size_t>(width * height)};
  }

  TInk Ink() const {
    ::GdiFlush();
    return InkOf(Pixels, Width, Height);
  }
};

struct TFace {
  const wchar_t* Name;
  int Height, Weight;
};

// `text` in navy on white, as the viewer draws its captions and rows.
TInk InkOfText(const TFace& face, const WideString& text) {
  const TFontHandle font(::CreateFontW(face.Height, 0, 0, 0, face.Weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                       face.Name));
  const TMemoryDC measure(::CreateCompatibleDC(nullptr));
  ::SelectObject(measure.get(), font.get());
  SIZE size{};
  ::GetTextExtentPoint32W(measure.get(), text.c_str(), static_cast<int>(text.size()), &size);
  TDrawing drawing(size.cx, size.cy);
  ::SelectObject(drawing.DC.get(), font.get());
  RECT all{0, 0, size.cx, size.cy};
  ::FillRect(drawing.DC.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SetTextColor(drawing.DC.get(), RGB(0, 0, 128));
  ::SetBkMode(drawing.DC.get(), TRANSPARENT);
  ::TextOutW(drawing.DC.get(), 0, 0, text.c_str(), static_cast<int>(text.size()));
  return drawing.Ink();
}

// What the screen shows of `area`, in the window's coordinates.
TInk InkOnScreen(HWND window, const TRect& area) {
  TRect bounds;
  ::GetWindowRect(window, &bounds);
  TDrawing drawing(area.Width(), area.Height());
  const TWindowDC screen;
  ::BitBlt(drawing.DC.get(), 0, 0, area.Width(), area.Height(), screen.get(), bounds.left + area.left,
           bounds.top + area.top, SRCCOPY);
  return drawing.Ink();
}

int CountDark(const TInk& ink) {
  return static_cast<int>(std::ranges::count(ink.Dark, true));
}

// Whether `text` lies anywhere in `area`, up to a few pixels of its dark ones.
bool Contains(const TInk& area, const TInk& text) {
  const int allowed = CountDark(text) * kMismatchPercent / 100;
  for (int top = 0; top + text.Height <= area.Height; ++top) {
    for (int left = 0; left + text.Width <= area.Width; ++left) {
      int mismatches = 0;
      for (int y = 0; y < text.Height && mismatches <= allowed; ++y) {
        for (int x = 0; x < text.Width && mismatches <= allowed; ++x) {
          mismatches += area.At(left + x, top + y) != text.At(x, y) ? 1 : 0;
        }
      }
      if (mismatches <= allowed) {
        return true;
      }
    }
  }
  return false;
}

// The text with each character beyond the first 128 drawn as the missing glyph.
WideString AsMissing(WideString text) {
  std::ranges::replace_if(
      text, [](wchar_t c) { return c >= 0x80; }, kMissing);
  return text;
}

// The desktop falls back to a font with Hangul whatever the code page, as Windows does, and so the glyphs drawn are
// no empty boxes.
TEST(DrawnText, ShowsHangulGlyphsUnderAnyCodePage) {
  const TViewer viewer;
  viewer.AwaitInputIdle();
  // Below the title bar: the list's header and its first row, the status row that the viewer adds at its start.
  const TRect headerAndFirstRow(0, 30, 640, 90);
  const struct {
    WideString Text;
    TFace Face;
  } texts[] = {
      {L"Trace \uC815\uBCF4", {L"Verdana", -13, FW_BOLD}},
      {L"Trace 1.0\uBAA8\uB4DC", {L"Verdana", -11, FW_NORMAL}},
  };
  for (const auto& [text, face] : texts) {
    SCOPED_TRACE(ToUtf8(text));
    const TInk expected = InkOfText(face, text);
    const TInk missing = InkOfText(face, AsMissing(text));
    Await("the text", [&] { return Contains(InkOnScreen(viewer.GetWindow(), headerAndFirstRow), expected); });
    EXPECT_FALSE(Contains(InkOnScreen(viewer.GetWindow(), headerAndFirstRow), missing)) << "drawn as empty boxes";
  }
}

}  // namespace
}  // namespace tamsenvue

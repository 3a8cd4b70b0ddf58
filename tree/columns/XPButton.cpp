#include "tree/columns/XPButton.h"

#include <array>
#include <initializer_list>

#include "framework/graphics/Guards.h"
#include "tree/paint/SharedImages.h"

namespace tamsenvue {
namespace {

constexpr COLORREF kNormalFace = 0xDBEAEB;
constexpr COLORREF kHoverFace = 0xF3F8FA;
constexpr COLORREF kDownFace = 0xD8DFDE;
constexpr COLORREF kSplitterShadow = 0xB2C5C7;
constexpr COLORREF kSplitterLight = 0xFFFFFF;
// From the face down to the last row.
constexpr std::array<COLORREF, 3> kBottomShades{0xCFDEE0, 0xC3D2D5, 0xB8C7CB};
constexpr COLORREF kDownOutline = 0x97A5A5;
constexpr COLORREF kDownOuterShadow = 0xB8C2C1;
constexpr COLORREF kDownInnerShadow = 0xC9D1D0;

constexpr int kSplitterTopGap = 3;
constexpr int kSplitterBottomGap = 5;
constexpr int kPieceWidth = 16;
constexpr int kUnderlineHeight = 3;

void DrawLines(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
  const TPenHandle pen(GdiCheck(::CreatePen(PS_SOLID, 1, color)));
  const TSelectGuard selected(dc, pen.get());
  ::Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void DrawRestingEdges(HDC dc, const TRect& r, bool drawSplitter) {
  if (drawSplitter) {
    const int top = r.top + kSplitterTopGap;
    const int bottom = r.bottom - kSplitterBottomGap;
    DrawLines(dc, kSplitterShadow, {{r.right - 2, top}, {r.right - 2, bottom}});
    DrawLines(dc, kSplitterLight, {{r.right - 1, top}, {r.right - 1, bottom}});
  }
  int y = r.bottom - static_cast<int>(kBottomShades.size());
  for (const COLORREF shade : kBottomShades) {
    DrawLines(dc, shade, {{r.left, y}, {r.right, y}});
    ++y;
  }
}

void DrawHoverUnderline(HDC dc, const TRect& r) {
  const auto drawPiece = [&](int image, int x, int width) {
    ::ImageList_DrawEx(SharedImages().GetUtilityImages().GetHandle(), image, dc, x, r.bottom - kUnderlineHeight, width,
                       kUnderlineHeight, CLR_NONE, CLR_NONE, ILD_NORMAL);
  };
  if (r.Width() <= 2 * kPieceWidth) {
    drawPiece(kHoverLineRightImage, r.right - kPieceWidth, kPieceWidth);
    drawPiece(kHoverLineLeftImage, r.left, r.Width() / 2);
    return;
  }
  drawPiece(kHoverLineLeftImage, r.left, kPieceWidth);
  for (int x = r.left + kPieceWidth; x + kPieceWidth < r.right; x += kPieceWidth) {
    drawPiece(kHoverLineMiddleImage, x, kPieceWidth);
  }
  drawPiece(kHoverLineRightImage, r.right - kPieceWidth, kPieceWidth);
}

void DrawPressedEdges(HDC dc, const TRect& r) {
  const int right = r.right - 1;
  DrawLines(dc, kDownOutline, {{r.left, r.top}, {r.left, r.bottom - 1}, {right, r.bottom - 1}, {right, r.top - 1}});
  DrawLines(dc, kDownOuterShadow, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top}, {right, r.top}});
  DrawLines(dc, kDownInnerShadow, {{r.left + 2, r.bottom - 2}, {r.left + 2, r.top + 1}, {right, r.top + 1}});
}

void Fill(HDC dc, const TRect& bounds, COLORREF color) {
  const TBrushHandle brush(GdiCheck(::CreateSolidBrush(color)));
  ::FillRect(dc, &bounds, brush.get());
}

}  // namespace

void DrawXPButton(HDC dc, const TRect& bounds, bool drawSplitter, bool down, bool hover) {
  if (down) {
    Fill(dc, bounds, kDownFace);
    DrawPressedEdges(dc, bounds);
  } else if (hover) {
    Fill(dc, bounds, kHoverFace);
    DrawHoverUnderline(dc, bounds);
  } else {
    Fill(dc, bounds, kNormalFace);
    DrawRestingEdges(dc, bounds, drawSplitter);
  }
}

}  // namespace tamsenvue

#include "support/regions/ShapeFrames.h"

#include <functional>
#include <utility>

#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

// Draws some of a shape's outline for a rectangle, with the pen as it is.
using TStroke = std::function<void(const TRect&)>;

struct TOutline {
  TStroke Light;
  TStroke Shadow;
  TStroke Single;
  // The second line of the psb styles, where that is not the shadow again.
  TStroke Inner = nullptr;
  // How far each side moves in for the second pass of the single and of the psb styles.
  TRect SingleInsets{1, 1, 1, 1};
  int InnerInset = 1;
};

// The look with the colours that its lit and its dark side get.
TOdcFrameLook AsLit(TOdcFrameLook look) {
  if (look.Style == rbLowered || look.Style == rbSingleLowered || look.Style == rbLoweredpsb) {
    std::swap(look.Light, look.Shadow);
  }
  return look;
}

void DrawFrame(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& givenLook, const TOutline& outline) {
  const TOdcFrameLook look = AsLit(givenLook);
  const auto draw = [&canvas](const TStroke& stroke, const TRect& area, TColor color) {
    canvas.GetPen().SetColor(color);
    stroke(area);
  };
  switch (look.Style) {
    case rbNone:
      return;
    case rbSingle:
      return draw(outline.Single, bounds, look.Single);
    case rbRaised:
    case rbLowered:
      draw(outline.Light, bounds, look.Light);
      return draw(outline.Shadow, bounds, look.Shadow);
    case rbSingleRaised:
    case rbSingleLowered: {
      const TRect& insets = outline.SingleInsets;
      const TRect inner(bounds.left + insets.left, bounds.top + insets.top, bounds.right - insets.right,
                        bounds.bottom - insets.bottom);
      draw(outline.Single, bounds, look.Single);
      draw(outline.Light, inner, look.Light);
      return draw(outline.Shadow, inner, look.Shadow);
    }
    case rbRaisedpsb:
    case rbLoweredpsb:
      draw(outline.Light, bounds, look.Light);
      draw(outline.Shadow, bounds, look.Single);
      return draw(outline.Inner ? outline.Inner : outline.Shadow,
                  bounds.Inflated(-outline.InnerInset, -outline.InnerInset), look.Shadow);
  }
}

// Strokes along the vertices that a function gives for a rectangle.
template <std::size_t Count>
struct TPolygonStrokes {
  // Edge n runs from vertex n to the next.
  TStroke Edges(std::vector<std::size_t> edges) const {
    return [*this, edges = std::move(edges)](const TRect& bounds) {
      const std::array<TPoint, Count> points = Vertices(bounds);
      for (const std::size_t edge : edges) {
        Canvas.Polyline(std::array{points[edge], points[(edge + 1) % Count]});
      }
    };
  }

  TStroke Closed() const {
    return [*this](const TRect& bounds) { Canvas.Polygon(Vertices(bounds)); };
  }

  TCanvas& Canvas;
  std::array<TPoint, Count> (*Vertices)(const TRect&);
};

std::array<TPoint, 4> RectVertices(const TRect& r) {
  return {{{r.right, r.top}, r.TopLeft(), {r.left, r.bottom}, r.BottomRight()}};
}

// The ellipse in a box that follows from the rectangle, parted by the rays towards two corners of the latter.
TOutline EllipseOutline(TCanvas& canvas, TRect (*box)(const TRect&)) {
  return {.Light =
              [&canvas, box](const TRect& r) {
                canvas.Arc(box(r), {r.right, r.top}, {r.left, r.bottom});
              },
          .Shadow =
              [&canvas, box](const TRect& r) {
                canvas.Arc(box(r), {r.left, r.bottom}, {r.right, r.top});
              },
          .Single = [&canvas, box](const TRect& r) { canvas.Ellipse(box(r)); }};
}

enum class TShieldArc { LeftNotch, RightNotch, RoundLeft, RoundRight, RoundWhole, SharpLeft, SharpRight };

void DrawShieldArc(TCanvas& canvas, const TOdcShieldGeometry& shield, TShieldArc arc) {
  switch (arc) {
    case TShieldArc::LeftNotch:
      return canvas.Arc(shield.LeftNotch, shield.LeftShoulder, shield.Top);
    case TShieldArc::RightNotch:
      return canvas.Arc(shield.RightNotch, shield.Top, shield.RightShoulder);
    case TShieldArc::RoundLeft:
      return canvas.Arc(shield.RoundBody, shield.LeftShoulder, shield.Bottom);
    case TShieldArc::RoundRight:
      return canvas.Arc(shield.RoundBody, shield.Bottom, shield.RightShoulder);
    case TShieldArc::RoundWhole:
      return canvas.Arc(shield.RoundBody, shield.LeftShoulder, shield.RightShoulder);
    case TShieldArc::SharpLeft:
      return canvas.Arc(shield.LeftFlank, shield.LeftShoulder, shield.Bottom);
    case TShieldArc::SharpRight:
      // Runs on past the right shoulder, outside the shape.
      return canvas.Arc(shield.RightFlank, shield.Bottom, shield.LeftShoulder);
  }
}

TStroke ShieldArcs(TCanvas& canvas, std::vector<TShieldArc> arcs) {
  return [&canvas, arcs = std::move(arcs)](const TRect& bounds) {
    for (const TShieldArc arc : arcs) {
      DrawShieldArc(canvas, TOdcShieldGeometry(bounds), arc);
    }
  };
}

void DrawRoundRectShadow(TCanvas& canvas, const TRect& r, TSize rounding) {
  constexpr int kShadowWidth = 4;
  // The straight parts of the sides, and the top left corners of the corner ellipses.
  const TRect straight = r.Inflated(-rounding.cx / 2, -rounding.cy / 2);
  const TPoint last(r.right - rounding.cx, r.bottom - rounding.cy);
  canvas.GetPen().SetWidth(kShadowWidth);
  canvas.Arc({{r.left, last.y}, rounding}, {r.left, r.bottom}, {straight.left, r.bottom});
  canvas.Polyline(std::to_array<TPoint>({{straight.left, r.bottom}, {straight.right, r.bottom}}));
  canvas.Arc({last, rounding}, {straight.right, r.bottom}, {r.right, straight.bottom});
  canvas.Polyline(std::to_array<TPoint>({{r.right, straight.bottom}, {r.right, straight.top}}));
  canvas.Arc({{last.x, r.top}, rounding}, {r.right, straight.top}, {r.right, r.top});
}

void ExcludeNoseOpening(TCanvas& canvas, const TOdcNoseGeometry& nose, int margin) {
  const TPoint from = nose.NearBase - TPoint(margin, margin);
  const TPoint to = nose.FarBase + TPoint(margin, margin);
  ::ExcludeClipRect(canvas.GetHandle(), std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                    std::max(from.y, to.y));
}

// Returns the body.
TRect FrameTrail(TCanvas& canvas, const TOdcBubbleGeometry& trail, const TOdcFrameLook& look) {
  for (const TRect& bubble : trail.Bubbles) {
    OdcFrameEllipticRgn(canvas, bubble, look);
    ::ExcludeClipRect(canvas.GetHandle(), bubble.left, bubble.top, bubble.right, bubble.bottom);
  }
  return trail.Body;
}

}  // namespace

void OdcFrameRectRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  const TPolygonStrokes<4> rect{canvas, RectVertices};
  DrawFrame(canvas, bounds, look, {rect.Edges({0, 1}), rect.Edges({2, 3}), rect.Edges({0, 1, 2, 3})});
}

void OdcFrameDiamondRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  const TPolygonStrokes<4> diamond{canvas, OdcDiamondVertices};
  DrawFrame(canvas, bounds, look,
            {diamond.Edges({3, 0}), diamond.Edges({1, 2}), diamond.Closed(), diamond.Edges({2, 3})});
}

void OdcFrameStarRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  const TPolygonStrokes<10> star{canvas, OdcStarVertices};
  DrawFrame(canvas, bounds, look,
            {.Light = star.Edges({1, 3, 6, 8, 9}),
             .Shadow = star.Edges({0, 2, 4, 5, 7}),
             .Single = star.Closed(),
             .SingleInsets = {2, 2, 2, 2},
             .InnerInset = 3});
}

void OdcFrameOctagonRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  const TPolygonStrokes<8> octagon{canvas, OdcOctagonVertices};
  DrawFrame(canvas, bounds, look, {octagon.Edges({7, 0, 1, 2}), octagon.Edges({3, 4, 5, 6}), octagon.Closed()});
}

void OdcFrameCombRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  const TPolygonStrokes<6> comb{canvas, OdcCombVertices};
  DrawFrame(canvas, bounds, look, {comb.Edges({5, 0, 1}), comb.Edges({2, 3, 4}), comb.Closed()});
}

void OdcFrameEllipticRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  DrawFrame(canvas, bounds, look, EllipseOutline(canvas, [](const TRect& same) { return same; }));
}

void OdcFrameHalfRoundRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  DrawFrame(canvas, bounds, look, EllipseOutline(canvas, OdcHalfRoundBox));
}

void OdcFrameRoundShieldRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  using enum TShieldArc;
  DrawFrame(canvas, bounds, look,
            {.Light = ShieldArcs(canvas, {LeftNotch, RightNotch}),
             .Shadow = ShieldArcs(canvas, {RoundLeft, RoundRight}),
             .Single = ShieldArcs(canvas, {LeftNotch, RightNotch, RoundWhole}),
             .Inner = ShieldArcs(canvas, {RightNotch, RoundRight})});
}

void OdcFrameSharpShieldRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look) {
  using enum TShieldArc;
  DrawFrame(canvas, bounds, look,
            {.Light = ShieldArcs(canvas, {LeftNotch, RightNotch}),
             .Shadow = ShieldArcs(canvas, {SharpLeft, SharpRight}),
             .Single = ShieldArcs(canvas, {SharpRight, SharpLeft, LeftNotch, RightNotch}),
             .Inner = ShieldArcs(canvas, {SharpRight, RightNotch})});
}

void OdcFrameRoundRectRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look, TSize rounding) {
  const TStroke whole = [&](const TRect& r) { canvas.RoundRect(r, rounding.cx, rounding.cy); };
  const TStroke shadow = [&](const TRect& r) { DrawRoundRectShadow(canvas, r, rounding); };
  canvas.GetPen().SetStyle(psSolid);
  DrawFrame(canvas, bounds, look, {.Light = whole, .Shadow = shadow, .Single = whole, .SingleInsets = {1, 1, 3, 3}});
}

void OdcFramePolygonRgn(TCanvas& canvas, std::span<const TPoint> points, const TOdcFrameLook& look) {
  if (points.empty() || look.Style == rbNone) {
    return;
  }
  const TColor light = look.Style == rbSingle ? look.Single : AsLit(look).Light;
  const TColor shadow = look.Style == rbSingle ? look.Single : AsLit(look).Shadow;
  canvas.GetPen().SetColor(light);
  for (std::size_t next = 1; next < points.size(); ++next) {
    const TPoint step = points[next] - points[next - 1];
    if (step != TPoint()) {
      canvas.GetPen().SetColor((step.x != 0 ? step.x > 0 : step.y < 0) ? light : shadow);
    }
    canvas.Polyline(points.subspan(next - 1, 2));
  }
  // The closing side keeps the last colour.
  canvas.Polyline(std::array{points.back(), points.front()});
}

void OdcFrameNoseRectRgn(TCanvas& canvas, const TRect& bounds, int noseSize, TOdcExtPos position,
                         const TOdcFrameLook& look) {
  constexpr int kOpeningMargin = 2;
  const TOdcNoseGeometry nose(bounds, noseSize, position, TOdcNoseGeometry::kPlainOffset);
  const TClipGuard clip(canvas.GetHandle());
  ExcludeNoseOpening(canvas, nose, kOpeningMargin);
  OdcFrameRectRgn(canvas, nose.Body, look);
}

void OdcFrameRoundNoseRectRgn(TCanvas& canvas, const TRect& bounds, int noseSize, TOdcExtPos position, TSize rounding,
                              const TOdcFrameLook& look) {
  constexpr int kOpeningMargin = 4;
  const TOdcNoseGeometry nose(bounds, noseSize, position, rounding);
  const TClipGuard clip(canvas.GetHandle());
  ExcludeNoseOpening(canvas, nose, kOpeningMargin);
  OdcFrameRoundRectRgn(canvas, nose.Body, look, rounding);
}

void OdcFrameThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                            const TOdcFrameLook& look) {
  OdcFrameRectRgn(canvas, FrameTrail(canvas, {bounds, size, count, position}, look), look);
}

void OdcFrameRoundThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                                 TSize rounding, const TOdcFrameLook& look) {
  OdcFrameRoundRectRgn(canvas, FrameTrail(canvas, {bounds, size, count, position}, look), look, rounding);
}

void OdcFrameEllipticThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                                    const TOdcFrameLook& look) {
  OdcFrameEllipticRgn(canvas, FrameTrail(canvas, {bounds, size, count, position}, look), look);
}

}  // namespace tamsenvue

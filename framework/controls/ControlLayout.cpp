#include "framework/controls/ControlLayout.h"

#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

// Controls on one edge keep their order from that edge inward.
int DistanceFromEdge(const TControl& control) {
  const TRect bounds = control.GetBoundsRect();
  switch (control.GetAlign()) {
    case alTop:
      return bounds.top;
    case alBottom:
      return -bounds.bottom;
    case alLeft:
      return bounds.left;
    case alRight:
      return -bounds.right;
    default:
      return 0;
  }
}

void FollowAnchors(LONG& low, LONG& high, bool lowAnchored, bool highAnchored, int growth) {
  const int free = lowAnchored || highAnchored ? 0 : growth / 2;
  low += highAnchored && !lowAnchored ? growth : free;
  high += highAnchored ? growth : free;
}

}  // namespace

void TControlLayout::Arrange(std::span<TControl* const> controls, TControl* first, TRect& area, TSize anchorSize) {
  std::vector<TControl*> ordered(controls.begin(), controls.end());
  const std::vector<TLifeGuard> guards(ordered.begin(), ordered.end());
  std::ranges::stable_sort(ordered, {}, [first](const TControl* control) {
    return std::tuple(control->GetAlign(), DistanceFromEdge(*control), control != first);
  });
  for (TControl* control : ordered) {
    if (control->GetAlign() == alNone) {
      Anchor(*control, anchorSize);
    } else if (control->GetVisible()) {
      Align(*control, area);
    }
  }
}

void TControlLayout::Place(TControl& control, const TRect& bounds) {
  if (bounds != control.GetBoundsRect() && !control.IsDestroying()) {
    const TScopedValue placing(control.FPlacedByParent, true);
    control.SetBoundsRect(bounds);
  }
}

// The control may refuse the size, so the room that it takes is read back.
void TControlLayout::Align(TControl& control, TRect& area) {
  switch (control.GetAlign()) {
    case alTop:
      Place(control, {area.left, area.top, area.right, area.top + control.GetHeight()});
      area.top += control.GetHeight();
      break;
    case alBottom:
      Place(control, {area.left, area.bottom - control.GetHeight(), area.right, area.bottom});
      area.bottom -= control.GetHeight();
      break;
    case alLeft:
      Place(control, {area.left, area.top, area.left + control.GetWidth(), area.bottom});
      area.left += control.GetWidth();
      break;
    case alRight:
      Place(control, {area.right - control.GetWidth(), area.top, area.right, area.bottom});
      area.right -= control.GetWidth();
      break;
    default:
      Place(control, area);
  }
}

void TControlLayout::Anchor(TControl& control, TSize anchorSize) {
  const TAnchors anchors = control.GetAnchors();
  if (anchors != TAnchors{akLeft, akTop}) {
    TRect bounds = control.FAnchorBounds;
    FollowAnchors(bounds.left, bounds.right, anchors.Has(akLeft), anchors.Has(akRight),
                  anchorSize.cx - control.FAnchorParentSize.cx);
    FollowAnchors(bounds.top, bounds.bottom, anchors.Has(akTop), anchors.Has(akBottom),
                  anchorSize.cy - control.FAnchorParentSize.cy);
    Place(control, bounds);
  }
}

}  // namespace tamsenvue

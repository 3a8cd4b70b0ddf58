#include "support/regions/ShapeRegions.h"

#include <cstring>

#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

void Combine(const TRegionHandle& region, const TRegionHandle& other, int mode) {
  ::CombineRgn(region.get(), region.get(), other.get(), mode);
}

TRegionHandle WithShieldTop(TRegionHandle body, const TOdcShieldGeometry& shield) {
  // Enough to part the shield from what its ellipses cover above it.
  constexpr int kClearedHeight = 40;
  Combine(body, OdcCreateEllipticRgn(shield.LeftNotch), RGN_DIFF);
  Combine(body, OdcCreateEllipticRgn(shield.RightNotch), RGN_DIFF);
  Combine(body, OdcCreateRectRgn({0, -kClearedHeight, shield.RightShoulder.x, 0}), RGN_DIFF);
  return body;
}

TRegionHandle WithNose(TRegionHandle body, const TOdcNoseGeometry& nose) {
  Combine(body, OdcCreatePolygonRgn(std::array{nose.Tip, nose.NearBase, nose.FarBase}), RGN_OR);
  return body;
}

TRegionHandle WithTrail(TRegionHandle body, const TOdcBubbleGeometry& trail) {
  Combine(body, OdcCreateRectRgn({0, 0, 1, 1}), RGN_OR);
  for (const TRect& bubble : trail.Bubbles) {
    Combine(body, OdcCreateEllipticRgn(bubble), RGN_OR);
  }
  return body;
}

}  // namespace

TRegionHandle OdcCreateRectRgn(const TRect& bounds) {
  return TRegionHandle(GdiCheck(::CreateRectRgnIndirect(&bounds)));
}

TRegionHandle OdcCreateRoundRectRgn(const TRect& r, TSize rounding) {
  return TRegionHandle(GdiCheck(::CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, rounding.cx, rounding.cy)));
}

TRegionHandle OdcCreateEllipticRgn(const TRect& bounds) {
  return TRegionHandle(GdiCheck(::CreateEllipticRgnIndirect(&bounds)));
}

TRegionHandle OdcCreatePolygonRgn(std::span<const TPoint> points) {
  if (points.size() < 3) {
    return OdcCreateRectRgn({});
  }
  return TRegionHandle(GdiCheck(::CreatePolygonRgn(points.data(), CountOf(points), ALTERNATE)));
}

TRegionHandle OdcCreateDiamondRgn(const TRect& bounds) {
  return OdcCreatePolygonRgn(OdcDiamondVertices(bounds));
}

TRegionHandle OdcCreateCombRgn(const TRect& bounds) {
  return OdcCreatePolygonRgn(OdcCombVertices(bounds));
}

TRegionHandle OdcCreateOctagonRgn(const TRect& bounds) {
  return OdcCreatePolygonRgn(OdcOctagonVertices(bounds));
}

TRegionHandle OdcCreateStarRgn(const TRect& bounds) {
  return OdcCreatePolygonRgn(OdcStarVertices(bounds));
}

TRegionHandle OdcCreateRoundShieldRgn(const TRect& bounds) {
  const TOdcShieldGeometry shield(TRect({}, bounds.Size()));
  return WithShieldTop(OdcCreateEllipticRgn(shield.RoundBody), shield);
}

TRegionHandle OdcCreateSharpShieldRgn(const TRect& bounds) {
  const TOdcShieldGeometry shield(TRect({}, bounds.Size()));
  TRegionHandle body = OdcCreateEllipticRgn(shield.LeftFlank);
  Combine(body, OdcCreateEllipticRgn(shield.RightFlank), RGN_AND);
  return WithShieldTop(std::move(body), shield);
}

TRegionHandle OdcCreateNoseRectRgn(const TRect& bounds, int noseSize, TOdcExtPos position) {
  const TOdcNoseGeometry nose(bounds, noseSize, position, TOdcNoseGeometry::kPlainOffset);
  return WithNose(OdcCreateRectRgn(nose.Body), nose);
}

TRegionHandle OdcCreateRoundNoseRectRgn(const TRect& bounds, int noseSize, TSize rounding, TOdcExtPos position) {
  const TOdcNoseGeometry nose(bounds, noseSize, position, rounding);
  return WithNose(OdcCreateRoundRectRgn(nose.Body, rounding), nose);
}

TRegionHandle OdcCreateThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position) {
  const TOdcBubbleGeometry trail(bounds, size, count, position);
  return WithTrail(OdcCreateRectRgn(trail.Body), trail);
}

TRegionHandle OdcCreateRoundThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position,
                                           TSize rounding) {
  const TOdcBubbleGeometry trail(bounds, size, count, position);
  return WithTrail(OdcCreateRoundRectRgn(trail.Body, rounding), trail);
}

TRegionHandle OdcCreateEllipticThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position) {
  const TOdcBubbleGeometry trail(bounds, size, count, position);
  return WithTrail(OdcCreateEllipticRgn(trail.Body), trail);
}

TRegionHandle OdcCombineRgn(HRGN first, HRGN second, int mode) {
  TRegionHandle result = OdcCreateRectRgn({});
  ::CombineRgn(result.get(), first, second, mode);
  return result;
}

TRegionHandle OdcCopyRgn(HRGN region, TPoint offset) {
  TRegionHandle copy = OdcCombineRgn(region, nullptr, RGN_COPY);
  ::OffsetRgn(copy.get(), offset.x, offset.y);
  return copy;
}

TBytes OdcRegionToData(HRGN region) {
  TBytes data(::GetRegionData(region, 0, nullptr));
  if (!data.empty()) {
    ::GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
  }
  return data;
}

bool OdcIsRegionData(std::span<const std::uint8_t> data) {
  RGNDATAHEADER header;
  if (data.size() < sizeof header) {
    return false;
  }
  std::memcpy(&header, data.data(), sizeof header);
  return header.dwSize == sizeof header && header.nCount <= (data.size() - sizeof header) / sizeof(RECT);
}

TRegionHandle OdcRegionFromData(std::span<const std::uint8_t> data) {
  if (!OdcIsRegionData(data)) {
    return nullptr;
  }
  const auto* record = reinterpret_cast<const RGNDATA*>(data.data());
  return TRegionHandle(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), record));
}

}  // namespace tamsenvue

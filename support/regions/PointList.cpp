#include "support/regions/PointList.h"

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

TPoint Narrowed(TPoint point) {
  return TPoint::FromLParam(point.ToLParam());
}

}  // namespace

void TOdcPointList::SetPoints(std::span<const TPoint> points) {
  std::vector<TPoint> narrowed(points.size());
  std::ranges::transform(points, narrowed.begin(), Narrowed);
  FPoints = std::move(narrowed);
  GetChange();
}

std::optional<TPoint> TOdcPointList::GetPoint(int index) const {
  return HasIndex(index) ? std::optional(FPoints[index]) : std::nullopt;
}

void TOdcPointList::PutPoint(int index, TPoint point) {
  if (HasIndex(index)) {
    FPoints[index] = Narrowed(point);
    GetChange();
  }
}

void TOdcPointList::AddPoint(TPoint point) {
  FPoints.push_back(Narrowed(point));
  GetChange();
}

void TOdcPointList::DeletePoint(int index) {
  CheckIndex(index, GetCount());
  FPoints.erase(FPoints.begin() + index);
  GetChange();
}

void TOdcPointList::EndUpdate(bool notify) {
  if (FUpdateCount == 0) {
    return;
  }
  --FUpdateCount;
  if (notify) {
    GetChange();
  }
}

void TOdcPointList::GetChange() {
  if (FUpdateCount == 0) {
    OnChange(this);
  }
}

}  // namespace tamsenvue

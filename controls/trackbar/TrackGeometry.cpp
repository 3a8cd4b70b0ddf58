#include "controls/trackbar/TrackGeometry.h"

#include <climits>

#include "framework/core/Numbers.h"

namespace tamsenvue {

int TOdcTrackGeometry::GetTravel() const {
  return std::max((IsHorizontal() ? Channel.Width() : Channel.Height()) - ThumbAlong, 0);
}

TRect TOdcTrackGeometry::GetTrackRect() const {
  const int room = (IsHorizontal() ? Channel.Height() : Channel.Width()) - TrackWidth;
  int across = room / 2;
  if (Marks == tmBottomRight) {
    across = TrackWidth / 2 + (IsHorizontal() ? 1 : 0);
  } else if (Marks == tmTopLeft) {
    across = room - TrackWidth / 2;
  }
  const int half = ThumbAlong / 2;
  return IsHorizontal()
             ? TRect::FromBounds(Channel.left + half, Channel.top + across, Channel.Width() - 2 * half, TrackWidth)
             : TRect::FromBounds(Channel.left + across, Channel.top + half, TrackWidth, Channel.Height() - 2 * half);
}

TRect TOdcTrackGeometry::GetThumbRect(int value) const {
  const int offset = ToPixels(std::int64_t{value} - MinValue);
  const int overhang = (ThumbAcross - TrackWidth) / 2;
  const TRect track = GetTrackRect();
  return IsHorizontal()
             ? TRect::FromBounds(Channel.left + offset, track.top - overhang, ThumbAlong, ThumbAcross)
             : TRect::FromBounds(track.left - overhang, Channel.bottom - offset - ThumbAlong, ThumbAcross, ThumbAlong);
}

bool TOdcTrackGeometry::IsBeforeThumb(TPoint point, int value) const {
  return IsHorizontal() ? ToPixels(std::int64_t{value} - MinValue) > point.x
                        : ToPixels(std::int64_t{MaxValue} - value) > point.y;
}

int TOdcTrackGeometry::GetDragValue(TPoint point) const {
  const int half = ThumbAlong / 2;
  const int length = (IsHorizontal() ? Channel.Width() : Channel.Height()) - half;
  const double distance = IsHorizontal() ? point.x - half : length - point.y;
  const double value = distance / std::max(length, 1) * static_cast<double>(GetRange()) + MinValue;
  return Round(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace tamsenvue

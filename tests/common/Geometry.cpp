#include "tests/common/Geometry.h"

#include "framework/core/Strings.h"

namespace tamsenvue {

void PrintTo(const TPoint& point, std::ostream* out) {
  *out << Format("(%d, %d)", point.x, point.y);
}

void PrintTo(const TSize& size, std::ostream* out) {
  *out << Format("%d x %d", size.cx, size.cy);
}

void PrintTo(const TRect& rect, std::ostream* out) {
  *out << Format("(%d, %d, %d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace tamsenvue

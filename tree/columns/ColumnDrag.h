#pragma once

#include "tree/ColumnTypes.h"
#include "tree/paint/DragImage.h"

namespace tamsenvue {

// A column on its way to another place: its picture under the mouse, and the column that it would land beside. Points
// are in screen coordinates.
class TColumnDrag {
 public:
  explicit TColumnDrag(TTreeHeader& header);

  // Picks up the column that is at `start`; false when there is none.
  bool PrepareDrag(TPoint point, TPoint start);
  void DragTo(TPoint point);
  // Moves the column if the point is a place for it.
  bool Drop(TPoint point);
  void Cancel();

 private:
  TPoint ToHeader(TPoint point) const;
  void PaintPicture(const TTreeColumn& column, TBitmap& picture) const;

  TTreeHeader& FHeader;
  TTreeDragImage FDragImage;
};

}  // namespace tamsenvue

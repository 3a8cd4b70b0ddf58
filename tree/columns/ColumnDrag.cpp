#include "tree/columns/ColumnDrag.h"

#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr std::uint8_t kPictureAlpha = 140;
constexpr std::int8_t kPictureDarkening = -50;

}  // namespace

TColumnDrag::TColumnDrag(TTreeHeader& header) : FHeader(header), FDragImage(header.GetTree()) {
  FDragImage.SetTransparency(kPictureAlpha);
  FDragImage.SetPreBlendBias(kPictureDarkening);
}

TPoint TColumnDrag::ToHeader(TPoint point) const {
  return FHeader.GetTree().ScreenToClient(point) + TPoint(0, FHeader.GetHeight());
}

bool TColumnDrag::PrepareDrag(TPoint point, TPoint start) {
  TTreeColumns& columns = FHeader.GetColumns();
  TColumnMarks& marks = columns.GetMarks();
  marks.DropTarget = NoColumn;
  marks.DragIndex = columns.ColumnFromPosition(ToHeader(start));
  if (!columns.IsValidColumn(marks.DragIndex)) {
    return false;
  }
  int left = 0;
  int right = 0;
  columns.GetColumnBounds(marks.DragIndex, left, right);
  TBitmap picture(right - left, FHeader.GetHeight(), pf32bit);
  PaintPicture(columns[marks.DragIndex], picture);

  FDragImage.SetMoveRestriction(FHeader.GetOptions().Has(hoRestrictDrag) ? dmrHorizontalOnly : dmrNone);
  FDragImage.PrepareDrag(picture, FHeader.GetTree().ClientToScreen({left, -FHeader.GetHeight()}), point, nullptr);
  FDragImage.ShowDragImage();
  return true;
}

void TColumnDrag::PaintPicture(const TTreeColumn& column, TBitmap& picture) const {
  TCanvas& canvas = picture.GetCanvas();
  canvas.GetBrush().SetColor(clBtnFace);
  canvas.FillRect({0, 0, picture.GetWidth(), picture.GetHeight()});

  // The whole row of columns is painted, unscrolled, with the origin placed so that this one falls into the picture.
  int left = 0;
  int right = 0;
  column.GetAbsoluteBounds(left, right);
  TBaseTree& tree = FHeader.GetTree();
  const TDCStateGuard state(canvas);
  ::SetWindowOrgEx(canvas.GetHandle(), left, 0, nullptr);
  TTreeColumns& columns = FHeader.GetColumns();
  columns.PaintHeader(canvas.GetHandle(), {0, 0, columns.TotalWidth(), FHeader.GetHeight()},
                      tree.UseRightToLeftAlignment() ? -tree.ComputeRTLOffset() : 0);
}

void TColumnDrag::DragTo(TPoint point) {
  TTreeColumns& columns = FHeader.GetColumns();
  TColumnMarks& marks = columns.GetMarks();
  const TPoint place = ToHeader(point);
  const TColumnIndex target = std::max(columns.ColumnFromPosition(place), NoColumn);
  bool before = marks.DropBefore;
  if (target != NoColumn) {
    int left = 0;
    int right = 0;
    columns.GetColumnBounds(target, left, right);
    before = place.x < (left + right) / 2;
  }
  const bool changed = target != marks.DropTarget || before != marks.DropBefore;
  if (changed) {
    marks.DropBefore = before;
    columns.InvalidateButton(std::exchange(marks.DropTarget, target));
    columns.InvalidateButton(target);
  }
  FDragImage.DragTo(point, changed);
}

bool TColumnDrag::Drop(TPoint point) {
  TTreeColumns& columns = FHeader.GetColumns();
  const TColumnMarks marks = columns.GetMarks();
  Cancel();
  TRect window;
  ::GetWindowRect(FHeader.GetTree().GetWindowHandle(), &window);
  if (marks.DropTarget <= NoColumn || marks.DropTarget == marks.DragIndex || !window.Contains(point)) {
    return false;
  }
  TTreeColumn& dragged = columns[marks.DragIndex];
  const TColumnPosition gap = columns[marks.DropTarget].GetPosition() + (marks.DropBefore ? 0 : 1);
  // Taking the column out moves the places behind it up by one.
  dragged.SetPosition(dragged.GetPosition() < gap ? gap - 1 : gap);
  return true;
}

void TColumnDrag::Cancel() {
  FDragImage.EndDrag();
  FHeader.GetColumns().GetMarks().DropTarget = NoColumn;
  FHeader.Invalidate(nullptr);
}

}  // namespace tamsenvue

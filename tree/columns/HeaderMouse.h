#pragma once

#include "tree/columns/ColumnDrag.h"
#include "tree/columns/Columns.h"
#include "tree/columns/HeaderPartHooks.h"

namespace tamsenvue {

// The mouse on a header: hovering, clicking, resizing a column by its splitter, dragging it, and the popup menu.
//
// A press arrives as a non-client message, in screen coordinates. When it may begin a resize or a drag, the tree
// captures the mouse, and the moves and the release arrive as client messages.
class THeaderMouse {
 public:
  THeaderMouse(TTreeHeader& header, const THeaderPartHooks& hooks);

  // True when it consumed the message.
  bool HandleMessage(TMessage& message);
  // Makes the column whose splitter is at `x` the TrackIndex, if it is resizable.
  bool FindSplitter(int x);
  // Ends a resize or a drag, or the press that would begin one, without a click or a drop.
  void Cancel();

 private:
  bool SetCursor(TMessage& message);
  bool LeftButtonDown(TPoint screenPoint);
  bool LeftButtonUp(const TMessage& message);
  void OtherButtonDown(TMouseButton button, TPoint screenPoint);
  bool OtherButtonUp(TMouseButton button, TPoint screenPoint);
  void DoubleClick(TMouseButton button, TPoint screenPoint);
  void Hover(const TMessage& message);
  bool CheckHover();
  bool HandleHeaderMouseMove(TPoint point);
  bool BeginDrag(TPoint screenPoint);
  void Drop(TPoint screenPoint);
  bool Interrupt();
  void BeginAction(THeaderState state);
  // Leaves the mouse states and lets go of the mouse. Returns the states that were set.
  THeaderStates EndAction();
  void ReleaseMarks();

  TTreeHeader& FHeader;
  const THeaderPartHooks FHooks;
  TBaseTree& FTree;
  TTreeColumns& FColumns;
  TColumnMarks& FMarks;
  TColumnDrag FDrag;
  // The edge of the resized column that stays.
  int FLeftTrackPos = 0;
  // The screen point of the last press.
  TPoint FDragStart;
};

}  // namespace tamsenvue

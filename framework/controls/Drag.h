// Dragging between the controls of this program.
#pragma once

#include "framework/controls/ControlTypes.h"
#include "framework/core/Object.h"

namespace tamsenvue {

class TControl;

// Stands for what is dragged.
class TDragObject : public TObject {
  DECLARE_CLASS(TDragObject, TObject);
};

// What a drag carries when OnStartDrag supplies nothing; its targets then get the control as the source.
class TDragControlObject : public TDragObject {
  DECLARE_CLASS(TDragControlObject, TDragObject);

 public:
  explicit TDragControlObject(TControl* control) : FControl(control) {}

  TControl* GetControl() const { return FControl; }

 private:
  TControl* FControl;
};

// What the drag of a control whose DragKind is dkDock carries. No control accepts it.
class TDragDockObject : public TDragControlObject {
  DECLARE_CLASS(TDragDockObject, TDragControlObject);

 public:
  using TDragControlObject::TDragControlObject;
};

// CM_DRAG's WParam. dmFindTarget goes to the windowed control under the mouse, which answers with the TControl that is
// the target; the others go to that target. A result other than 0 to dmDragEnter and dmDragMove accepts the drag.
DECLARE_ENUM(TDragMessage, dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget);

// CM_DRAG's LParam.
struct TDragRec {
  TDragObject* Source = nullptr;
  TPoint ScreenPos;
};

}  // namespace tamsenvue

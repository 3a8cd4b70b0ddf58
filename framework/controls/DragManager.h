#pragma once

#include "framework/controls/Drag.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// The one drag that can be under way. A hidden window holds the mouse for it. For the control classes only.
class TDragManager : public TObject {
 public:
  static void Begin(TControl& source, bool immediate, int threshold);
  static void End(bool drop);
  // Null when nothing is dragged.
  static TControl* GetSource() { return FCurrent != nullptr ? FCurrent->FSource : nullptr; }
  static void Forget(const TControl& control);

  TDragManager(TControl& source, TOwned<TDragObject> object, int threshold);

 private:
  bool HandleMessage(TMessage& message);
  void MoveTo(TPoint position);
  void Finish(bool drop);
  LRESULT Send(TControl* control, TDragMessage kind);

  static inline TDragManager* FCurrent = nullptr;

  TControl* FSource;
  TOwned<TDragObject> FObject;
  TControl* FTarget = nullptr;
  TPoint FStart;
  TPoint FPosition;
  int FThreshold;
  bool FMoving = false;
  TUtilityWindow FWindow;
};

}  // namespace tamsenvue

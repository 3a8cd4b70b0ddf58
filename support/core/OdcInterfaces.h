// The interfaces through which controls, their parents and the support objects talk without knowing each other's
// classes. They count no references; OdcSupports or dynamic_cast asks an object for one.
#pragma once

#include <cstdint>

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/graphics/Color.h"

namespace tamsenvue {

class TBitmap;
class TCanvas;
class TComponent;
class TControl;
class TCustomForm;
class TWinControl;

// A control that can be drawn with the system theme.
class IOdcThemes {
 public:
  virtual bool GetCtlXP() const = 0;
  virtual void SetCtlXP(bool value) = 0;
  virtual bool ControlSupportsXP() const = 0;

 protected:
  ~IOdcThemes() = default;
};

// Transparency without transparent windows: a container keeps its painted background in a bitmap, and transparent
// children copy the part that lies under them.
class IOdcBackground {
 public:
  // Null when there is none.
  virtual TBitmap* BackBitmap() = 0;
  // Whether that bitmap is fit to copy from.
  virtual bool BackBitmapCheck() = 0;
  // Paints the background from `source` on into `destination`; false when it did not.
  virtual bool BackDrawArea(TCanvas& canvas, const TRect& destination, TPoint source, std::uint16_t flags) = 0;
  virtual bool isTransparentSet() = 0;
  // From the control's coordinates to the bitmap's.
  virtual TPoint BackMapPoint(TPoint point) = 0;
  virtual HPALETTE BackBitmapPalette() = 0;
  // Has the background built anew.
  virtual void BackUpdate() = 0;
  // The controls that paint from this background.
  virtual TControl* BackControl(int index) = 0;
  virtual int BackControlCount() = 0;

 protected:
  ~IOdcBackground() = default;
};

// What a face controller asks a control: its state, and its own settings.
class IOdcFaceController {
 public:
  virtual bool fcGetFocused() const = 0;
  virtual bool fcGetMouseAbove() const = 0;
  virtual bool fcGetTransparent() const = 0;
  virtual bool fcGetBackCtlXP() const = 0;
  virtual bool fcGetBorderCtlXP() const = 0;
  virtual bool fcGetBorderCtl3D() const = 0;
  virtual bool fcGetEnabled() const = 0;
  virtual TColor fcGetBackColor() const = 0;

 protected:
  ~IOdcFaceController() = default;
};

// What a face controller asks of a control that holds text.
class IOdcFaceControllerEditable {
 public:
  virtual bool fcGetModified() const = 0;
  virtual bool fcGetReadOnly() const = 0;
  virtual bool fcGetInvalidData() const = 0;

 protected:
  ~IOdcFaceControllerEditable() = default;
};

// What a face controller asks of a control that can be pressed.
class IOdcFaceControllerPressable {
 public:
  virtual bool fcGetPressed() const = 0;

 protected:
  ~IOdcFaceControllerPressable() = default;
};

// A control that the user can move and size while the program runs.
class IOdcControlPosSize {
 public:
  virtual bool get_AllowMoving() const = 0;
  virtual void set_AllowMoving(bool value) = 0;
  virtual bool get_AllowSizing() const = 0;
  virtual void set_AllowSizing(bool value) = 0;
  virtual bool get_ControlLocked() const = 0;
  virtual void set_ControlLocked(bool value) = 0;
  virtual TRect GetMoveRect() const = 0;
  virtual void set_OnMove(const TNotifyEvent& value) = 0;
  virtual TNotifyEvent get_OnMove() const = 0;

 protected:
  ~IOdcControlPosSize() = default;
};

// For a form these reach every component that it owns; for another control, its direct children. Null does nothing.
void OdcSetCtlXP(TCustomForm* form, bool value);
void OdcSetCtlXP(TWinControl* control, bool value);
void OdcSetCtlLocked(TCustomForm* form, bool value);
void OdcSetCtlLocked(TWinControl* control, bool value);

// The HT* code of the edge or corner of `bounds` that a point within `border` of it sizes; HTNOWHERE further inside.
int OdcControlSizingHitTest(TPoint point, const TRect& bounds, int border);

// What the IOdcBackground of a control without a background of its own delegates to. The background is the parent's;
// that of a form is held by the first of its components that implements IOdcBackground and is no control.
TBitmap* OdcBackBitmap(TControl& control);
bool OdcBackBitmapCheck(TControl& control);
// Such a control leaves the painting to its caller, so this is always false.
bool OdcBackDrawArea(TControl& control, TCanvas& canvas, const TRect& destination, TPoint source, std::uint16_t flags);
TPoint OdcBackMapPoint(TControl& control, TPoint point);
HPALETTE OdcBackBitmapPalette(TControl& control);
// Calls BackUpdate of all, but `component`, that paint from the background of `control` or, lacking one, `component`.
void OdcBackUpdate(TComponent* component, TControl* control);
void OdcBackUpdate(TControl& control);

}  // namespace tamsenvue

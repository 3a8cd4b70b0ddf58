// Placing, showing and finding windows and forms.
#pragma once

#include "framework/forms/Form.h"
#include "support/system/Shell.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcDlgPosition, bpCustom, bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft, bpCenter, bpCenterRight,
             bpBottomLeft, bpBottomCenter, bpBottomRight);
DECLARE_ENUM(TOdcDlgPosRel, brScreen, brScreenWorkArea, brMainForm, brActiveWindow);

// The screen stands in for a form that does not exist.
TRect OdcDlgGetTargetRect(TOdcDlgPosRel relation);

// These keep the window on the screen. bpCustom is the top left corner; `upper` leaves a third of the spare height
// above the window.
void OdcPositionWindow(HWND window, const TRect& area, TOdcDlgPosition position);
void OdcCenterWindow(HWND window, bool upper);
void OdcCenterChildWindow(HWND parent, HWND child);
// Answers the modal result, or mrNone when the child is not to be shown or a form is null.
TModalResult OdcCenterChild(const TCustomForm* parent, TCustomForm* child, bool showModal);
void OdcCenterForm(TCustomForm& form);

// Makes a form of the class, shows it modally and frees it.
TModalResult OdcShowModal(const TClass& formClass, TComponent* owner);
void OdcCheckFormSysMenu(TCustomForm& form, TOdcSysMenuEntries entries);
void OdcCheckApplicationSysMenu(TOdcSysMenuEntries entries);
// Brings up the instance of this program that was running before this one, if there is one.
void OdcActivatePrevInstance();
// Handles messages until the time is over or the application ends.
void OdcWait(unsigned milliseconds);

// A control is its own child, and null is nobody's.
bool OdcIsChild(const TControl* control, const TControl* parent);
void OdcInvalidateRect(HWND window, const TRect& bounds, bool erase);

}  // namespace tamsenvue

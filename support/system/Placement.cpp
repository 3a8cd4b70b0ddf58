#include "support/system/Placement.h"

#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

// The positions after bpCustom form a grid of this many columns.
constexpr int kPositionColumns = 3;

TRect ScreenRect() {
  return {0, 0, TScreen::GetWidth(), TScreen::GetHeight()};
}

TRect BoundsOf(HWND window) {
  TRect bounds;
  ::GetWindowRect(window, &bounds);
  return bounds;
}

TPoint OriginIn(const TRect& area, TSize size, TOdcDlgPosition position) {
  const int cell = std::max(Ord(position) - Ord(bpTopLeft), 0);
  return {area.left + (area.Width() - size.cx) * (cell % kPositionColumns) / 2,
          area.top + (area.Height() - size.cy) * (cell / kPositionColumns) / 2};
}

TPoint OnScreen(TPoint origin, TSize size) {
  return {std::max<int>(std::min(origin.x, TScreen::GetWidth() - size.cx), 0),
          std::max<int>(std::min(origin.y, TScreen::GetHeight() - size.cy), 0)};
}

void MoveOnScreen(HWND window, TPoint origin) {
  origin = OnScreen(origin, BoundsOf(window).Size());
  ::SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TRect OdcDlgGetTargetRect(TOdcDlgPosRel relation) {
  if (relation == brScreenWorkArea) {
    return TScreen::GetWorkArea();
  }
  const TCustomForm* form = relation == brMainForm ? Application().GetMainForm() : Screen().GetActiveForm();
  return relation != brScreen && form != nullptr ? form->GetBoundsRect() : ScreenRect();
}

void OdcPositionWindow(HWND window, const TRect& area, TOdcDlgPosition position) {
  MoveOnScreen(window, OriginIn(area, BoundsOf(window).Size(), position));
}

void OdcCenterWindow(HWND window, bool upper) {
  const TSize size = BoundsOf(window).Size();
  MoveOnScreen(window, {(TScreen::GetWidth() - size.cx) / 2, (TScreen::GetHeight() - size.cy) / (upper ? 3 : 2)});
}

void OdcCenterChildWindow(HWND parent, HWND child) {
  OdcPositionWindow(child, BoundsOf(parent), bpCenter);
}

TModalResult OdcCenterChild(const TCustomForm* parent, TCustomForm* child, bool showModal) {
  if (parent == nullptr || child == nullptr) {
    return mrNone;
  }
  const TSize size = child->GetBoundsRect().Size();
  // Any other position would move the form again when it is first shown.
  child->SetPosition(poDesigned);
  child->SetBoundsRect({OnScreen(OriginIn(parent->GetBoundsRect(), size, bpCenter), size), size});
  return showModal ? child->ShowModal() : mrNone;
}

void OdcCenterForm(TCustomForm& form) {
  const TSize size = form.GetBoundsRect().Size();
  form.SetBoundsRect({OriginIn(ScreenRect(), size, bpCenter), size});
}

TModalResult OdcShowModal(const TClass& formClass, TComponent* owner) {
  auto* created = formClass.CreateComponent<TCustomForm>(owner);
  const TLifeGuard alive(created);
  return TOwned<TCustomForm>(created)->ShowModal();
}

void OdcCheckFormSysMenu(TCustomForm& form, TOdcSysMenuEntries entries) {
  OdcCheckSystemMenu(entries, ::GetSystemMenu(form.GetHandle(), FALSE), false);
}

void OdcCheckApplicationSysMenu(TOdcSysMenuEntries entries) {
  OdcCheckSystemMenu(entries, ::GetSystemMenu(Application().GetHandle(), FALSE), true);
}

void OdcActivatePrevInstance() {
  if (!OdcApplication().GetPrevInstance()) {
    return;
  }
  const auto findAfter = [](HWND window) {
    return ::FindWindowExW(nullptr, window, L"TApplication", Application().GetTitle().c_str());
  };
  HWND other = findAfter(nullptr);
  if (other == Application().GetHandle()) {
    other = findAfter(other);
  }
  if (other != nullptr && ::IsIconic(other) != FALSE) {
    ::ShowWindow(other, SW_RESTORE);
  } else if (other != nullptr) {
    ::SetForegroundWindow(other);
  }
}

void OdcWait(unsigned milliseconds) {
  const DWORD start = ::GetTickCount();
  for (DWORD elapsed = 0; elapsed < milliseconds && !Application().GetTerminated();
       elapsed = ::GetTickCount() - start) {
    ::MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    Application().ProcessMessages();
  }
}

bool OdcIsChild(const TControl* control, const TControl* parent) {
  while (control != nullptr && control != parent) {
    control = control->GetParent();
  }
  return control != nullptr;
}

void OdcInvalidateRect(HWND window, const TRect& bounds, bool erase) {
  ::InvalidateRect(window, &bounds, erase ? TRUE : FALSE);
}

}  // namespace tamsenvue

#include "support/core/OdcInterfaces.h"

#include "framework/forms/Form.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {
namespace {

template <class Interface, class Object>
void SetAll(std::span<Object* const> objects, void (Interface::*setter)(bool), bool value) {
  // A setter may make a window anew, and so change the order.
  for (Object* object : std::vector(objects.begin(), objects.end())) {
    if (auto* target = dynamic_cast<Interface*>(object)) {
      (target->*setter)(value);
    }
  }
}

bool IsOnForm(const TControl& control) {
  return dynamic_cast<TCustomForm*>(control.GetParent()) != nullptr;
}

IOdcBackground* BackgroundBehind(const TControl& control) {
  if (!IsOnForm(control)) {
    return dynamic_cast<IOdcBackground*>(control.GetParent());
  }
  for (TComponent* component : control.GetParent()->GetComponents()) {
    auto* background =
        dynamic_cast<TControl*>(component) == nullptr ? dynamic_cast<IOdcBackground*>(component) : nullptr;
    if (background != nullptr) {
      return background;
    }
  }
  return nullptr;
}

}  // namespace

void OdcSetCtlXP(TCustomForm* form, bool value) {
  if (form != nullptr) {
    SetAll(form->GetComponents(), &IOdcThemes::SetCtlXP, value);
  }
}

void OdcSetCtlXP(TWinControl* control, bool value) {
  if (control != nullptr) {
    SetAll(control->GetControls(), &IOdcThemes::SetCtlXP, value);
  }
}

void OdcSetCtlLocked(TCustomForm* form, bool value) {
  if (form != nullptr) {
    SetAll(form->GetComponents(), &IOdcControlPosSize::set_ControlLocked, value);
  }
}

void OdcSetCtlLocked(TWinControl* control, bool value) {
  if (control != nullptr) {
    SetAll(control->GetControls(), &IOdcControlPosSize::set_ControlLocked, value);
  }
}

int OdcControlSizingHitTest(TPoint point, const TRect& bounds, int border) {
  constexpr int kCodes[3][3] = {
      {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTNOWHERE, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  const auto zone = [](int value, int low, int high) { return value < low ? 0 : value <= high ? 1 : 2; };
  const TRect inner = bounds.Inflated(-border, -border);
  return kCodes[zone(point.y, inner.top, inner.bottom)][zone(point.x, inner.left, inner.right)];
}

TBitmap* OdcBackBitmap(TControl& control) {
  IOdcBackground* behind = BackgroundBehind(control);
  return behind != nullptr ? behind->BackBitmap() : nullptr;
}

bool OdcBackBitmapCheck(TControl& control) {
  auto* own = dynamic_cast<IOdcBackground*>(&control);
  IOdcBackground* behind = BackgroundBehind(control);
  return own != nullptr && behind != nullptr && (IsOnForm(control) || own->isTransparentSet()) &&
         behind->BackBitmapCheck();
}

bool OdcBackDrawArea(TControl& /*control*/, TCanvas& /*canvas*/, const TRect& /*destination*/, TPoint /*source*/,
                     std::uint16_t /*flags*/) {
  return false;
}

TPoint OdcBackMapPoint(TControl& control, TPoint point) {
  IOdcBackground* behind = BackgroundBehind(control);
  if (behind == nullptr) {
    return point;
  }
  const TPoint position = control.GetBoundsRect().TopLeft();
  return point + (IsOnForm(control) ? position : behind->BackMapPoint(position));
}

HPALETTE OdcBackBitmapPalette(TControl& control) {
  const TBitmap* bitmap = OdcBackBitmapCheck(control) ? OdcBackBitmap(control) : nullptr;
  return bitmap != nullptr ? bitmap->GetPalette() : nullptr;
}

void OdcBackUpdate(TComponent* component, TControl* control) {
  auto* background = dynamic_cast<IOdcBackground*>(control);
  if (background == nullptr) {
    background = dynamic_cast<IOdcBackground*>(component);
  }
  for (int index = 0; background != nullptr && index < background->BackControlCount(); ++index) {
    TControl* child = background->BackControl(index);
    if (auto* client = dynamic_cast<IOdcBackground*>(child); client != nullptr && child != component) {
      client->BackUpdate();
    }
  }
}

void OdcBackUpdate(TControl& control) {
  OdcBackUpdate(&control, &control);
}

}  // namespace tamsenvue

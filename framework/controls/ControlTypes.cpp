#include "framework/controls/ControlTypes.h"

#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

bool IsDown(int key) {
  return ::GetKeyState(key) < 0;
}

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  shift.Set(ssShift, (keys & MK_SHIFT) != 0);
  shift.Set(ssCtrl, (keys & MK_CONTROL) != 0);
  shift.Set(ssLeft, (keys & MK_LBUTTON) != 0);
  shift.Set(ssRight, (keys & MK_RBUTTON) != 0);
  shift.Set(ssMiddle, (keys & MK_MBUTTON) != 0);
  shift.Set(ssAlt, IsDown(VK_MENU));
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState shift;
  shift.Set(ssShift, IsDown(VK_SHIFT));
  shift.Set(ssCtrl, IsDown(VK_CONTROL));
  shift.Set(ssAlt, (HIWORD(keyData) & KF_ALTDOWN) != 0);
  return shift;
}

void ChangeBiDiModeAlignment(TAlignment& alignment) {
  if (alignment != taCenter) {
    alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
  }
}

UINT AlignmentFlags(TAlignment alignment) {
  return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}

bool IsAccel(wchar_t character, std::wstring_view caption) {
  for (auto mark = caption.find(L'&'); mark != std::wstring_view::npos && mark + 1 < caption.size();
       mark = caption.find(L'&', mark + 2)) {
    if (caption[mark + 1] != L'&') {
      return UpperCase(caption.substr(mark + 1, 1)) == UpperCase({&character, 1});
    }
  }
  return false;
}

WideString GetShortHint(std::wstring_view hint) {
  return WideString(hint.substr(0, hint.find(L'|')));
}

std::span<const TIdentifier> IdentifiersOf(TCursor /*tag*/) {
#define NAMED(cursor)                   \
  TIdentifier {                         \
#cursor, static_cast < int>(cursor) \
  }
  static constexpr TIdentifier kNames[] = {NAMED(crDefault),   NAMED(crNone),    NAMED(crArrow),  NAMED(crCross),
                                           NAMED(crIBeam),     NAMED(crSizeAll), NAMED(crSizeNS), NAMED(crSizeWE),
                                           NAMED(crHourGlass), NAMED(crDrag),    NAMED(crNoDrop), NAMED(crHandPoint)};
#undef NAMED
  return kNames;
}

}  // namespace tamsenvue

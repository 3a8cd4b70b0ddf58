#include "framework/forms/Screen.h"

#include "framework/forms/Form.h"

namespace tamsenvue {

TScreen::TScreen() : FMiddleEast(::GetSystemMetrics(SM_MIDEASTENABLED) != 0) {
  const std::pair<TCursor, const wchar_t*> cursors[] = {
      {crArrow, IDC_ARROW},   {crCross, IDC_CROSS},   {crIBeam, IDC_IBEAM},    {crSizeAll, IDC_SIZEALL},
      {crSizeNS, IDC_SIZENS}, {crSizeWE, IDC_SIZEWE}, {crHourGlass, IDC_WAIT}, {crDrag, IDC_UPARROW},
      {crNoDrop, IDC_NO},     {crHandPoint, IDC_HAND}};
  for (const auto& [cursor, name] : cursors) {
    FCursors[cursor] = ::LoadCursorW(nullptr, name);
  }
  FCursors[crNone] = nullptr;

  NONCLIENTMETRICSW metrics{sizeof metrics};
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
    FHintFont.SetHandle(TFontHandle(::CreateFontIndirectW(&metrics.lfStatusFont)));
  }
  FHintFont.SetColor(clInfoText);
}

TRect TScreen::GetWorkArea() {
  TRect area;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

TRect TScreen::GetDesktopRect() {
  return TRect::FromBounds(::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TPoint TScreen::GetCursorPos() {
  TPoint position;
  ::GetCursorPos(&position);
  return position;
}

void TScreen::SetCursor(TCursor value) {
  FCursor = value;
  const TControl* under = FindControlAt(GetCursorPos(), false);
  ::SetCursor(GetCursorHandle(value == crDefault && under != nullptr ? under->GetCursor() : value));
}

HCURSOR TScreen::GetCursorHandle(TCursor cursor) const {
  return FCursors.at(FCursors.contains(cursor) ? cursor : crArrow);
}

TWinControl* TScreen::GetActiveControl() const {
  return FActiveForm != nullptr ? FActiveForm->GetActiveControl() : nullptr;
}

void TScreen::RemoveForm(TCustomForm& form) {
  std::erase(FForms, &form);
  if (FActiveForm == &form) {
    FActiveForm = nullptr;
  }
}

void TScreen::FormActivated(TCustomForm& form) {
  std::erase(FForms, &form);
  FForms.insert(FForms.begin(), &form);
  FActiveForm = &form;
}

}  // namespace tamsenvue

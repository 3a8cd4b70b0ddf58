#include "controls/labels/SimpleLabel.h"

#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/streaming/Reader.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {
namespace {

// ShellExecute answers an error code up to this value.
constexpr INT_PTR kLastShellError = 32;

}  // namespace

TOdcCustomSimpleLabel::TOdcCustomSimpleLabel(TComponent* owner) : inherited(owner) {
  FFont3D.OnChange = [this](TObject* sender) { FontChange(sender); };
}

void TOdcCustomSimpleLabel::Publish(TPropertyTable<TOdcCustomSimpleLabel>& table) {
  using T = TOdcCustomSimpleLabel;
  table.Expose("FontSmoothing");
  table.Add("Font3D", &T::GetFont3D);
  table.Add("Jump", &T::GetJump, &T::SetJump);
  table.Add("ActiveColor", &T::GetActiveColor, &T::SetActiveColor).Default(clPurple);
  table.Add("InActiveColor", &T::GetInActiveColor, &T::SetInActiveColor).Default(clBlue);
  table.Add("JumpUnderline", &T::GetJumpUnderline, &T::SetJumpUnderline).Default(true);
  table.Add("JumpMode", &T::GetJumpMode, &T::SetJumpMode).Default(jmNone);
}

void TOdcSimpleLabel::Publish(TPropertyTable<TOdcSimpleLabel>& table) {
  table.Expose({"Action", "Twinkle", "TwinkleColor", "TwinkleVisible", "TwinkleInVisible", "UseGlobalTimer"});
}

void TOdcCustomSimpleLabel::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "UseAsJump", [this](TReader& reader) { FUseAsJump = reader.ReadBoolean(); }, nullptr, false);
}

void TOdcCustomSimpleLabel::Loaded() {
  inherited::Loaded();
  if (FUseAsJump) {
    FJumpMode = jmInternet;
  }
}

void TOdcCustomSimpleLabel::CorrectBounds() {
  if (SizesItself()) {
    SetBoundsRect({GetBoundsRect().TopLeft(), MeasureCaption(FFont3D, 0)});
  }
}

void TOdcCustomSimpleLabel::PaintContent() {
  DrawCaptionText(GetCanvas(), PlaceCaption(GetClientRect(), FFont3D, false), FFont3D);
}

// --- The link --------------------------------------------------------------------------------------------------------

void TOdcCustomSimpleLabel::SetUnderlined(bool value) {
  TFontStyles style = GetFont().GetStyle();
  style.Set(fsUnderline, value);
  GetFont().SetStyle(style);
}

void TOdcCustomSimpleLabel::SetJumpUnderline(bool value) {
  FJumpUnderline = value;
  if (FUseAsJump) {
    SetUnderlined(true);
  }
}

void TOdcCustomSimpleLabel::SetInActiveColor(TColor value) {
  FInActiveColor = value;
  if (FUseAsJump) {
    GetFont().SetColor(value);
  }
}

void TOdcCustomSimpleLabel::SetJumpMode(TOdcJumpModes value) {
  if (!Store(FJumpMode, value) || (value == jmNone && IsLoading())) {
    return;
  }
  if (!IsDesigning()) {
    SetCursor(value == jmNone ? crDefault : crHandPoint);
  }
  if (value != jmNone) {
    ResetCounter();
    return;
  }
  GetFont().SetColor(clBlack);
  if (FJumpUnderline) {
    SetUnderlined(false);
  }
}

void TOdcCustomSimpleLabel::ResetCounter() {
  FCounter = 0;
  GetFont().SetColor(FInActiveColor);
  if (FJumpUnderline) {
    SetUnderlined(true);
  }
}

void TOdcCustomSimpleLabel::CountVisit() {
  if (FJumpMode != jmNone) {
    ++FCounter;
    GetFont().SetColor(FActiveColor);
  }
}

void TOdcCustomSimpleLabel::Execute() {
  CountVisit();
  Click();
}

void TOdcCustomSimpleLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    CountVisit();
  }
  inherited::MouseDown(button, shift, x, y);
}

void TOdcCustomSimpleLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && FUseAsJump) {
    GetFont().SetColor(FInActiveColor);
  }
  inherited::MouseUp(button, shift, x, y);
}

WideString TOdcCustomSimpleLabel::GetTarget() const {
  if (!Trim(FJump).empty()) {
    return FJump;
  }
  const WideString caption = GetCaption();
  return FJumpMode == jmInternet && caption.find(L'@') != WideString::npos ? L"mailto:" + caption : caption;
}

bool TOdcCustomSimpleLabel::OpenTarget(const WideString& target) {
  const HINSTANCE answer =
      ::ShellExecuteW(Application().GetHandle(), nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(answer) > kLastShellError;
}

void TOdcCustomSimpleLabel::Click() {
  if (FJumpMode == jmNone || FJumpMode == jmCustom) {
    inherited::Click();
  } else if (!OpenTarget(GetTarget()) && FJumpMode == jmInternet) {
    FJumpMode = jmNone;
    SetEnabled(false);
  }
}

void TOdcCustomSimpleLabel::ActionChange(TObject* sender, bool checkDefaults) {
  if (FJumpMode == jmCustom) {
    inherited::ActionChange(sender, checkDefaults);
  }
}

// --- TOdcBoundLabel --------------------------------------------------------------------------------------------------

void TOdcBoundLabel::AfterConstruction() {
  inherited::AfterConstruction();
  SetName("SubLabel");
  SetAlignment(agCenterLeft);
  SetComponentStyle(GetComponentStyle() + csSubComponent);
  if (GetOwner() != nullptr) {
    SetCaption(FromUtf8(GetOwner()->GetName()));
  }
}

void TOdcBoundLabel::Publish(TPropertyTable<TOdcBoundLabel>& table) {
  using T = TOdcBoundLabel;
  table.Add("Width", &T::GetWidth, &T::SetWidth);
  table.Add("Height", &T::GetHeight, &T::SetHeight);
  table.Expose("Alignment").Default(agCenterLeft);
  table.Expose("FocusControl").Stored(&T::IsNotParent);
}

bool TOdcBoundLabel::IsNotParent() const {
  return GetFocusControl() != GetOwner();
}

void TOdcBoundLabel::SetWidth(int value) {
  inherited::SetWidth(value);
  SizeSet();
}

void TOdcBoundLabel::SetHeight(int value) {
  inherited::SetHeight(value);
  SizeSet();
}

void TOdcBoundLabel::SizeSet() {
  if (!GetAutoSize() && !GetComponentState().HasAny({csLoading, csReading})) {
    NotifyOwner();
  }
}

void TOdcBoundLabel::CorrectBounds() {
  inherited::CorrectBounds();
  NotifyOwner();
}

void TOdcBoundLabel::NotifyOwner() {
  if (auto* owner = dynamic_cast<TWinControl*>(GetOwner())) {
    owner->Perform(CM_ODCLABELCHANGED);
  }
}

}  // namespace tamsenvue

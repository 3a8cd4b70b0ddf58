// A label that stays beside a windowed control.
#pragma once

#include "controls/labels/SimpleLabel.h"
#include "framework/controls/WinControl.h"

namespace tamsenvue {

DECLARE_ENUM(TLabelPosition, lpAbove, lpBelow, lpLeft, lpRight);

// Keeps the label in step with its control: place, parent, visibility, enabled state and reading order.
class TOdcLabelBinding {
 public:
  TOdcLabelBinding(const TOdcLabelBinding&) = delete;
  TOdcLabelBinding& operator=(const TOdcLabelBinding&) = delete;

  // The control owns it. Null when there is none.
  TOdcBoundLabel* GetEditLabel() const { return FLabel; }
  bool GetHasLabel() const { return FLabel != nullptr; }
  void SetHasLabel(bool value);
  TLabelPosition GetLabelPosition() const { return FPosition; }
  void SetLabelPosition(TLabelPosition value);
  int GetLabelSpacing() const { return FSpacing; }
  void SetLabelSpacing(int value);
  // Whether the label is as long as the side of the control that it is on.
  bool GetLabelSync() const { return FSync; }
  void SetLabelSync(bool value);

 protected:
  explicit TOdcLabelBinding(TWinControl& control) : FControl(control) {}
  ~TOdcLabelBinding() = default;

  template <class T>
  static void PublishLabelProperties(TPropertyTable<T>& table) {
    table.Add("EditLabel", [](T& control) -> TOdcBoundLabel& { return control.RequireLabel(); })
        .Stored(&T::GetHasLabel);
    table.Add("LabelPosition", &T::GetLabelPosition, &T::SetLabelPosition).Default(lpAbove);
    table.Add("LabelSpacing", &T::GetLabelSpacing, &T::SetLabelSpacing).Default(kDefaultSpacing);
    table.Add("LabelSync", &T::GetLabelSync, &T::SetLabelSync).Default(false);
  }

  void PlaceLabel();
  void SyncLabelState();
  void PassMessageToLabel(UINT msg);
  void RenameLabel(const std::string& newName);
  void ForgetLabel(const TComponent* removed);
  void DefineLabelProperties(TFiler& filer);

 private:
  static constexpr int kDefaultSpacing = 3;

  TOdcBoundLabel& RequireLabel();

  TWinControl& FControl;
  TOdcBoundLabel* FLabel = nullptr;
  TLabelPosition FPosition = lpAbove;
  int FSpacing = kDefaultSpacing;
  bool FSync = false;
};

// Lets a windowed control class have a bound label, which SetHasLabel creates.
template <class Control>
class TOdcLabeled : public Control, public TOdcLabelBinding {
 public:
  explicit TOdcLabeled(TComponent* owner) : Control(owner), TOdcLabelBinding(*static_cast<TWinControl*>(this)) {}

  void SetName(const std::string& value) override {
    RenameLabel(value);
    Control::SetName(value);
  }

  void SetParent(TWinControl* value) override {
    Control::SetParent(value);
    SyncLabelState();
  }

  void DefineProperties(TFiler& filer) override {
    Control::DefineProperties(filer);
    DefineLabelProperties(filer);
  }

  void Dispatch(TMessage& message) override {
    Control::Dispatch(message);
    PassMessageToLabel(message.Msg);
  }

  void SetBounds(int left, int top, int width, int height) override {
    Control::SetBounds(left, top, width, height);
    PlaceLabel();
  }

 protected:
  void Loaded() override {
    Control::Loaded();
    PlaceLabel();
  }

  void Notification(TComponent* component, TOperation operation) override {
    Control::Notification(component, operation);
    if (operation == opRemove) {
      ForgetLabel(component);
    }
  }
};

}  // namespace tamsenvue

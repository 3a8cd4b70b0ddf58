#pragma once

#include <cstdint>

#include "framework/controls/CustomControl.h"

namespace tamsenvue {

DECLARE_QUALIFIED_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
DECLARE_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize);
using TBorderIcons = TSet<TBorderIcon>;
DECLARE_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
DECLARE_ENUM(TPosition, poDesigned, poDefault, poScreenCenter);

// Whatever edits a form at design time.
class IDesigner {
 public:
  virtual void Modified() = 0;

 protected:
  ~IDesigner() = default;
};

// A top-level window or, with a parent, an embedded one. It starts hidden.
//
// After its constructor it reads its layout, the resource of type FORM that bears its class's name (or an ancestor's),
// if there is one, and fires OnCreate. Its Publish names the handlers and fields that the layout uses.
class TCustomForm : public TCustomControl {
  DECLARE_CLASS(TCustomForm, TCustomControl);

 public:
  explicit TCustomForm(TComponent* owner);

  // Of the settings below only the border style and icons, and a change to or from the MDI styles, make a new window.
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  // Applied when the form is first shown.
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  bool GetAlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool value);
  std::uint8_t GetAlphaBlendValue() const { return FAlphaBlendValue; }
  void SetAlphaBlendValue(std::uint8_t value);
  // Whether the form's key events see a key before the focused control's.
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  // The window that holds the children of an fsMDIForm, made when needed; null for other styles.
  HWND GetClientHandle();
  IDesigner* GetDesigner() const { return FDesigner; }
  void SetDesigner(IDesigner* value) { FDesigner = value; }
  TRect GetClientRect() const override;

  // The control that has the focus, or gets it when the form is activated.
  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* value);
  bool GetActive() const { return FActive; }
  void SetFocus() override;
  void SelectNext(bool forward, bool checkTabStop);
  // Told by a control that took the focus: sends CM_EXIT, CM_ENTER and CM_FOCUSCHANGED.
  void SetFocusedControl(TWinControl& control);
  // Told by a control that is about to be hidden, disabled or removed.
  void DefocusControl(TWinControl& control);

  // Closing the main form ends the message loop, a modal form answers mrCancel, and any other is hidden.
  void Close();
  // Shows the form with the program's other windows disabled, until it has a modal result.
  TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }

  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  TNotifyEvent OnCreate;
  // Fired while the form and its components are still whole.
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;

 protected:
  static void Publish(TPropertyTable<TCustomForm>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  bool IsTopLevel() const override { return GetParent() == nullptr; }
  // Without a parent, alClient fills the work area of the form's screen.
  void RequestAlign() override;
  TSize GetAnchorSize() const override { return GetClientRect().Size(); }
  void Paint() override;

 private:
  void ReadLayout();
  void FrameStyles(DWORD& style, DWORD& exStyle) const;
  void ApplyAlphaBlend();
  void ApplyPosition();
  void RestoreFocus();
  void CMShowingChanged(TMessage& message);
  void CMDialogKey(TMessage& message);
  void WMActivate(TMessage& message);
  void WMGetMinMaxInfo(TMessage& message);

  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  TBorderIcons FBorderIcons = TBorderIcons::All();
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDesigned;
  bool FPositioned = false;
  bool FAlphaBlend = false;
  std::uint8_t FAlphaBlendValue = UINT8_MAX;
  bool FKeyPreview = false;
  bool FCreated = false;
  bool FActive = false;
  bool FModal = false;
  HWND FModalOwner = nullptr;
  TModalResult FModalResult = mrNone;
  HWND FClientHandle = nullptr;
  IDesigner* FDesigner = nullptr;
  TWinControl* FActiveControl = nullptr;
  // The innermost control that has had CM_ENTER and not yet CM_EXIT; null for the form itself.
  TWinControl* FEnteredControl = nullptr;
};

// The form with its properties published: the class of a form layout's root.
class TForm : public TCustomForm {
  DECLARE_CLASS(TForm, TCustomForm);

 public:
  using TCustomForm::TCustomForm;

 protected:
  static void Publish(TPropertyTable<TForm>& table);
};

// A reusable container of controls.
class TFrame : public TWinControl {
  DECLARE_CLASS(TFrame, TWinControl);

 public:
  explicit TFrame(TComponent* owner);
};

// The text of the FORM resource of that name; empty when there is none.
std::string_view FindFormLayout(std::string_view className);

}  // namespace tamsenvue

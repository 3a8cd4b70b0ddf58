#pragma once

#include "controls/base/Control.h"
#include "controls/buttons/ButtonContent.h"
#include "controls/buttons/ClickRepeater.h"
#include "controls/buttons/DropDown.h"

namespace tamsenvue {

// The behaviour of the windowless buttons: their states, groups, hover tracking and accelerator. Descendants paint.
class TOdcBaseGraphicButton : public TOdcBaseControl,
                              public TOdcButtonContent,
                              public TOdcClickRepeater,
                              public TOdcDropDownClient {
  DECLARE_CLASS(TOdcBaseGraphicButton, TOdcBaseControl);

 public:
  explicit TOdcBaseGraphicButton(TComponent* owner);

  // Of the buttons of one parent with the same index other than 0, at most one is pressed.
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  // Whether the group's pressed button can be released. The value spreads to the whole group.
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  // Only the member of a group can be pressed. Setting it fires no OnClick.
  bool GetPressed() const { return FPressed; }
  void SetPressed(bool value);

  TOdcButtonState GetState() const { return FState; }
  bool GetMouseOver() const { return FState == bsMouseOver; }
  bool GetDroppedState() const { return FState == bsDropDownOpen; }
  // Whether the button has a hot state.
  bool GetAllowMouseOver() const { return FAllowMouseOver; }
  void SetAllowMouseOver(bool value) { FAllowMouseOver = value; }
  // Whether VerifyTransparency decides which points belong to the button.
  bool GetAllowTransparency() const { return FAllowTransparency; }
  void SetAllowTransparency(bool value) { FAllowTransparency = value; }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // With EnterColorChange, the colour of the caption while the button is hot or pressed.
  TColor GetEnterColor() const { return FEnterColor; }
  void SetEnterColor(TColor value);
  bool GetEnterColorChange() const { return FEnterColorChange; }
  void SetEnterColorChange(bool value);
  // Whether the hint is hidden as soon as the mouse leaves.
  bool GetHideHint() const { return FHideHint; }
  void SetHideHint(bool value) { FHideHint = value; }

  // Whether the menu opens from an arrow part of its own, which widens the button.
  bool GetDropDownCombo() const { return FDropDownCombo; }
  void SetDropDownCombo(bool value);
  int GetDropDownComboWidth() const { return FDropDownComboWidth; }
  void SetDropDownComboWidth(int value);
  void DropDown();

  bool HasIML() const { return GetImageList() != nullptr; }
  // Whether the glyph is stored with the button.
  virtual bool IsCustom() const { return HasIML(); }
  // The area that glyph and caption need.
  virtual TRect GetNeededSizeRect();

  // Fires OnClick; it does not execute the action.
  void Click() override { OnClick(this); }
  bool isTransparentSet() override { return FTransparent; }
  HPALETTE GetPalette() override { return GetGlyph().GetPalette(); }
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcBaseGraphicButton>& table);

  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ActionChange(TObject* sender, bool checkDefaults) override;
  bool CheckOptimized() override { return BackBitmapCheck(); }
  void GetIMLChange(TObject* /*sender*/) override { TakeListGlyph(); }
  void DropDownChanged() override { GetChange(nullptr); }
  void MouseEnter() override;
  void MouseExit() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Whether a pressed group button looks hot under the mouse.
  virtual bool IsHotOptionsetMode() const { return false; }
  // Whether the glyph, the face, and the face's colour differ between up and hot.
  virtual bool IsHotState() const { return GetUnColorMain(); }
  virtual bool RepaintOnMouse() const { return false; }
  virtual bool ShapeButtonColorChange() const { return false; }
  // Whether going from up to hot repaints in any case.
  virtual bool RepaintsOnEveryChange() const { return false; }
  // Whether the button has to put its background back itself.
  virtual bool RestoreBack() const { return false; }
  // Whether an action may set the glyph.
  virtual bool ActionChangeable() const { return true; }
  virtual void DoRepeatedClick();
  virtual void DrawGlyphAndText(TCanvas& canvas, const TRect& bounds);
  // Whether a client point belongs to the button.
  virtual bool VerifyTransparency(int x, int y);
  // Runs on a timer while the button is hot, to catch a mouse that left without a message.
  virtual void VerifyMouseOver(TObject* sender);

  void StateChange(TOdcButtonState state, bool force = false);
  bool HasArrowPart() const { return FDropDownCombo && GetDropDownMenu() != nullptr; }
  TRect GetArrowRect() const;
  // Whether the content is shifted, as on a button that is pushed in.
  bool LooksPushed() const { return FState == bsOptionSet || FState == bsDown || FState == bsDropDownOpen; }

 private:
  static constexpr int kArrowPartWidth = 12;

  void ContentChange(TObject* sender);
  void FontChange(TObject* sender);
  void Redraw();
  bool NeedsRepaint(TOdcButtonState state) const;
  bool IsInInactiveMdiForm() const;
  void EnterState(TOdcButtonState state, bool force);
  void ShowState(TOdcButtonState state);
  TOdcButtonState GetRestingState() const;
  void UpdateHoverTimer();
  void InformOptionSet();
  void CMButtonPressed(const TMessage& message);
  bool AnswersTo(wchar_t accelerator) const;
  void AcceleratorPressed();

  bool Contains(TPoint point);
  bool CursorIsInside();
  TOdcButtonState GetStateUnderMouse(bool inside) const;
  bool HoldsMouse() const;
  void BeginPress();
  void AbandonPress();
  void ExecuteRepeatedClick(TObject* sender);
  void ReleasedInside();
  void SettleAfterClick();

  TOdcButtonState FState = bsUp;
  bool FMouseIsDown = false;
  TOwned<TOdcTimer> FHoverTimer;

  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FPressed = false;
  bool FAllowMouseOver = false;
  bool FAllowTransparency = true;
  bool FTransparent = false;
  TColor FEnterColor = clCaptionText;
  bool FEnterColorChange = false;
  bool FHideHint = true;
  bool FDropDownCombo = false;
  int FDropDownComboWidth = kArrowPartWidth;
};

}  // namespace tamsenvue

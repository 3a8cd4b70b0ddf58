#pragma once

#include "controls/labels/BaseLabel.h"
#include "support/appearance/Caption3D.h"

namespace tamsenvue {

// What a click does: open an address, open a document or program, or (the last two) fire OnClick.
DECLARE_ENUM(TOdcJumpModes, jmInternet, jmApplication, jmNone, jmCustom);

// A label with a 3D caption that can act as a link.
class TOdcCustomSimpleLabel : public TOdcBaseLabel {
  DECLARE_CLASS(TOdcCustomSimpleLabel, TOdcBaseLabel);

 public:
  explicit TOdcCustomSimpleLabel(TComponent* owner);

  TOdc3DCaption& GetFont3D() { return FFont3D; }
  void SetFont3D(const TOdc3DCaption& value) { FFont3D.Assign(&value); }
  // The link's target; while it is blank, the caption is.
  const WideString& GetJump() const { return FJump; }
  void SetJump(const WideString& value) { FJump = value; }
  TOdcJumpModes GetJumpMode() const { return FJumpMode; }
  void SetJumpMode(TOdcJumpModes value);
  bool GetJumpUnderline() const { return FJumpUnderline; }
  void SetJumpUnderline(bool value);
  // The font colours of a link that was followed, and of one that was not.
  TColor GetActiveColor() const { return FActiveColor; }
  void SetActiveColor(TColor value) { FActiveColor = value; }
  TColor GetInActiveColor() const { return FInActiveColor; }
  void SetInActiveColor(TColor value);

  // How often the link was followed.
  int GetCounter() const { return FCounter; }
  void ResetCounter();
  // Follows the link as the mouse does.
  void Execute();
  void Click() override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomSimpleLabel>& table);

  void Loaded() override;
  void CorrectBounds() override;
  void PaintContent() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void ActionChange(TObject* sender, bool checkDefaults) override;
  // Hands the target to the shell; false when that fails.
  virtual bool OpenTarget(const WideString& target);

 private:
  WideString GetTarget() const;
  void CountVisit();
  void SetUnderlined(bool value);

  TOdc3DCaption FFont3D;
  WideString FJump;
  TOdcJumpModes FJumpMode = jmNone;
  bool FJumpUnderline = true;
  TColor FActiveColor = clPurple;
  TColor FInActiveColor = clBlue;
  // How older forms mark a link.
  bool FUseAsJump = false;
  int FCounter = 0;
};

// The simple label with its properties published, as a form names it.
class TOdcSimpleLabel : public TOdcCustomSimpleLabel {
  DECLARE_CLASS(TOdcSimpleLabel, TOdcCustomSimpleLabel);

 public:
  using TOdcCustomSimpleLabel::TOdcCustomSimpleLabel;

 protected:
  static void Publish(TPropertyTable<TOdcSimpleLabel>& table);
};

// The label of a windowed control, which owns and places it. It tells that control when its size has changed.
class TOdcBoundLabel : public TOdcCustomSimpleLabel {
  DECLARE_CLASS(TOdcBoundLabel, TOdcCustomSimpleLabel);

 public:
  using TOdcCustomSimpleLabel::TOdcCustomSimpleLabel;

  void SetWidth(int value);
  void SetHeight(int value);
  // Whether the accelerator leads to another control than the owner.
  bool IsNotParent() const;

 protected:
  static void Publish(TPropertyTable<TOdcBoundLabel>& table);

  void AfterConstruction() override;
  void CorrectBounds() override;

 private:
  void SizeSet();
  void NotifyOwner();
};

}  // namespace tamsenvue

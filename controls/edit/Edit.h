// The complete owner-drawn edit.
#pragma once

#include "controls/edit/BaseEdit.h"
#include "controls/edit/SpecialButtons.h"

namespace tamsenvue {

class TEditLine;
class TOdcEditAutoComplete;

// Lays the text out in one line, masked when it is a password, with a row of buttons to its right. It can size itself
// to its font and have what is typed completed.
class TOdcCustomEdit : public TOdcBaseEdit, public IOdcSpecialButtonHost {
  DECLARE_CLASS(TOdcCustomEdit, TOdcBaseEdit);

 public:
  using TOdcBaseEdit::TOdcBaseEdit;

  // Unless it is 0, it is shown for each byte of the text, which then goes neither to the clipboard nor to
  // auto-completion nor to other programs.
  char GetPasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char value);
  // The text as it is drawn and measured.
  AnsiString GetDisplayText() const;
  TOdcEditAutoComplete* GetAutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(TOdcEditAutoComplete* value);

  TOdcSpecialButtons& GetCustomButtons() { return FCustomButtons; }
  void SetCustomButtons(const TOdcSpecialButtons& value) { FCustomButtons.Assign(&value); }
  int GetCustomButtonWidth() const { return FCustomButtonWidth; }
  void SetCustomButtonWidth(int value);
  TOdcUserButtonStyle GetCustomButtonsStyle() const { return FCustomButtonsStyle; }
  virtual void SetCustomButtonStyle(TOdcUserButtonStyle value);
  // Whether the buttons follow the edit's CtlXP.
  bool GetCustomButtonParentCtlXP() const { return FCustomButtonParentCtlXP; }
  void SetCustomButtonXP(bool value);
  // Clicks a button, if there is one with that index.
  void BtnClick(int index);

  int CalcMousePos(TPoint point) override;
  int CalcPositionX(int position) override;
  int CalcMouseCol(int /*y*/) override { return 0; }
  int CalcMouseRow(int /*x*/) override { return 0; }
  void DefineProperties(TFiler& filer) override;
  void Dispatch(TMessage& message) override;

  TOdcOnCustomBtnClick OnBtnClick;

 protected:
  static void Publish(TPropertyTable<TOdcCustomEdit>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CanAutoSize(TSize& size) override;
  void DoThemeChanged() override;
  void GetChange(TObject* sender) override;

  void SetNewText() override;
  void FinishedSetSelText() override;
  void GetCommandKey(WORD& key, TShiftState shift) override;
  bool BackOneMore() const override;
  bool AllowCopyPaste() const override { return FPasswordChar == '\0'; }
  void ModifyPaintRect(TRect& bounds) override;
  void SetCaret() override;
  void PaintText(TCanvas& canvas) override;

  // Turns the text into what is shown of it.
  virtual void CreateSpecialText(AnsiString& text) const;
  // Draws between the background and the text.
  virtual void DrawSpecialTextBackground(TCanvas& /*canvas*/, const TRect& /*bounds*/) {}
  // With AutoSize, gives the edit the height that its font asks for.
  virtual void CorrectBounds();
  void DoAClick(TObject* button, int index) override { OnBtnClick(button, index); }
  void SpecialButtonsChanged() override;

 private:
  static constexpr int kDefaultButtonWidth = 16;

  TEditLine LayOut(std::string_view displayText);
  int GetCaretTop();
  void SetBorders(const TRect& inner);
  void ApplyButtonThemes();
  void ReadOldButtonStyle(TReader& reader);
  // Null while the text is a password.
  TOdcEditAutoComplete* GetCompleter() const { return AllowCopyPaste() ? FAutoComplete : nullptr; }

  char FPasswordChar = '\0';
  TOdcEditAutoComplete* FAutoComplete = nullptr;
  TOdcSpecialButtons FCustomButtons{this, true};
  int FCustomButtonWidth = kDefaultButtonWidth;
  TOdcUserButtonStyle FCustomButtonsStyle = ubsIntegrated;
  bool FCustomButtonParentCtlXP = false;
};

// The edit with its properties published, as a form names it.
class TOdcEdit : public TOdcCustomEdit {
  DECLARE_CLASS(TOdcEdit, TOdcCustomEdit);

 public:
  using TOdcCustomEdit::TOdcCustomEdit;

 protected:
  static void Publish(TPropertyTable<TOdcEdit>& table);
};

// Has its label from its creation on.
class TOdcLabeledEdit : public TOdcEdit {
  DECLARE_CLASS(TOdcLabeledEdit, TOdcEdit);

 public:
  using TOdcEdit::TOdcEdit;

 protected:
  static void Publish(TPropertyTable<TOdcLabeledEdit>& table);
  void AfterConstruction() override;
};

}  // namespace tamsenvue

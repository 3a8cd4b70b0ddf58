// The system's edit control, with one line or several.
#pragma once

#include "framework/controls/WinControl.h"

namespace tamsenvue {

// A range of characters, counted from 0.
struct TTextRange {
  int Start = 0;
  int Length = 0;

  bool operator==(const TTextRange&) const = default;
};

// Gives a window the frame of an input field: sunken with `ctl3D`, otherwise a plain line.
void AddFieldBorder(TCreateParams& params, TBorderStyle style, bool ctl3D);

// Text, selection and the modified flag outlast the window. With AutoSize, the default, the height fits the font.
class TCustomEdit : public TWinControl {
  DECLARE_CLASS(TCustomEdit, TWinControl);

 public:
  explicit TCustomEdit(TComponent* owner);

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // Whether the user changed the text since the program last set it.
  bool GetModified() const;
  void SetModified(bool value);
  TTextRange GetSelection() const;
  void SetSelection(TTextRange value);
  void SelectAll();

  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;

 protected:
  static void Publish(TPropertyTable<TCustomEdit>& table);

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CanAutoSize(TSize& size) override;
  // The user or the program changed the text.
  virtual void Change();

 private:
  void CMTextChanged();

  TBorderStyle FBorderStyle = bsSingle;
  bool FModified = false;
  TTextRange FSelection;
  bool FCreatingWindow = false;
};

// The edit with its properties published, as a form names it.
class TEdit : public TCustomEdit {
  DECLARE_CLASS(TEdit, TCustomEdit);

 public:
  using TCustomEdit::TCustomEdit;

 protected:
  static void Publish(TPropertyTable<TEdit>& table);
};

// An edit with several lines, which wrap at its right edge.
class TMemo : public TEdit {
  DECLARE_CLASS(TMemo, TEdit);

 public:
  explicit TMemo(TComponent* owner);

  // Whether Tab is a key for the memo instead of moving the focus.
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }

  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TMemo>& table);
  void CreateParams(TCreateParams& params) override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  bool FWantTabs = false;
};

}  // namespace tamsenvue

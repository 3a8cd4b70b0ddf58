// The small buttons that an edit or a button panel shows inside itself.
#pragma once

#include "controls/buttons/SpeedButton.h"
#include "framework/controls/WinControl.h"
#include "framework/core/Collection.h"

namespace tamsenvue {

using TOdcOnCustomBtnClick = TEvent<void(TObject* sender, int index)>;

// An owner of special buttons that wants to hear from them.
class IOdcSpecialButtonHost {
 public:
  virtual void SpecialButtonsChanged() = 0;
  virtual void DoAClick(TObject* button, int index) = 0;

 protected:
  ~IOdcSpecialButtonHost() = default;
};

// The stored settings of one button. It makes that button on the collection's owner, and frees it when it goes.
class TOdcSpecialButton : public TCollectionItem {
  DECLARE_CLASS(TOdcSpecialButton, TCollectionItem);

 public:
  explicit TOdcSpecialButton(TCollection* collection);

  // Its Tag is the item's index.
  TOdcSpeedButton& GetButton() const { return *FButton; }
  void SetBtn(const TOdcSpeedButton& value) { FButton->Assign(&value); }

  WideString GetCaption() const { return FButton->GetCaption(); }
  void SetCaption(const WideString& value);
  const WideString& GetHint() const { return FButton->GetHint(); }
  void SetHint(const WideString& value) { FButton->SetHint(value); }
  TCursor GetCursor() const { return FButton->GetCursor(); }
  void SetCursor(TCursor value) { FButton->SetCursor(value); }
  bool GetEnabled() const { return FButton->GetEnabled(); }
  void SetEnabled(bool value) { FButton->SetEnabled(value); }
  bool GetCtlXP() const { return FButton->GetCtlXP(); }
  void SetCtlXP(bool value) { FButton->SetCtlXP(value); }
  bool GetParentFont() const { return FButton->GetParentFont(); }
  void SetParentFont(bool value) { FButton->SetParentFont(value); }
  int GetGroupIndex() const { return FButton->GetGroupIndex(); }
  void SetGroupIndex(int value) { FButton->SetGroupIndex(value); }
  bool GetAllowAllUp() const { return FButton->GetAllowAllUp(); }
  void SetAllowAllUp(bool value) { FButton->SetAllowAllUp(value); }
  bool GetPressed() const { return FButton->GetPressed(); }
  void SetPressed(bool value) { FButton->SetPressed(value); }

  // A change of the glyph, the layout, the font or its effects goes to the button.
  TBitmap& GetGlyph() { return FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph.Assign(value); }
  TOdcButtonLayout& GetLayout() { return FLayout; }
  void SetLayout(const TOdcButtonLayout& value) { FLayout.Assign(&value); }
  TFont& GetFont() { return FFont; }
  void SetFont(const TFont& value) { FFont.Assign(&value); }
  TOdcFxCaption& GetFontFX() { return FFontFX; }
  void SetFontFX(const TOdcFxCaption& value) { FFontFX.Assign(&value); }

  // Does what a click on the button does.
  void DoClick() { DoOnClick(FButton); }
  void Assign(const TPersistent* source) override;

  TOdcOnCustomBtnClick OnClick;

 protected:
  static void Publish(TPropertyTable<TOdcSpecialButton>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  void GetChange(TObject* sender);
  void DoOnClick(TObject* sender);

  TBitmap FGlyph;
  TOdcButtonLayout FLayout;
  TFont FFont;
  TOdcFxCaption FFontFX;
  // The button's parent may free it first; its memory lasts as long as the item's.
  TOdcSpeedButton* FButton;
  TLifeGuard FButtonGuard{FButton};
};

// The special buttons of one control, in their order.
class TOdcSpecialButtons : public TCollection {
  DECLARE_CLASS(TOdcSpecialButtons, TCollection);

 public:
  // With `relayout`, an owner that is an IOdcSpecialButtonHost is told of every change.
  TOdcSpecialButtons(TWinControl* owner, bool relayout);
  ~TOdcSpecialButtons() override;

  TWinControl* GetOwner() const override { return FOwner; }
  TOdcSpecialButton* Add() { return static_cast<TOdcSpecialButton*>(inherited::Add()); }
  TOdcSpecialButton* Insert(int index) { return static_cast<TOdcSpecialButton*>(inherited::Insert(index)); }
  TOdcSpecialButton* GetItem(int index) const { return static_cast<TOdcSpecialButton*>(inherited::GetItem(index)); }

  // An item came, went, moved or changed its look. Every item has its button by then.
  TNotifyEvent OnChange;

 protected:
  void Update(TCollectionItem* item) override;
  virtual void Change() { OnChange(this); }

 private:
  TWinControl* FOwner;
  bool FRelayout;
};

}  // namespace tamsenvue

// The system's combo box.
#pragma once

#include <optional>

#include "framework/controls/Edit.h"
#include "framework/controls/ListItems.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// Only the first two have an edit part.
DECLARE_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);

// Items, choice and text need no window. Except for csSimple the system decides the height.
class TCustomComboBox : public TWinControl {
  DECLARE_CLASS(TCustomComboBox, TWinControl);

 public:
  explicit TCustomComboBox(TComponent* owner);

  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  TStrings& GetItems() { return FItems; }
  const TStrings& GetItems() const { return FItems; }
  void SetItems(const TStrings& value) { FItems.Assign(&value); }
  // -1 is no choice. Setting it changes the text and fires no event.
  int GetItemIndex() const { return FItems.GetCurrent(); }
  void SetItemIndex(int value);
  bool GetSorted() const { return FItems.GetSorted(); }
  void SetSorted(bool value);
  // The selected part of the edit part's text.
  TTextRange GetSelection() const;
  void SetSelection(TTextRange value);
  bool GetDroppedDown() const;
  // The rows that the open list shows.
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value);
  // The most characters that can be typed; 0 is no limit.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  // For the owner-drawn styles.
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value);
  // For OnDrawItem.
  TCanvas& GetCanvas() { return FCanvas; }

  bool Focused() const override;
  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

  // The user edited the text or made a choice. A choice fires OnClick and OnSelect first.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  static void Publish(TPropertyTable<TCustomComboBox>& table);

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  WideString GetTextValue() const override;
  void SetTextValue(const WideString& value) override;

  virtual void Change();
  virtual void DoSelect();
  virtual void DrawItem(int index, const TRect& bounds, TOwnerDrawState state);
  // Index -1 stands for all the rows of csOwnerDrawFixed.
  virtual void MeasureItem(int index, int& height);
  // Items are about to be deleted or sorted.
  virtual void ItemsVacate(int /*first*/, int /*count*/) {}
  // The window procedure of the edit part. Its keys run the combo box's key events.
  virtual void EditWndProc(TMessage& message);

 private:
  static constexpr int kDefaultDropDownCount = 8;
  static constexpr int kDefaultItemHeight = 16;

  bool HasEditPart() const { return FStyle <= csSimple; }
  bool IsOwnerDrawn() const { return FStyle >= csOwnerDrawFixed; }
  int MeasuredHeight(int index);
  void HookEditPart();
  void ApplyItemHeight();
  void AdoptWindowHeight();
  void CNCommand(TMessage& message);
  void WMCtlColor(TMessage& message);

  TListItems FItems;
  TControlCanvas FCanvas{*this};
  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = kDefaultDropDownCount;
  int FMaxLength = 0;
  int FItemHeight = kDefaultItemHeight;
  TTextRange FSelection;
  std::optional<TWindowHook> FEditHook;
};

// The combo box with its properties published, as a form names it.
class TComboBox : public TCustomComboBox {
  DECLARE_CLASS(TComboBox, TCustomComboBox);

 public:
  using TCustomComboBox::TCustomComboBox;

 protected:
  static void Publish(TPropertyTable<TComboBox>& table);
};

// Publishes all that a combo box declares. The style comes first and the choice last, since each depends on what is
// before it.
template <class T>
void ExposeComboBoxProperties(TPropertyTable<T>& table) {
  table.Expose("Style");
  ExposeWinControlProperties(table);
  table.Expose({"Color",     "Ctl3D",       "DropDownCount", "Font",       "ImeMode",       "ImeName", "ItemHeight",
                "MaxLength", "ParentColor", "ParentCtl3D",   "ParentFont", "Sorted",        "Items",   "Text",
                "ItemIndex", "OnChange",    "OnDrawItem",    "OnDropDown", "OnMeasureItem", "OnSelect"});
}

}  // namespace tamsenvue

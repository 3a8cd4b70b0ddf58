// The system's list box.
#pragma once

#include <vector>

#include "framework/controls/ListItems.h"

namespace tamsenvue {

// The two virtual styles keep only a count, and ask OnData for each row.
DECLARE_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw);

using TListDataEvent = TEvent<void(TWinControl* control, int index, WideString& data)>;
using TListDataObjectEvent = TEvent<void(TWinControl* control, int index, TObject*& object)>;
// Returns the index of the row with that text, or -1.
using TListDataFindEvent = TEvent<int(TWinControl* control, const WideString& text)>;

// Items, selection and scroll position need no window.
class TCustomListBox : public TWinControl {
  DECLARE_CLASS(TCustomListBox, TWinControl);

 public:
  explicit TCustomListBox(TComponent* owner);

  // --- Rows ----------------------------------------------------------------------------------------------------------
  // In a virtual list they can only be read; changing them raises EListError.
  TStrings& GetItems();
  const TStrings& GetItems() const;
  void SetItems(const TStrings& value) { GetItems().Assign(&value); }
  int GetCount() const { return GetItems().GetCount(); }
  // Raises EListError unless the list is virtual.
  void SetCount(int value);
  void Clear();
  bool GetSorted() const { return FItems.GetSorted(); }
  void SetSorted(bool value);
  // In client coordinates. The index after the last row gives the place of the next one.
  TRect ItemRect(int index);
  // The row at a client point. Where there is none: -1 with `existing`, otherwise the count.
  int ItemAtPos(TPoint point, bool existing);
  int GetTopIndex() const;
  void SetTopIndex(int value);

  // --- Selection -----------------------------------------------------------------------------------------------------
  // The selected row or, with MultiSelect, the one with the focus; -1 is none.
  int GetItemIndex() const;
  void SetItemIndex(int value);
  bool GetSelected(int index) const;
  void SetSelected(int index, bool value);
  // Ascending.
  std::vector<int> GetSelection() const;
  void ClearSelection();
  virtual void DeleteSelected();
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  // Whether several rows are selected with Shift and Ctrl, instead of each click toggling one.
  bool GetExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool value);
  // Whether letters typed in quick succession go to the row that starts with all of them.
  bool GetAutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool value) { FAutoComplete = value; }

  // --- Look ----------------------------------------------------------------------------------------------------------
  TListBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  bool IsVirtual() const { return FStyle >= lbVirtual; }
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // The columns that the rows flow into; 0 is a plain list.
  int GetColumns() const { return FColumns; }
  void SetColumns(int value);
  bool GetIntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value);
  // For all styles but lbStandard.
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value);
  TControlCanvas& GetCanvas() { return FCanvas; }

  void Dispatch(TMessage& message) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;
  TListDataEvent OnData;
  TListDataObjectEvent OnDataObject;
  TListDataFindEvent OnDataFind;

 protected:
  static void Publish(TPropertyTable<TCustomListBox>& table);

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void KeyPress(wchar_t& key) override;

  virtual void DrawItem(int index, const TRect& bounds, TOwnerDrawState state);
  virtual void MeasureItem(int index, int& height);
  // The height that MeasureItem gives a row, within what the system can keep.
  int MeasuredHeight(int index);

 private:
  static constexpr int kDefaultItemHeight = 16;

  // The rows of a virtual list.
  class TVirtualItems : public TStrings {
   public:
    explicit TVirtualItems(TCustomListBox& list) : FList(list) {}

    int GetCount() const override { return FList.FVirtualCount; }
    WideString Get(int index) const override;
    TObject* GetObject(int index) const override;
    int IndexOf(const WideString& text) const override;
    void PutObject(int /*index*/, TObject* /*object*/) override { RefuseChange(); }
    void Insert(int /*index*/, const WideString& /*text*/) override { RefuseChange(); }
    void Delete(int /*index*/) override { RefuseChange(); }
    void Clear() override { FList.SetCount(0); }

   private:
    [[noreturn]] static void RefuseChange();

    TCustomListBox& FList;
  };

  LRESULT Send(UINT msg, int index = 0, LPARAM lParam = 0) const;
  bool WindowHasStyle(LONG style) const;
  void ApplyColumnWidth();
  void RestoreSelection();
  int FindPrefix(const WideString& prefix, int first) const;
  void CNCommand(TMessage& message);

  TListItems FItems;
  TVirtualItems FVirtualItems{*this};
  int FVirtualCount = 0;
  TControlCanvas FCanvas{*this};
  TListBoxStyle FStyle = lbStandard;
  TBorderStyle FBorderStyle = bsSingle;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  bool FAutoComplete = true;
  bool FIntegralHeight = false;
  int FColumns = 0;
  int FItemHeight = kDefaultItemHeight;
  // What the window knows while there is one.
  int FTopIndex = 0;
  int FVirtualIndex = -1;
  std::vector<int> FSelection;
  WideString FTypedPrefix;
  DWORD FLastTypingTime = 0;
};

// The list box with its properties published, as a form names it.
class TListBox : public TCustomListBox {
  DECLARE_CLASS(TListBox, TCustomListBox);

 public:
  using TCustomListBox::TCustomListBox;

 protected:
  static void Publish(TPropertyTable<TListBox>& table);
};

}  // namespace tamsenvue

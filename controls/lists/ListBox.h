// The owner-drawn list boxes.
#pragma once

#include <vector>

#include "controls/edit/LabelBinding.h"
#include "controls/lists/RowEditor.h"
#include "controls/lists/RowHint.h"
#include "framework/controls/ListBox.h"
#include "support/appearance/Caption3D.h"
#include "support/core/OdcInterfaces.h"

namespace tamsenvue {

// What to do with rows that are wider than the list.
DECLARE_ENUM(TOdcListBoxLargeTextOptions, lbltNone, lbltEndEllipsis, lbltPathEllipsis, lbltHorzScrollBar, lbltShowHint);
DECLARE_ENUM(TOdcListBoxEditOption, lboAllowDelete, lboAllowEdit, lboAllowInsert, lboNo3DFrame, lboSelectText);
using TOdcListBoxEditOptions = TSet<TOdcListBoxEditOption>;

using TOdcListBoxEditShowEvent = TEvent<void(TObject* sender, int index, bool& cancel)>;
using TOdcListBoxEditMeasureEvent = TEvent<void(TObject* sender, int index, int& height)>;
using TOdcListBoxEditChangeEvent = TEvent<void(TObject* sender, int index)>;

// The settings of a list box that only decide how its rows are painted.
struct TOdcListBoxLook {
  // The inset of the text on the left and on the right.
  std::uint8_t Margin = 1;
  TColor SelectedColor = clHighlight;
  TColor SelectedFontColor = clHighlightText;
  TFontStyles SelectedFontStyle;
  TColor DisabledColor = clWindow;
  bool HorzGridLine = false;
  TColor HorzGridColor = clSilver;
  TPenStyle HorzGridStyle = psSolid;
  bool HideFocus = false;
  // Whether the focused row has a lowered frame instead of the dotted one.
  bool BeveledFocus = false;
  TColor BevelFocusShadowColor = clGray;
  TColor BevelFocusLightColor = clWhite;

  bool operator==(const TOdcListBoxLook&) const = default;
};

// A list box that draws its rows with 3D text in colours of its own, over its parent's background if need be, copes
// with long rows, and lets the user edit the rows in place.
class TOdcCustomListBox : public TCustomListBox, public IOdcThemes, public IOdcBackground {
  DECLARE_CLASS(TOdcCustomListBox, TCustomListBox);

 public:
  explicit TOdcCustomListBox(TComponent* owner);

  // --- Look ----------------------------------------------------------------------------------------------------------
  // Each of its fields is published under its own name.
  const TOdcListBoxLook& GetLook() const { return FLook; }
  void SetLook(const TOdcListBoxLook& value);
  TOdc3DCaption& GetFont3D() { return FFont3D; }
  void SetFont3D(const TOdc3DCaption& value) { FFont3D.Assign(&value); }
  // Whether the selection is hidden without the focus. It cannot be switched on together with MultiSelect.
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  bool GetVerticalScrollBar() const { return FVerticalScrollBar; }
  void SetVerticalScrollBar(bool value);
  bool GetCtlXP() const override { return FCtlXP; }
  void SetCtlXP(bool value) override;
  bool ControlSupportsXP() const override { return true; }
  // Whether the border is drawn with visual styles now.
  bool UseXP() const;

  // --- Rows ----------------------------------------------------------------------------------------------------------
  // These two exclude each other: the one that was set last wins.
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value);
  TOdcListBoxLargeTextOptions GetLargeTextOptions() const { return FLargeTextOptions; }
  void SetLargeTextOptions(TOdcListBoxLargeTextOptions value);
  // These three decide the style. Rows are as high as their text needs, or as OnMeasureItem says, or come from OnData.
  bool GetItemAutoHeight() const { return FItemAutoHeight; }
  void SetItemAutoHeight(bool value) { SetStyleFlag(FItemAutoHeight, value); }
  bool GetMeasureItemEvent() const { return FMeasureItemEvent; }
  void SetMeasureItemEvent(bool value) { SetStyleFlag(FMeasureItemEvent, value); }
  bool GetVirtualMode() const { return FVirtualMode; }
  void SetVirtualMode(bool value) { SetStyleFlag(FVirtualMode, value); }
  virtual WideString GetStringValue(int index) { return GetItems().Get(index); }
  // For a descendant that shows the values of a data field.
  virtual int GetFieldValue() { return -1; }
  // Whether the row's top left corner is in the client area.
  bool ItemVisible(int index) { return GetClientRect().Contains(ItemRect(index).TopLeft()); }
  void MeasureListBoxItems();
  // Null while no hint shows.
  THintWindow* GetRowHint() const { return FRowHint.GetWindow(); }

  // --- Editing -------------------------------------------------------------------------------------------------------
  TOdcListBoxEditOptions GetEditOptions() const { return FEditOptions; }
  void SetEditOptions(TOdcListBoxEditOptions value);
  // Null while no row is being edited.
  TOdcCustomListBoxEdit* GetEditor() const { return FRowEditor.GetMemo(); }
  void AddItemByEditor() { EnterEditMode(true, -1); }
  void DisplayEditor(int index);
  void HideEditor() { CancelEditMode(); }
  // Without MultiSelect, the row that takes the deleted one's place becomes the current one.
  void DeleteSelected() override;

  // --- The background chain ------------------------------------------------------------------------------------------
  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  bool isTransparentSet() override { return FTransparent; }
  TPoint BackMapPoint(TPoint point) override;
  HPALETTE BackBitmapPalette() override;
  void BackUpdate() override;
  TControl* BackControl(int /*index*/) override { return nullptr; }
  int BackControlCount() override { return 0; }

  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  TNotifyEvent OnSelect;
  TOdcListBoxEditShowEvent OnEditShow;
  TOdcListBoxEditMeasureEvent OnEditMeasure;
  TOdcListBoxEditChangeEvent OnEditChange;
  TNotifyEvent OnEditEnd;

 protected:
  static void Publish(TPropertyTable<TOdcCustomListBox>& table);

  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DrawItem(int index, const TRect& bounds, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;

  virtual void GetChange(TObject* sender);
  virtual void DoThemeChanged() { RecreateWnd(); }
  virtual void DoSelect() { OnSelect(this); }
  // The width that the row needs.
  virtual int GetHorzExtent(int index);
  virtual bool CanEdit() const { return !FVirtualMode; }
  virtual TRect GetEditRect(int index) { return ItemRect(index); }
  virtual void EnterEditMode(bool insert, int index);
  virtual void CancelEditMode() { FRowEditor.Close(); }

 private:
  friend class TRowEditor;
  friend class TListBoxPainter;

  template <auto Field>
  static void PublishLook(TPropertyTable<TOdcCustomListBox>& table, std::string_view name);

  void SetStyleFlag(bool& flag, bool value);
  // Whether the background comes from a parent's back bitmap.
  bool CheckOptimized() { return FTransparent && BackBitmapCheck(); }
  int GetFrameWidth() const;
  void MeasureAllRows();
  void SetExtent(int value);
  void RowAdded(int index);
  void RowDeleted(int index);
  bool DispatchPainting(TMessage& message);
  void WMSize();
  void WMSetCursor(const TMessage& message);
  void ActivityChanged();

  TOdcListBoxLook FLook;
  TOdc3DCaption FFont3D;
  bool FHideSelection = false;
  bool FTransparent = false;
  bool FFlat = false;
  bool FVerticalScrollBar = true;
  bool FCtlXP = true;
  bool FMultiLine = false;
  TOdcListBoxLargeTextOptions FLargeTextOptions = lbltNone;
  bool FItemAutoHeight = false;
  bool FMeasureItemEvent = false;
  bool FVirtualMode = false;
  TOdcListBoxEditOptions FEditOptions;

  // With lbltHorzScrollBar, the width of each row and the greatest of them.
  std::vector<int> FRowWidths;
  int FExtent = 0;
  int FPaintedTopIndex = -1;
  bool FMouseOver = false;
  bool FMeasuring = false;
  TRowEditor FRowEditor{*this};
  TRowHint FRowHint{*this};
};

// The list box with its properties published, as a form names it.
class TOdcExtListBox : public TOdcCustomListBox {
  DECLARE_CLASS(TOdcExtListBox, TOdcCustomListBox);

 public:
  using TOdcCustomListBox::TOdcCustomListBox;

 protected:
  static void Publish(TPropertyTable<TOdcExtListBox>& table);
};

// The list box with a label bound to it.
class TOdcLabeledExtListBox : public TOdcLabeled<TOdcExtListBox> {
  DECLARE_CLASS(TOdcLabeledExtListBox, TOdcLabeled<TOdcExtListBox>);

 public:
  using TOdcLabeled::TOdcLabeled;

 protected:
  static void Publish(TPropertyTable<TOdcLabeledExtListBox>& table);
  void AfterConstruction() override;
};

}  // namespace tamsenvue

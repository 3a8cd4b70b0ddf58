// The list box with a header and columns.
#pragma once

#include <span>

#include "controls/labels/BaseLabel.h"
#include "controls/lists/ListBox.h"
#include "controls/panels/ScrollBox.h"
#include "framework/controls/HeaderControl.h"
#include "support/system/IniCtrl.h"

namespace tamsenvue {

class TOdcListBox;

DECLARE_ENUM(TOdcLBGridLines, glNone, glHorizontal, glVertical, glBoth);

using TSectionEvent = TEvent<void(TObject* sender, int section, int width)>;
using TOdcLBGetLineSettingsEvent =
    TEvent<void(TObject* sender, int index, TOwnerDrawState state, TColor& backColor, TFont& font)>;
using TOdcLBCompareItemEvent = TEvent<void(TObject* sender, const WideString& a, const WideString& b, int& result)>;

// The header of a header list box, whose sections' widths can be set by number.
class TOdcHeaderControl : public THeaderControl {
  DECLARE_CLASS(TOdcHeaderControl, THeaderControl);

 public:
  using THeaderControl::THeaderControl;

  int GetSectionWidth(int index) const { return GetSections().GetItem(index)->GetWidth(); }
  // A change fires OnSectionResize.
  void SetSectionWidth(int index, int width);
  int CalcColumnsWidth() const;
  // The widths joined by commas. Setting them adds the sections that are missing; an entry that is no integer raises
  // EConvertError, and leaves those before it applied.
  WideString GetWidthsText() const;
  void SetWidthsText(const WideString& text);
};

// The list inside a TOdcListBox, which is its owner.
class TOdcMyListBox : public TOdcExtListBox {
  DECLARE_CLASS(TOdcMyListBox, TOdcExtListBox);

 public:
  using TOdcExtListBox::TOdcExtListBox;

 protected:
  void MouseMove(TShiftState shift, int x, int y) override;
};

// The settings that only decide how the columns are painted.
struct TOdcColumnLook {
  wchar_t Delimiter = L';';
  TOdcLabelOptions ColumnOptions;
  TColor SelectedColor = clHighlight;
  TColor SelectedFontColor = clHighlightText;
  TFontStyles SelectedFontStyle;
  // Whether the odd rows have the two colours that follow.
  bool AlternateColors = false;
  TColor AltLineColor = clSilver;
  TColor AltFontColor = clWindowText;
  TOdcLBGridLines GridLines = glNone;
  TColor GridHorzColor = clSilver;
  TColor GridVertColor = clSilver;
  TPenStyle GridHorzStyle = psSolid;
  TPenStyle GridVertStyle = psSolid;

  bool operator==(const TOdcColumnLook&) const = default;
};

// A header above a list, in a box that scrolls the two sideways together. Each row is one string, whose columns are
// parted by the delimiter. Most published properties are those of the header or the list, and are reached in code
// through GetHeader and GetList.
class TOdcListBox : public TOdcCustomScrollBox {
  DECLARE_CLASS(TOdcListBox, TOdcCustomScrollBox);

 public:
  explicit TOdcListBox(TComponent* owner);

  TOdcHeaderControl& GetHeader() const { return *FHeader; }
  TOdcMyListBox& GetList() const { return *FList; }
  THeaderSections& GetHeaderSections() const { return FHeader->GetSections(); }
  TCanvas& GetCanvas() const { return FList->GetCanvas(); }
  // Whether the header takes the mouse.
  bool GetAllowResize() const { return FAllowResize; }
  void SetAllowResize(bool value);
  // Each of its fields is published under its own name.
  const TOdcColumnLook& GetLook() const { return FLook; }
  void SetLook(const TOdcColumnLook& value);
  // Only with another style than lbStandard does OnDrawItem replace the drawing of the columns.
  TListBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  // The width of the header and the list; 0 is that of the box.
  int GetVirtualWidth() const { return FVirtualWidth; }
  void SetVirtualWidth(int value);
  // Whether the virtual width follows the columns while they do not fit.
  bool GetVirtualAutoWidth() const { return FVirtualAutoWidth; }
  void SetVirtualAutoWidth(bool value);

  // --- Rows ----------------------------------------------------------------------------------------------------------
  TStrings& GetItems() const { return FList->GetItems(); }
  int GetCount() const { return FList->GetCount(); }
  void SetCount(int value) { FList->SetCount(value); }
  void Clear() { FList->Clear(); }
  int ItemAtPos(TPoint point, bool existing) const { return FList->ItemAtPos(point, existing); }
  void AddLine(const std::vector<WideString>& parts);
  // Columns count from 0.
  WideString ItemPart(int index, int part) const { return GetPartString(GetItems().Get(index), part); }
  WideString GetPartString(const WideString& row, int part) const;
  void SetItemPart(int index, int part, const WideString& value);
  // Sorts by OnSSCompareItem or, without it, by the columns in turn. The selection keeps its indexes.
  void SpecialSort(const std::vector<int>& columns = {});
  bool GetSortDescending() const { return FSortDescending; }
  void SetSortDescending(bool value) { FSortDescending = value; }

  // --- Stored column widths. They are read when the form is loaded, and written when the list is freed.
  // ---------------
  TOdcIniUse GetIniUse() const { return FIniUse; }
  void SetIniUse(TOdcIniUse value) { FIniUse = value; }
  TOdcIniCtrl* GetIniLink() const { return FIniLink; }
  void SetIniLink(TOdcIniCtrl* value);
  const WideString& GetSection() const { return FSection; }
  void SetSection(const WideString& value) { FSection = value; }
  const WideString& GetIniKey() const { return FIniKey; }
  void SetIniKey(const WideString& value) { FIniKey = value; }
  void ReadData() { DoReadData(); }
  void WriteData() { DoWriteData(); }

  bool Focused() const override { return inherited::Focused() || FList->Focused(); }
  void SetFocus() override { FList->SetFocus(); }
  // The header and the list are stored through this control's properties.
  void GetChildren(const std::function<void(TComponent&)>& /*visit*/, TComponent& /*root*/) override {}
  void Dispatch(TMessage& message) override;

  TDrawItemEvent OnDrawItem;
  // Sees each row after its background is painted.
  TDrawItemEvent OnPrepareDrawItem;
  TOdcLBGetLineSettingsEvent OnGetLineSettings;
  TMeasureItemEvent OnMeasureItem;
  TNotifyEvent OnSelect;
  TListDataEvent OnData;
  TListDataFindEvent OnDataFind;
  TOdcLBCompareItemEvent OnSSCompareItem;
  TSectionEvent OnHeaderSized;
  TSectionNotifyEvent OnHeaderSectionResize;
  TSectionNotifyEvent OnHeaderSectionClick;
  TSectionTrackEvent OnHeaderSectionTrack;
  TDrawSectionEvent OnHeaderDrawSection;
  TOdcIniCtrlEvent OnIniReadData;
  TOdcIniCtrlEvent OnIniWriteData;

 protected:
  static void Publish(TPropertyTable<TOdcListBox>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void ReadState(TReader& reader) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void AdjustClientRect(TRect& rect) override;
  void Resize() override;
  void Paint() override;

  virtual void DoReadData();
  virtual void DoWriteData();
  // The mouse moved over the list.
  virtual void InternalMouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/) {}

 private:
  friend class TOdcMyListBox;

  static constexpr std::wstring_view kDefaultSection = L"Common";
  static constexpr std::wstring_view kDefaultIniKey = L"ListBoxData";
  static constexpr int kDefaultHeaderHeight = 17;

  void ForwardEvents();
  void HeaderSized(THeaderControl* header, THeaderSection* section);
  void UpdateVirtualWidth();
  TOdcIniCtrl* GetStore() const;

  // Null until AfterConstruction.
  TOdcHeaderControl* FHeader = nullptr;
  TOdcMyListBox* FList = nullptr;
  TOdcColumnLook FLook;
  TListBoxStyle FStyle = lbStandard;
  bool FAllowResize = true;
  int FVirtualWidth = 0;
  bool FVirtualAutoWidth = false;
  bool FSortDescending = false;
  TOdcIniUse FIniUse = ioNone;
  TOdcIniCtrl* FIniLink = nullptr;
  WideString FSection{kDefaultSection};
  WideString FIniKey{kDefaultIniKey};
};

}  // namespace tamsenvue

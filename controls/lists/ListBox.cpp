#include "controls/lists/ListBox.h"

#include "controls/base/Common.h"
#include "controls/lists/ListBoxPainter.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Frames.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {
namespace {

constexpr int kExtentPadding = 4;

}  // namespace

TOdcCustomListBox::TOdcCustomListBox(TComponent* owner) : inherited(owner) {
  SetStyle(lbOwnerDrawFixed);
  FFont3D.OnChange = {this, &TOdcCustomListBox::GetChange};
}

template <auto Field>
void TOdcCustomListBox::PublishLook(TPropertyTable<TOdcCustomListBox>& table, std::string_view name) {
  const auto get = [](TOdcCustomListBox& list) { return list.FLook.*Field; };
  const auto set = [](TOdcCustomListBox& list, auto value) {
    TOdcListBoxLook look = list.FLook;
    look.*Field = value;
    list.SetLook(look);
  };
  table.Add(name, get, set).Default(TOdcListBoxLook().*Field);
}

void TOdcCustomListBox::Publish(TPropertyTable<TOdcCustomListBox>& table) {
  using T = TOdcCustomListBox;
  using TLook = TOdcListBoxLook;
  ExposeWinControlProperties(table);
  table.Expose({"BorderStyle", "Color", "Ctl3D", "ExtendedSelect", "Font", "ImeMode", "ImeName", "IntegralHeight",
                "ItemHeight", "MultiSelect", "ParentColor", "ParentCtl3D", "ParentFont", "Sorted", "OnDrawItem",
                "OnMeasureItem"});
  table.Add("About", &T::About);
  table.Add("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(true);
  table.Add("EditOptions", &T::GetEditOptions, &T::SetEditOptions).Default(TOdcListBoxEditOptions());
  table.Add("Flat", &T::GetFlat, &T::SetFlat).Default(false);
  table.Add("Font3D", &T::GetFont3D);
  table.Add("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(false);
  table.Add("ItemAutoHeight", &T::GetItemAutoHeight, &T::SetItemAutoHeight).Default(false);
  table.Add("LargeTextOptions", &T::GetLargeTextOptions, &T::SetLargeTextOptions).Default(lbltNone);
  table.Add("MeasureItemEvent", &T::GetMeasureItemEvent, &T::SetMeasureItemEvent).Default(false);
  table.Add("MultiLine", &T::GetMultiLine, &T::SetMultiLine).Default(false);
  table.Add("Transparent", &T::GetTransparent, &T::SetTransparent).Default(false);
  table.Add("VerticalScrollBar", &T::GetVerticalScrollBar, &T::SetVerticalScrollBar).Default(true);
  table.Add("VirtualMode", &T::GetVirtualMode, &T::SetVirtualMode).Default(false);
  PublishLook<&TLook::BeveledFocus>(table, "BeveledFocus");
  PublishLook<&TLook::BevelFocusLightColor>(table, "BevelFocusLightColor");
  PublishLook<&TLook::BevelFocusShadowColor>(table, "BevelFocusShadowColor");
  PublishLook<&TLook::DisabledColor>(table, "DisabledColor");
  PublishLook<&TLook::HideFocus>(table, "HideFocus");
  PublishLook<&TLook::HorzGridColor>(table, "HorzGridColor");
  PublishLook<&TLook::HorzGridLine>(table, "HorzGridLine");
  PublishLook<&TLook::HorzGridStyle>(table, "HorzGridStyle");
  PublishLook<&TLook::Margin>(table, "Margin");
  PublishLook<&TLook::SelectedColor>(table, "SelectedColor");
  PublishLook<&TLook::SelectedFontColor>(table, "SelectedFontColor");
  PublishLook<&TLook::SelectedFontStyle>(table, "SelectedFontStyle");
  table.Add("OnEditChange", &T::OnEditChange);
  table.Add("OnEditMeasure", &T::OnEditMeasure);
  table.Add("OnEditShow", &T::OnEditShow);
}

void TOdcCustomListBox::BeforeDestruction() {
  FRowHint.Cancel();
  FRowEditor.Discard();
  inherited::BeforeDestruction();
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TOdcCustomListBox::SetLook(const TOdcListBoxLook& value) {
  if (Store(FLook, value)) {
    Invalidate();
  }
}

void TOdcCustomListBox::GetChange(TObject* /*sender*/) {
  MeasureAllRows();
  Invalidate();
}

void TOdcCustomListBox::SetHideSelection(bool value) {
  if (!(value && GetMultiSelect()) && Store(FHideSelection, value)) {
    Invalidate();
  }
}

void TOdcCustomListBox::SetTransparent(bool value) {
  if (Store(FTransparent, value)) {
    OdcSetOpaque(*this, !value);
    RecreateWnd();
  }
}

void TOdcCustomListBox::SetFlat(bool value) {
  if (Store(FFlat, value)) {
    RecreateWnd();
  }
}

void TOdcCustomListBox::SetVerticalScrollBar(bool value) {
  if (Store(FVerticalScrollBar, value)) {
    RecreateWnd();
  }
}

void TOdcCustomListBox::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChanged();
  }
}

bool TOdcCustomListBox::UseXP() const {
  return FCtlXP && OdcApplication().GetUseXPThemes();
}

void TOdcCustomListBox::SetMultiLine(bool value) {
  if (Store(FMultiLine, value)) {
    FLargeTextOptions = value ? lbltNone : FLargeTextOptions;
    RecreateWnd();
  }
}

void TOdcCustomListBox::SetLargeTextOptions(TOdcListBoxLargeTextOptions value) {
  if (Store(FLargeTextOptions, value)) {
    FMultiLine = FMultiLine && value == lbltNone;
    RecreateWnd();
  }
}

void TOdcCustomListBox::SetStyleFlag(bool& flag, bool value) {
  if (!Store(flag, value)) {
    return;
  }
  const TListBoxStyle stored = FItemAutoHeight || FMeasureItemEvent ? lbOwnerDrawVariable : lbOwnerDrawFixed;
  const TListBoxStyle style = FVirtualMode ? lbVirtualOwnerDraw : stored;
  if (style != GetStyle()) {
    SetStyle(style);
  } else {
    RecreateWnd();
  }
}

// --- The window ------------------------------------------------------------------------------------------------------

void TOdcCustomListBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
  if (FLargeTextOptions != lbltHorzScrollBar && GetColumns() == 0) {
    params.Style &= ~WS_HSCROLL;
  }
  if (!FVerticalScrollBar) {
    params.Style &= ~WS_VSCROLL;
  }
  if (UseXP() && GetCtl3D() && GetBorderStyle() == bsSingle) {
    params.Style |= WS_BORDER;
    params.ExStyle &= ~WS_EX_CLIENTEDGE;
  }
}

void TOdcCustomListBox::CreateWnd() {
  FHideSelection = FHideSelection && !GetMultiSelect();
  FRowWidths.clear();
  FExtent = 0;
  FPaintedTopIndex = -1;
  inherited::CreateWnd();
}

void TOdcCustomListBox::WndProc(TMessage& message) {
  inherited::WndProc(message);
  if (FLargeTextOptions != lbltHorzScrollBar || message.Result < 0) {
    return;
  }
  switch (message.Msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
      RowAdded(static_cast<int>(message.Result));
      break;
    case LB_DELETESTRING:
      RowDeleted(static_cast<int>(message.WParam));
      break;
    case LB_RESETCONTENT:
    case LB_SETCOUNT:
    case WM_SETFONT:
      MeasureAllRows();
      break;
    default:
      break;
  }
}

void TOdcCustomListBox::Dispatch(TMessage& message) {
  if (DispatchPainting(message)) {
    return;
  }
  inherited::Dispatch(message);
  if (IsDestroying()) {
    return;
  }
  switch (message.Msg) {
    case CN_COMMAND:
      if (HIWORD(message.WParam) == LBN_SELCHANGE) {
        DoSelect();
      }
      break;
    case WM_SIZE:
      WMSize();
      break;
    case WM_SETCURSOR:
      WMSetCursor(message);
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      FMouseOver = message.Msg == CM_MOUSEENTER;
      if (!FMouseOver) {
        FRowHint.Cancel();
      }
      ActivityChanged();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (FHideSelection) {
        Invalidate();
      }
      ActivityChanged();
      break;
    case CM_ENABLEDCHANGED:
      FRowHint.Cancel();
      ActivityChanged();
      Invalidate();
      break;
    case WM_THEMECHANGED:
    case CM_ODCTHEMECHANGED:
      DoThemeChanged();
      break;
    case WM_MOVE:
    case CM_ODCSCROLLED:
      if (CheckOptimized()) {
        Invalidate();
      }
      break;
    default:
      break;
  }
}

bool TOdcCustomListBox::DispatchPainting(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      TListBoxPainter(*this).PaintRow(*message.LParamAs<DRAWITEMSTRUCT>());
      return true;
    case WM_ERASEBKGND:
      message.Result = TListBoxPainter(*this).Erase(message.WParamAs<HDC>());
      return true;
    case WM_PAINT:
      // The system scrolls by moving pixels, and a borrowed background must not move with them.
      if (CheckOptimized() && Store(FPaintedTopIndex, GetTopIndex())) {
        Invalidate();
      }
      inherited::Dispatch(message);
      ActivityChanged();
      return true;
    case WM_NCPAINT:
      inherited::Dispatch(message);
      ActivityChanged();
      return true;
    default:
      return false;
  }
}

// The border shows whether the list is enabled, focused or under the mouse.
void TOdcCustomListBox::ActivityChanged() {
  if (HandleAllocated() && GetBorderStyle() == bsSingle && (FFlat || (UseXP() && GetCtl3D()))) {
    TListBoxPainter(*this).DrawBorder();
  }
}

void TOdcCustomListBox::WMSize() {
  CancelEditMode();
  if (FItemAutoHeight && FMultiLine) {
    MeasureListBoxItems();
  } else if (FLargeTextOptions == lbltEndEllipsis || FLargeTextOptions == lbltPathEllipsis) {
    Invalidate();
  }
}

void TOdcCustomListBox::WMSetCursor(const TMessage& message) {
  if (FLargeTextOptions == lbltShowHint && LOWORD(message.LParam) == HTCLIENT && !IsDesigning() &&
      GetEditor() == nullptr) {
    FRowHint.Track(ScreenToClient(TScreen::GetCursorPos()));
  } else {
    FRowHint.Cancel();
  }
}

// --- Row sizes -------------------------------------------------------------------------------------------------------

void TOdcCustomListBox::DrawItem(int index, const TRect& bounds, TOwnerDrawState state) {
  const TRect textBounds(bounds.left + FLook.Margin, bounds.top, bounds.right - FLook.Margin, bounds.bottom - 1);
  if (OnDrawItem) {
    OnDrawItem(this, index, textBounds, state);
  } else {
    TListBoxPainter(*this).DrawRowText(GetStringValue(index), textBounds);
  }
}

void TOdcCustomListBox::MeasureItem(int index, int& height) {
  inherited::MeasureItem(index, height);
  if (!FItemAutoHeight || index < 0 || index >= GetCount()) {
    return;
  }
  TRect bounds(0, 0, GetClientWidth() - 2 * FLook.Margin, 0);
  OdcDrawTextCalc(FMultiLine ? GetStringValue(index) : L"Wq", &FFont3D, bounds, GetFont(), FMultiLine, false, 0, 0);
  if (height < bounds.bottom) {
    height = bounds.bottom + 1;
  }
}

void TOdcCustomListBox::MeasureListBoxItems() {
  if (!HandleAllocated() || GetStyle() != lbOwnerDrawVariable) {
    return;
  }
  // New heights can bring up the scroll bar, which narrows the rows and asks for this again.
  if (FMeasuring) {
    return;
  }
  const TScopedValue measuring(FMeasuring, true);
  const auto measureRows = [this] {
    const int width = GetClientWidth();
    for (int index = 0, count = static_cast<int>(Perform(LB_GETCOUNT)); index < count; ++index) {
      Perform(LB_SETITEMHEIGHT, index, MeasuredHeight(index));
    }
    return width;
  };
  if (measureRows() > GetClientWidth()) {
    measureRows();
  }
  Invalidate();
}

int TOdcCustomListBox::GetHorzExtent(int index) {
  TRect bounds;
  OdcDrawTextCalc(GetStringValue(index), &FFont3D, bounds, GetFont(), false, false, 0, 0);
  return bounds.Width() + kExtentPadding;
}

void TOdcCustomListBox::MeasureAllRows() {
  if (FLargeTextOptions != lbltHorzScrollBar || !HandleAllocated()) {
    return;
  }
  FRowWidths.resize(std::max<LRESULT>(Perform(LB_GETCOUNT), 0));
  for (int index = 0; index < CountOf(FRowWidths); ++index) {
    FRowWidths[index] = GetHorzExtent(index);
  }
  SetExtent(FRowWidths.empty() ? 0 : std::ranges::max(FRowWidths));
}

void TOdcCustomListBox::RowAdded(int index) {
  const int width = GetHorzExtent(index);
  FRowWidths.insert(FRowWidths.begin() + std::min(index, CountOf(FRowWidths)), width);
  SetExtent(std::max(FExtent, width));
}

void TOdcCustomListBox::RowDeleted(int index) {
  if (index < 0 || index >= CountOf(FRowWidths)) {
    return;
  }
  const bool wasWidest = FRowWidths[index] >= FExtent;
  FRowWidths.erase(FRowWidths.begin() + index);
  if (wasWidest) {
    SetExtent(FRowWidths.empty() ? 0 : std::ranges::max(FRowWidths));
  }
}

void TOdcCustomListBox::SetExtent(int value) {
  if (value < FExtent) {
    Perform(WM_HSCROLL, SB_LEFT);
  }
  if (Store(FExtent, value)) {
    Perform(LB_SETHORIZONTALEXTENT, value);
  }
}

// --- Editing ---------------------------------------------------------------------------------------------------------

void TOdcCustomListBox::SetEditOptions(TOdcListBoxEditOptions value) {
  FEditOptions = value;
  if (IsDesigning()) {
    CancelEditMode();
  }
}

void TOdcCustomListBox::EnterEditMode(bool insert, int index) {
  FRowHint.Cancel();
  if (CanEdit()) {
    CancelEditMode();
    FRowEditor.Open(insert, index);
  }
}

void TOdcCustomListBox::DisplayEditor(int index) {
  if (index >= 0 && index < GetCount()) {
    CancelEditMode();
    SetItemIndex(index);
    EnterEditMode(false, -1);
  }
}

void TOdcCustomListBox::DeleteSelected() {
  const int current = GetItemIndex();
  inherited::DeleteSelected();
  if (!GetMultiSelect()) {
    SetItemIndex(std::min(current, GetCount() - 1));
  }
}

void TOdcCustomListBox::KeyDown(WORD& key, TShiftState shift) {
  FRowHint.Cancel();
  if (key == VK_INSERT && FEditOptions.Has(lboAllowInsert)) {
    EnterEditMode(true, GetItemIndex() + (shift.Has(ssCtrl) ? 1 : 0));
  } else if (key == VK_DELETE && FEditOptions.Has(lboAllowDelete) && !FVirtualMode) {
    DeleteSelected();
  } else if (key == VK_F2 && FEditOptions.Has(lboAllowEdit)) {
    EnterEditMode(false, -1);
  } else {
    inherited::KeyDown(key, shift);
  }
}

void TOdcCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FRowHint.Cancel();
  inherited::MouseDown(button, shift, x, y);
}

// --- The background chain --------------------------------------------------------------------------------------------

int TOdcCustomListBox::GetFrameWidth() const {
  return OdcGetCtrlBorderWidth(GetCtl3D(), GetBorderStyle(), UseXP());
}

TBitmap* TOdcCustomListBox::BackBitmap() {
  return BackBitmapCheck() ? OdcBackBitmap(*this) : nullptr;
}

bool TOdcCustomListBox::BackBitmapCheck() {
  return OdcBackBitmapCheck(*this);
}

bool TOdcCustomListBox::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD /*flags*/) {
  const TBitmap* background = BackBitmap();
  if (background != nullptr) {
    OdcCopyBackground(canvas, dest, *background, BackMapPoint(source));
  }
  return background != nullptr;
}

TPoint TOdcCustomListBox::BackMapPoint(TPoint point) {
  return OdcBackMapPoint(*this, point) + TPoint(GetFrameWidth(), GetFrameWidth());
}

HPALETTE TOdcCustomListBox::BackBitmapPalette() {
  return OdcBackBitmapPalette(*this);
}

void TOdcCustomListBox::BackUpdate() {
  if (!OdcIsInFlux(*this)) {
    Repaint();
  }
}

void TOdcExtListBox::Publish(TPropertyTable<TOdcExtListBox>& table) {
  table.Expose({"AutoComplete", "Columns", "Items", "OnData", "OnDataFind", "OnDataObject"});
}

void TOdcLabeledExtListBox::Publish(TPropertyTable<TOdcLabeledExtListBox>& table) {
  PublishLabelProperties(table);
}

void TOdcLabeledExtListBox::AfterConstruction() {
  inherited::AfterConstruction();
  SetHasLabel(true);
}

}  // namespace tamsenvue

#include "controls/lists/HeaderListBox.h"

#include "controls/base/Common.h"
#include "controls/lists/ColumnPainter.h"
#include "controls/lists/ColumnRows.h"
#include "framework/core/Callback.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/forms/Form.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcStrings.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{100, 100};
constexpr wchar_t kWidthSeparator = L',';

// A handler that fires whichever handler the event has at that time.
template <class... Args>
TEvent<void(Args...)> Relay(const TEvent<void(Args...)>& event) {
  return [&event](Args... args) { event(args...); };
}

}  // namespace

// --- TOdcHeaderControl -----------------------------------------------------------------------------------------------

void TOdcHeaderControl::SetSectionWidth(int index, int width) {
  THeaderSection* section = GetSections().GetItem(index);
  if (section->GetWidth() != width) {
    section->SetWidth(width);
    OnSectionResize(this, section);
  }
}

int TOdcHeaderControl::CalcColumnsWidth() const {
  int total = 0;
  for (int index = 0; index < GetSections().GetCount(); ++index) {
    total = CheckedAdd(total, GetSectionWidth(index));
  }
  return total;
}

WideString TOdcHeaderControl::GetWidthsText() const {
  std::vector<WideString> widths;
  widths.reserve(GetSections().GetCount());
  for (int index = 0; index < GetSections().GetCount(); ++index) {
    widths.push_back(std::to_wstring(GetSectionWidth(index)));
  }
  return OdcCodeString(widths, kWidthSeparator);
}

void TOdcHeaderControl::SetWidthsText(const WideString& text) {
  TStringList widths;
  OdcParseToStrList(text, kWidthSeparator, widths);
  const auto update = UpdateScope(GetSections());
  for (int index = 0; index < widths.GetCount(); ++index) {
    const int width = StrToInt(widths.Get(index));
    if (index == GetSections().GetCount()) {
      GetSections().Add()->SetText(Format(L"S. %d", index + 1));
    }
    GetSections().GetItem(index)->SetWidth(width);
  }
}

// --- TOdcMyListBox ---------------------------------------------------------------------------------------------------

void TOdcMyListBox::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  if (auto* box = dynamic_cast<TOdcListBox*>(GetParent())) {
    box->InternalMouseMove(shift, x, y);
  }
}

// --- TOdcListBox -----------------------------------------------------------------------------------------------------

TOdcListBox::TOdcListBox(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() - csAcceptsControls);
  SetBoundsRect({TPoint(), kDefaultSize});
  SetAutoScroll(false);
  GetVertScrollBar().SetVisible(false);
}

void TOdcListBox::AfterConstruction() {
  inherited::AfterConstruction();
  FHeader = Create<TOdcHeaderControl>(this);
  FList = Create<TOdcMyListBox>(this);
  FHeader->SetHeight(kDefaultHeaderHeight);
  FHeader->GetSections().Add();
  FList->SetCtl3D(false);
  FList->SetParentCtl3D(false);
  FList->SetBorderStyle(bsNone);
  FList->SetAlign(alClient);
  ForwardEvents();
  FHeader->SetParent(this);
  FList->SetParent(this);
}

void TOdcListBox::ForwardEvents() {
  FHeader->OnSectionResize = {this, &TOdcListBox::HeaderSized};
  FHeader->OnSectionClick = Relay(OnHeaderSectionClick);
  FHeader->OnSectionTrack = Relay(OnHeaderSectionTrack);
  FHeader->OnDrawSection = Relay(OnHeaderDrawSection);

  FList->OnDrawItem = [this](TWinControl*, int index, const TRect& bounds, TOwnerDrawState state) {
    if (!OdcIsInFlux(*this)) {
      TColumnPainter(*this).PaintRow(index, bounds, state);
    }
  };
  FList->OnDataFind = [this](TWinControl* list, const WideString& text) {
    return OnDataFind ? OnDataFind(list, text) : -1;
  };
  FList->OnData = Relay(OnData);
  FList->OnMeasureItem = Relay(OnMeasureItem);
  FList->OnSelect = Relay(OnSelect);
  FList->OnClick = Relay(OnClick);
  FList->OnDblClick = Relay(OnDblClick);
  FList->OnMouseDown = Relay(OnMouseDown);
  FList->OnMouseMove = Relay(OnMouseMove);
  FList->OnMouseUp = Relay(OnMouseUp);
  FList->OnKeyDown = Relay(OnKeyDown);
  FList->OnKeyPress = Relay(OnKeyPress);
  FList->OnKeyUp = Relay(OnKeyUp);

  for (TControl* part : std::initializer_list<TControl*>{FHeader, FList}) {
    part->OnStartDrag = Relay(OnStartDrag);
    part->OnEndDrag = Relay(OnEndDrag);
    part->OnDragDrop = Relay(OnDragDrop);
    part->OnDragOver = [this](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
      accept = static_cast<bool>(OnDragOver);
      OnDragOver(sender, source, x, y, state, accept);
    };
  }
}

void TOdcListBox::BeforeDestruction() {
  if (FList != nullptr && !IsDesigning()) {
    GuardCallback(this, [this] { DoWriteData(); });
  }
  Destroying();
  inherited::BeforeDestruction();
}

void TOdcListBox::ReadState(TReader& reader) {
  if (dynamic_cast<TFrame*>(GetParent()) == nullptr) {
    GetHeaderSections().Clear();
  }
  inherited::ReadState(reader);
}

void TOdcListBox::Loaded() {
  inherited::Loaded();
  try {
    if (!IsDesigning()) {
      DoReadData();
    }
  } catch (const EConvertError&) {
    // A damaged width must not keep the form from opening. The columns from there on keep their designed widths.
  }
  UpdateVirtualWidth();
}

void TOdcListBox::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FIniLink) {
    FIniLink = nullptr;
  } else if (operation == opInsert && FIniUse == ioUseLink && FIniLink == nullptr) {
    SetIniLink(dynamic_cast<TOdcIniCtrl*>(component));
  }
}

void TOdcListBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
  if (FList == nullptr || IsDestroying()) {
    return;
  }
  if (message.Msg == CM_ODCTRANSPARENCYCHANGED) {
    FList->SetTransparent(GetTransparent());
  } else if (message.Msg == CM_ENABLEDCHANGED) {
    FList->SetEnabled(GetEnabled());
    SetAllowResize(FAllowResize);
  }
}

// --- Look and layout -------------------------------------------------------------------------------------------------

void TOdcListBox::SetAllowResize(bool value) {
  FAllowResize = value;
  FHeader->SetEnabled(value && GetEnabled());
}

void TOdcListBox::SetLook(const TOdcColumnLook& value) {
  FLook = value;
  // The list paints the margins of a selected row.
  TOdcListBoxLook listLook = FList->GetLook();
  listLook.SelectedColor = value.SelectedColor;
  FList->SetLook(listLook);
  FList->Invalidate();
}

void TOdcListBox::SetStyle(TListBoxStyle value) {
  FStyle = value;
  FList->SetMeasureItemEvent(value == lbOwnerDrawVariable || value == lbVirtualOwnerDraw);
  FList->SetVirtualMode(value == lbVirtual || value == lbVirtualOwnerDraw);
  FList->Invalidate();
}

void TOdcListBox::SetVirtualWidth(int value) {
  if (value >= 0 && Store(FVirtualWidth, value)) {
    GetHorzScrollBar().SetPosition(0);
    UpdateVirtualWidth();
  }
}

void TOdcListBox::SetVirtualAutoWidth(bool value) {
  if (Store(FVirtualAutoWidth, value)) {
    FVirtualWidth = 0;
    UpdateVirtualWidth();
  }
}

void TOdcListBox::UpdateVirtualWidth() {
  if (OdcIsInFlux(*this)) {
    return;
  }
  if (FVirtualAutoWidth) {
    const int total = FHeader->CalcColumnsWidth();
    FVirtualWidth = total > GetClientWidth() ? total : 0;
  }
  GetHorzScrollBar().SetRange(FVirtualWidth);
  Realign();
  FList->Invalidate();
}

// The header and the list are aligned in an area as wide as the virtual width.
void TOdcListBox::AdjustClientRect(TRect& rect) {
  inherited::AdjustClientRect(rect);
  if (FVirtualWidth > 0) {
    rect.right = rect.left + FVirtualWidth;
  }
}

void TOdcListBox::Resize() {
  inherited::Resize();
  if (FList != nullptr) {
    UpdateVirtualWidth();
  }
}

// Only what a narrow virtual width leaves uncovered is the box's own to paint.
void TOdcListBox::Paint() {
  OdcFillSolid(inherited::GetCanvas(), GetClientRect(), FList->GetColor());
  inherited::Paint();
}

void TOdcListBox::HeaderSized(THeaderControl* header, THeaderSection* section) {
  const TLifeGuard alive(this);
  UpdateVirtualWidth();
  OnHeaderSized(header, section->GetIndex(), section->GetWidth());
  OnHeaderSectionResize(header, section);
}

// --- Rows ------------------------------------------------------------------------------------------------------------

void TOdcListBox::AddLine(const std::vector<WideString>& parts) {
  GetItems().Add(OdcCodeString(parts, FLook.Delimiter));
}

WideString TOdcListBox::GetPartString(const WideString& row, int part) const {
  return OdcGetCodedString(row, FLook.Delimiter, part);
}

void TOdcListBox::SetItemPart(int index, int part, const WideString& value) {
  if (index < GetCount()) {
    WideString row = GetItems().Get(index);
    OdcSetCodedString(row, value, FLook.Delimiter, part);
    GetItems().Put(index, row);
  }
}

void TOdcListBox::SpecialSort(const std::vector<int>& columns) {
  if (GetCount() < 2 || (columns.empty() && !OnSSCompareItem)) {
    return;
  }
  if (FList->IsVirtual()) {
    throw EListError(L"The items of a virtual list box cannot be sorted");
  }
  TStrings& items = GetItems();
  std::vector<TColumnRow> rows;
  rows.reserve(items.GetCount());
  for (int index = 0; index < items.GetCount(); ++index) {
    rows.push_back({items.Get(index), items.GetObject(index)});
  }
  SortRows(rows, [&](const WideString& a, const WideString& b) {
    int order = OnSSCompareItem ? 0 : CompareColumns(a, b, FLook.Delimiter, columns);
    OnSSCompareItem(this, a, b, order);
    order = std::clamp(order, -1, 1);
    return FSortDescending ? -order : order;
  });

  const std::vector<int> selection = FList->GetSelection();
  const int topIndex = FList->GetTopIndex();
  const auto update = UpdateScope(items);
  FList->Clear();
  for (const TColumnRow& row : rows) {
    items.InsertObject(items.GetCount(), row.Text, row.Object);
  }
  for (const int index : selection) {
    FList->SetSelected(index, true);
  }
  FList->SetTopIndex(topIndex);
}

// --- Stored column widths --------------------------------------------------------------------------------------------

void TOdcListBox::SetIniLink(TOdcIniCtrl* value) {
  FIniLink = value;
  if (value != nullptr) {
    value->FreeNotification(this);
  }
}

TOdcIniCtrl* TOdcListBox::GetStore() const {
  if (FIniUse == ioUseGlobal) {
    return &OdcApplication().GetIniCtrl();
  }
  return FIniUse == ioUseLink ? FIniLink : nullptr;
}

void TOdcListBox::DoReadData() {
  TOdcIniCtrl* store = GetStore();
  if (store != nullptr) {
    const TScopeExit layOut([this] { UpdateVirtualWidth(); });
    FHeader->SetWidthsText(store->ReadString(FSection, FIniKey, {}));
  }
  OnIniReadData(this, store, FSection);
}

void TOdcListBox::DoWriteData() {
  TOdcIniCtrl* store = GetStore();
  if (store != nullptr) {
    const WideString widths = FHeader->GetWidthsText();
    widths.empty() ? store->DeleteKey(FSection, FIniKey) : store->WriteString(FSection, FIniKey, widths);
  }
  OnIniWriteData(this, store, FSection);
}

}  // namespace tamsenvue

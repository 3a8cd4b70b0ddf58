#include "framework/controls/HeaderControl.h"

#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{200, 17};
// By TAlignment.
constexpr std::array<int, kEnumCount<TAlignment>> kAlignmentFormats{HDF_LEFT, HDF_RIGHT, HDF_CENTER};

bool IsAboutSection(UINT code) {
  return code == HDN_ITEMCLICKW || code == HDN_BEGINTRACKW || code == HDN_TRACKW || code == HDN_ENDTRACKW;
}

}  // namespace

void THeaderSection::Publish(TPropertyTable<THeaderSection>& table) {
  using T = THeaderSection;
  table.Add("Alignment", &T::GetAlignment, &T::SetAlignment).Default(taLeftJustify);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(THeaderSectionStyle::hsText);
  table.Add("Text", &T::GetText, &T::SetText);
  table.Add("Width", &T::GetWidth, &T::SetWidth).Default(kDefaultWidth);
}

void THeaderSection::SetText(const WideString& value) {
  if (Store(FText, value)) {
    Changed(false);
  }
}

void THeaderSection::SetWidth(int value) {
  if (Store(FWidth, std::clamp(value, 0, kMaxWidth))) {
    Changed(false);
  }
}

void THeaderSection::SetAlignment(TAlignment value) {
  if (Store(FAlignment, value)) {
    Changed(false);
  }
}

void THeaderSection::SetStyle(THeaderSectionStyle value) {
  if (Store(FStyle, value)) {
    Changed(false);
  }
}

void THeaderSection::Assign(const TPersistent* source) {
  const auto* section = dynamic_cast<const THeaderSection*>(source);
  if (section == nullptr) {
    inherited::Assign(source);
    return;
  }
  FText = section->FText;
  FWidth = section->FWidth;
  FAlignment = section->FAlignment;
  FStyle = section->FStyle;
  Changed(false);
}

THeaderSections::THeaderSections(THeaderControl& header)
    : TOwnedCollection(&header, ItemsOf<THeaderSection>()), FHeader(header) {}

void THeaderSections::Update(TCollectionItem* item) {
  if (!FHeader.HandleAllocated()) {
    return;
  }
  if (item != nullptr) {
    FHeader.SendSection(HDM_SETITEMW, static_cast<THeaderSection&>(*item));
  } else {
    FHeader.SendAllSections();
  }
}

THeaderControl::THeaderControl(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({});
  SetBoundsRect({TPoint(), kDefaultSize});
  SetAlign(alTop);
}

void THeaderControl::Publish(TPropertyTable<THeaderControl>& table) {
  using T = THeaderControl;
  ExposeControlProperties(table);
  table.Redeclare("Align").Default(alTop);
  table.Expose({"Font", "ParentFont"});
  table.Add("HotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(false);
  table.Add("Sections", [](T& header) -> THeaderSections& { return header.GetSections(); });
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(THeaderStyle::hsButtons);
  table.Add("OnDrawSection", &T::OnDrawSection);
  table.Add("OnSectionClick", &T::OnSectionClick);
  table.Add("OnSectionResize", &T::OnSectionResize);
  table.Add("OnSectionTrack", &T::OnSectionTrack);
}

void THeaderControl::BeforeDestruction() {
  FSections.Clear();
  inherited::BeforeDestruction();
}

void THeaderControl::SetStyle(THeaderStyle value) {
  if (Store(FStyle, value)) {
    RecreateWnd();
  }
}

void THeaderControl::SetHotTrack(bool value) {
  if (Store(FHotTrack, value)) {
    RecreateWnd();
  }
}

void THeaderControl::CreateParams(TCreateParams& params) {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&classes);
  inherited::CreateParams(params);
  params.SystemClass = WC_HEADERW;
  params.Style |= FStyle == THeaderStyle::hsButtons ? HDS_BUTTONS : 0;
  params.Style |= FHotTrack ? HDS_HOTTRACK : 0;
}

void THeaderControl::CreateWnd() {
  inherited::CreateWnd();
  Perform(HDM_SETUNICODEFORMAT, TRUE);
  SendAllSections();
}

void THeaderControl::SendSection(UINT msg, const THeaderSection& section) {
  WideString text = section.GetText();
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
  item.cxy = section.GetWidth();
  item.pszText = text.data();
  item.fmt = kAlignmentFormats[Ord(section.GetAlignment())] |
             (section.GetStyle() == THeaderSectionStyle::hsOwnerDraw ? HDF_OWNERDRAW : HDF_STRING);
  Perform(msg, section.GetIndex(), ToLParam(&item));
}

void THeaderControl::SendAllSections() {
  for (LRESULT count = Perform(HDM_GETITEMCOUNT); count > 0; --count) {
    Perform(HDM_DELETEITEM, count - 1);
  }
  for (int index = 0; index < FSections.GetCount(); ++index) {
    SendSection(HDM_INSERTITEMW, *FSections.GetItem(index));
  }
}

void THeaderControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY:
      if (IsAboutSection(message.LParamAs<NMHDR>()->code)) {
        CNNotify(*message.LParamAs<NMHEADERW>());
      }
      break;
    case CN_DRAWITEM:
      CNDrawItem(*message.LParamAs<DRAWITEMSTRUCT>());
      message.Result = TRUE;
      break;
    default:
      inherited::Dispatch(message);
  }
}

void THeaderControl::CNNotify(const NMHEADERW& notice) {
  if (notice.iItem < 0 || notice.iItem >= FSections.GetCount()) {
    return;
  }
  THeaderSection* section = FSections.GetItem(notice.iItem);
  const TLifeGuard alive(section);
  const bool hasWidth = notice.pitem != nullptr && (notice.pitem->mask & HDI_WIDTH) != 0;
  const int width = hasWidth ? std::max(notice.pitem->cxy, 0) : section->GetWidth();
  switch (notice.hdr.code) {
    case HDN_ITEMCLICKW:
      OnSectionClick(this, section);
      break;
    case HDN_BEGINTRACKW:
      OnSectionTrack(this, section, width, TSectionTrackState::tsTrackBegin);
      break;
    case HDN_TRACKW:
      OnSectionTrack(this, section, width, TSectionTrackState::tsTrackMove);
      break;
    default:
      OnSectionTrack(this, section, width, TSectionTrackState::tsTrackEnd);
      if (!section->IsFreed()) {
        section->SetWidth(width);
        OnSectionResize(this, section);
      }
  }
}

void THeaderControl::CNDrawItem(const DRAWITEMSTRUCT& item) {
  FCanvas.PaintOn(item.hDC, [&] {
    FCanvas.GetFont().Assign(&GetFont());
    FCanvas.GetBrush().SetColor(clBtnFace);
    OnDrawSection(this, FSections.GetItem(static_cast<int>(item.itemID)), item.rcItem,
                  (item.itemState & ODS_SELECTED) != 0);
  });
}

}  // namespace tamsenvue

#include "framework/controls/ScrollBox.h"

#include "framework/controls/Edit.h"
#include "framework/core/Scope.h"
#include "framework/system/FlatScrollBars.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{180, 120};
constexpr int kLineStep = 8;

}  // namespace

void TControlScrollBar::Publish(TPropertyTable<TControlScrollBar>& table) {
  using T = TControlScrollBar;
  table.Add("Visible", &T::GetVisible, &T::SetVisible).Default(true);
  table.Add("Range", &T::GetRange, &T::SetRange).Default(0).Stored([](const T& bar) { return !bar.FBox.FAutoScroll; });
  table.Add("Position", &T::GetPosition, &T::SetPosition).Default(0);
}

void TControlScrollBar::SetRange(int value) {
  FBox.FAutoScroll = false;
  if (Store(FRange, std::max(value, 0))) {
    FBox.UpdateScrollBars();
    FBox.Realign();
  }
}

void TControlScrollBar::SetVisible(bool value) {
  if (Store(FVisible, value)) {
    FBox.UpdateScrollBars();
    FBox.Realign();
  }
}

void TControlScrollBar::SetPosition(int value) {
  // The children in a stream already stand where the position puts them.
  if (FBox.IsLoading()) {
    FPosition = std::max(value, 0);
    return;
  }
  const int position = std::clamp(value, 0, std::max(GetScrollRange() - GetPageSize(), 0));
  const int shift = std::exchange(FPosition, position) - position;
  if (shift != 0) {
    UpdateWindowBar();
    FBox.MoveChildren(FKind == SB_HORZ ? TPoint(shift, 0) : TPoint(0, shift));
  }
}

int TControlScrollBar::GetPageSize() const {
  return FKind == SB_HORZ ? FBox.GetClientWidth() : FBox.GetClientHeight();
}

void TControlScrollBar::UpdateWindowBar() {
  if (FBox.HandleAllocated()) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    info.nMax = std::max(GetScrollRange() - 1, 0);
    info.nPage = std::max(GetPageSize(), 1);
    info.nPos = FPosition;
    SetFlatScrollInfo(FBox.GetWindowHandle(), FKind, info);
  }
}

void TControlScrollBar::Scroll(int code) {
  switch (code) {
    case SB_LINEUP:
    case SB_LINEDOWN:
      SetPosition(FPosition + (code == SB_LINEUP ? -kLineStep : kLineStep));
      break;
    case SB_PAGEUP:
    case SB_PAGEDOWN:
      SetPosition(FPosition + (code == SB_PAGEUP ? -GetPageSize() : GetPageSize()));
      break;
    case SB_TOP:
    case SB_BOTTOM:
      SetPosition(code == SB_TOP ? 0 : FRange);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The message has room for only 16 bits of the position.
      SCROLLINFO info{sizeof info, SIF_TRACKPOS};
      GetFlatScrollInfo(FBox.GetWindowHandle(), FKind, info);
      SetPosition(info.nTrackPos);
      break;
    }
    default:
      break;
  }
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
  SetBoundsRect({TPoint(), kDefaultSize});
}

void TScrollBox::Publish(TPropertyTable<TScrollBox>& table) {
  ExposeWinControlProperties(table);
  table.Expose({"Color", "Ctl3D", "Font", "ParentColor", "ParentCtl3D", "ParentFont"});
  table.Add("AutoScroll", &TScrollBox::GetAutoScroll, &TScrollBox::SetAutoScroll).Default(true);
  table.Add("BorderStyle", &TScrollBox::GetBorderStyle, &TScrollBox::SetBorderStyle).Default(bsSingle);
  table.Add("HorzScrollBar", &TScrollBox::GetHorzScrollBar);
  table.Add("VertScrollBar", &TScrollBox::GetVertScrollBar);
}

void TScrollBox::SetAutoScroll(bool value) {
  if (Store(FAutoScroll, value)) {
    FHorzScrollBar.FRange = 0;
    FVertScrollBar.FRange = 0;
    Realign();
  }
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  if (Store(FBorderStyle, value)) {
    RecreateWnd();
  }
}

void TScrollBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  AddFieldBorder(params, FBorderStyle, GetCtl3D());
}

void TScrollBox::CreateWnd() {
  inherited::CreateWnd();
  CalcAutoRange();
  UpdateScrollBars();
}

// A child that is stretched along a direction asks for no room in it.
void TScrollBox::CalcAutoRange() {
  if (!FAutoScroll) {
    return;
  }
  TPoint range;
  for (const TControl* child : GetControls()) {
    const TAlign align = child->GetAlign();
    const TPoint end = child->GetBoundsRect().BottomRight() + GetScrollPosition();
    if (child->GetVisible() && (align == alNone || align == alLeft) && !child->GetAnchors().Has(akRight)) {
      range.x = std::max(range.x, end.x);
    }
    if (child->GetVisible() && (align == alNone || align == alTop) && !child->GetAnchors().Has(akBottom)) {
      range.y = std::max(range.y, end.y);
    }
  }
  FHorzScrollBar.FRange = range.x;
  FVertScrollBar.FRange = range.y;
}

void TScrollBox::UpdateScrollBars() {
  if (FUpdatingBars || IsLoading() || IsDestroying()) {
    return;
  }
  const TScopedValue updating(FUpdatingBars, true);
  // A bar that comes or goes changes the page of the other one, which may then come or go as well.
  for (TControlScrollBar* bar : {&FHorzScrollBar, &FVertScrollBar, &FHorzScrollBar, &FVertScrollBar}) {
    bar->UpdateWindowBar();
  }
  FHorzScrollBar.SetPosition(FHorzScrollBar.GetPosition());
  FVertScrollBar.SetPosition(FVertScrollBar.GetPosition());
}

void TScrollBox::MoveChildren(TPoint offset) {
  DisableAlign();
  const TScopeExit realign([this] { EnableAlign(); });
  for (int index = 0; index < GetControlCount(); ++index) {
    GetControl(index)->SetBoundsRect(GetControl(index)->GetBoundsRect().Moved(offset));
  }
}

void TScrollBox::AdjustClientRect(TRect& rect) {
  const TSize content(std::max(FHorzScrollBar.GetScrollRange(), rect.Width()),
                      std::max(FVertScrollBar.GetScrollRange(), rect.Height()));
  rect = {-GetScrollPosition(), content};
}

void TScrollBox::AlignControls(TControl* control, TRect& rect) {
  inherited::AlignControls(control, rect);
  const auto getLayout = [this] { return std::tuple(GetClientRect(), FHorzScrollBar.FRange, FVertScrollBar.FRange); };
  const auto before = getLayout();
  CalcAutoRange();
  UpdateScrollBars();
  if (getLayout() != before) {
    rect = GetClientRect();
    inherited::AlignControls(control, rect);
  }
}

void TScrollBox::Dispatch(TMessage& message) {
  // A message with a window in LParam comes from a scroll bar control among the children.
  if ((message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) && message.LParam == 0) {
    (message.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar).Scroll(LOWORD(message.WParam));
    return;
  }
  inherited::Dispatch(message);
  if (message.Msg == WM_SIZE) {
    UpdateScrollBars();
  } else if (message.Msg == CM_CTL3DCHANGED && FBorderStyle == bsSingle) {
    RecreateWnd();
  }
}

}  // namespace tamsenvue

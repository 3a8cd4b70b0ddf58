#include "controls/trackbar/TrackBar.h"

#include <climits>

#include "controls/base/Common.h"
#include "controls/trackbar/TrackThumb.h"
#include "framework/core/Scope.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/Frames.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{220, 35};
constexpr int kMinTrackWidth = 3;
constexpr TOdcTimerInterval kPageInterval = 300;

}  // namespace

TOdcCustomTrackBar::TOdcCustomTrackBar(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() - csAcceptsControls);
  SetBoundsRect({TPoint(), kDefaultSize});
  SetTabStop(true);
  FTrackFillObject.OnChange = ChangeHandler();
  FCustomThumb.OnChange = {this, &TOdcCustomTrackBar::ThumbChanged};
}

void TOdcCustomTrackBar::Publish(TPropertyTable<TOdcCustomTrackBar>& table) {
  using T = TOdcCustomTrackBar;
  ExposeWinControlProperties(table);
  table.Expose("TabStop").Default(true);
  table.Expose(
      {"About", "Color", "CtlXP", "Font", "ImageList", "ImageIndex", "ListIndex", "ParentColor", "ParentFont"});
  table.Expose({"Transparent", "OnMouseWheel", "OnMouseWheelDown", "OnMouseWheelUp"});
  table.Add("MaxValue", &T::GetMaxValue, &T::SetMaxValue).Default(kMaxValue);
  table.Add("MinValue", &T::GetMinValue, &T::SetMinValue).Default(0);
  table.Add("LineSize", &T::GetLineSize, &T::SetLineSize).Default(1);
  table.Add("PageSize", &T::GetPageSize, &T::SetPageSize).Default(kPageSize);
  table.Add("Orientation", &T::GetOrientation, &T::SetOrientation).Default(toHorizontal);
  table.Add("Margin", &T::GetMargin, &T::SetMargin).Default(1).Range(INT16_MIN, INT16_MAX);
  table.Add("TrackWidth", &T::GetTrackWidth, &T::SetTrackWidth).Default(kTrackWidth).Range(INT16_MIN, INT16_MAX);
  table.Add("TrackBorderStyle", &T::GetTrackBorderStyle, &T::SetTrackBorderStyle).Default(lsLoweredExt);
  table.Add("TrackBorder", &T::GetTrackBorder, &T::SetTrackBorder).Default(0).Range(INT16_MIN, INT16_MAX);
  table.Add("TrackTransparent", &T::GetTrackTransparent, &T::SetTrackTransparent).Default(false);
  table.Add("TrackColor", &T::GetTrackColor, &T::SetTrackColor).Default(clWhite);
  table.Add("ThumbStyle", &T::GetThumbStyle, &T::SetThumbStyle).Default(tsStandard);
  table.Add("ThumbColor", &T::GetThumbColor, &T::SetThumbColor).Default(clBtnFace);
  table.Add("TickStyle", &T::GetTickStyle, &T::SetTickStyle).Default(tsAuto);
  table.Add("TickMarks", &T::GetTickMarks, &T::SetTickMarks).Default(tmBottomRight);
  table.Add("TickGap", &T::GetTickGap, &T::SetTickGap).Default(-1);
  table.Add("TickLength", &T::GetTickLength, &T::SetTickLength).Default(kTickLength).Range(INT16_MIN, INT16_MAX);
  table.Add("TickColor", &T::GetTickColor, &T::SetTickColor).Default(clBlack);
  table.Add("FocusStyle", &T::GetFocusStyle, &T::SetFocusStyle).Default(tbFocus);
  table.Add("UseFocusColor", &T::GetUseFocusColor, &T::SetUseFocusColor).Default(false);
  table.Add("FocusColor", &T::GetFocusColor, &T::SetFocusColor).Default(clGray);
  table.Add("UseGlobalTimer", &T::GetUseGlobalTimer, &T::SetUseGlobalTimer).Default(false);
  table.Add("Thumb", &T::FCustomThumb).Stored([](const T& bar) { return bar.GetThumb() != nullptr; });
  table.Add("TrackFillObject", &T::GetTrackFillObject);
  table.Add("OnChange", &T::OnChange);
  table.Add("OnDrawTick", &T::OnDrawTick);
  table.Add("OnTrack", &T::OnTrack);
}

void TOdcTrackBar::Publish(TPropertyTable<TOdcTrackBar>& table) {
  table.Add("Position", &TOdcTrackBar::GetPosition, &TOdcTrackBar::SetPosition);
}

void TOdcCustomTrackBar::Loaded() {
  inherited::Loaded();
  FMinValue = std::min(FMinValue, INT_MAX - 1);
  FMaxValue = std::max(FMaxValue, FMinValue + 1);
  FPosition = std::clamp(FPosition, FMinValue, FMaxValue);
  if (FFocusStyle == tbNoFocus) {
    SetTabStop(false);
  }
  LookChanged();
}

void TOdcCustomTrackBar::BeforeDestruction() {
  FPageTimer.reset();
  inherited::BeforeDestruction();
}

void TOdcCustomTrackBar::Assign(const TPersistent* source) {
  const auto* bar = dynamic_cast<const TOdcCustomTrackBar*>(source);
  if (bar == nullptr) {
    inherited::Assign(source);
    return;
  }
  const auto copy = [&](auto... fields) { ((this->*fields = bar->*fields), ...); };
  using T = TOdcCustomTrackBar;
  SetTrackFillObject(bar->FTrackFillObject);
  SetThumb(&bar->FCustomThumb);
  copy(&T::FMinValue, &T::FMaxValue, &T::FPosition, &T::FLineSize, &T::FPageSize, &T::FOrientation);
  copy(&T::FTrackWidth, &T::FTrackBorder, &T::FTrackTransparent, &T::FThumbStyle, &T::FThumbColor);
  copy(&T::FTickStyle, &T::FTickMarks, &T::FTickLength, &T::FTickColor);
  copy(&T::FFocusStyle, &T::FUseFocusColor, &T::FFocusColor);
  SetTransparent(bar->GetTransparent());
  SetBackFX(bar->GetBackFX());
  SetCursor(bar->GetCursor());
  SetEnabled(bar->GetEnabled());
  SetFont(bar->GetFont());
  SetColor(bar->GetColor());
  LookChanged();
}

// --- Settings --------------------------------------------------------------------------------------------------------

// While loading, the values arrive one by one; Loaded checks them together.
void TOdcCustomTrackBar::SetRange(int minValue, int maxValue) {
  if (minValue >= maxValue && !IsLoading()) {
    return;
  }
  FMinValue = minValue;
  FMaxValue = maxValue;
  Invalidate();
  SetPosition(FPosition);
}

void TOdcCustomTrackBar::SetPosition(int value) {
  if (IsLoading()) {
    FPosition = value;
    return;
  }
  value = std::clamp(value, FMinValue, FMaxValue);
  if (value == FPosition) {
    return;
  }
  const TLifeGuard keep(this);
  if (value == FMaxValue || value == FMinValue) {
    Report(value == FMaxValue ? scBottom : scTop, value);
  }
  InvalidateThumb();
  // The handler may have changed the range.
  FPosition = std::clamp(value, FMinValue, FMaxValue);
  InvalidateThumb();
  if (!IsDesigning() && !IsFreed()) {
    Change();
  }
}

void TOdcCustomTrackBar::SetUseGlobalTimer(bool value) {
  FUseGlobalTimer = value;
  if (FPageTimer != nullptr) {
    FPageTimer->SetGlobal(value);
  }
}

void TOdcCustomTrackBar::SetMargin(int value) {
  if (value >= 1) {
    SetLook(FMargin, value);
  }
}

void TOdcCustomTrackBar::SetTrackWidth(int value) {
  if (value >= kMinTrackWidth) {
    SetLook(FTrackWidth, value);
  }
}

void TOdcCustomTrackBar::SetTickGap(int value) {
  if (value >= -1) {
    SetLook(FTickGap, value);
  }
}

void TOdcCustomTrackBar::LookChanged() {
  FStandardThumb.Assign(nullptr);
  Invalidate();
}

void TOdcCustomTrackBar::DoThemeChanged() {
  inherited::DoThemeChanged();
  LookChanged();
}

// --- The thumb -------------------------------------------------------------------------------------------------------

void TOdcCustomTrackBar::SetThumbStyle(TOdcThumbStyle value) {
  if (value != FThumbStyle && !IsLoading()) {
    FCustomThumb.Assign(nullptr);
  }
  SetLook(FThumbStyle, value);
}

void TOdcCustomTrackBar::ThumbChanged(TObject* /*sender*/) {
  FThumbStyle = FCustomThumb.GetEmpty() ? tsStandard : tsCustom;
  // An image of the list goes before the bar's own picture.
  if (IsCustom()) {
    const TScopedValue silent(FCustomThumb.OnChange, nullptr);
    GetListImage(FCustomThumb);
  }
  LookChanged();
}

void TOdcCustomTrackBar::GetIMLChange(TObject* /*sender*/) {
  TBitmap image;
  GetListImage(image);
  SetThumb(&image);
}

void TOdcCustomTrackBar::Init() {
  if (IsLoading()) {
    return;
  }
  FStandardThumb.Assign(nullptr);
  if (!IsCustom()) {
    GetThumbFrames();
  }
}

const TBitmap& TOdcCustomTrackBar::GetThumbFrames() {
  if (IsCustom()) {
    return FCustomThumb;
  }
  if (FStandardThumb.GetEmpty()) {
    OdcDrawStandardThumb(FStandardThumb, {FOrientation, FTickMarks, FTrackWidth, FThumbColor, UseXP()});
  }
  return FStandardThumb;
}

TOdcTrackGeometry TOdcCustomTrackBar::GetGeometry() {
  const TBitmap& frames = GetThumbFrames();
  const TSize frame(frames.GetWidth() / 2, frames.GetHeight());
  const bool turned = FOrientation == toVertical && !IsCustom();
  return {.Orientation = FOrientation,
          .Marks = FTickStyle == tsNone ? tmBottomRight : FTickMarks,
          .Channel = GetClientRect().Inflated(-FMargin, -FMargin),
          .TrackWidth = FTrackWidth,
          .ThumbAlong = turned ? frame.cy : frame.cx,
          .ThumbAcross = turned ? frame.cx : frame.cy,
          .MinValue = FMinValue,
          .MaxValue = FMaxValue};
}

void TOdcCustomTrackBar::InvalidateThumb() {
  if (HandleAllocated()) {
    const TRect thumb = GetGeometry().GetThumbRect(std::clamp(FPosition, FMinValue, FMaxValue));
    ::InvalidateRect(GetWindowHandle(), &thumb, GetTransparent() ? TRUE : FALSE);
  }
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TOdcCustomTrackBar::Paint() {
  if (IsLoading()) {
    return;
  }
  const TOdcTrackGeometry geometry = GetGeometry();
  FillControl();
  DrawTrack(geometry.GetTrackRect());
  if (FTickStyle != tsNone) {
    DrawTicks(geometry);
  }
  DrawThumb(geometry.GetThumbRect(GetPosition()));
  if (Focused() && FFocusStyle == tbFocus) {
    OdcDrawFocus(GetCanvas(), GetClientRect(), FUseFocusColor ? FFocusColor : clDefault);
  }
}

void TOdcCustomTrackBar::DrawTrack(const TRect& track) {
  TCanvas& canvas = GetCanvas();
  const bool themed = UseXP();
  TRect inner = track;
  if (themed) {
    const TOdcTheme theme(GetWindowHandle(), VSCLASS_TRACKBAR);
    const int part = FOrientation == toHorizontal ? TKP_TRACK : TKP_TRACKVERT;
    theme.DrawBackground(canvas.GetHandle(), part, TRS_NORMAL, track);
    inner = theme.GetContentRect(canvas.GetHandle(), part, TRS_NORMAL, track);
  } else {
    OdcDrawStdFrame(canvas, inner, FTrackBorderStyle);
    inner.Inflate(-FTrackBorder);
  }

  if (FTrackTransparent) {
    BackDrawArea(canvas, inner, {}, 0);
  } else if (FTrackFillObject.GetStyle() == sfNone && !themed) {
    OdcFillSolid(canvas, inner, FTrackColor);
  } else {
    FTrackFillObject.FillCanvas(canvas, inner, GetColor());
  }
}

void TOdcCustomTrackBar::DrawTicks(const TOdcTrackGeometry& geometry) {
  TCanvas& canvas = GetCanvas();
  canvas.GetBrush().SetColor(GetColor());
  canvas.GetFont().Assign(&GetFont());
  canvas.GetPen().SetColor(FTickColor);

  const int step = std::max(FTickGap, 1);
  const std::int64_t last = geometry.GetRange() / step * step;
  if (FTickStyle == tsAuto && geometry.ToPixels(step) == 0) {
    // The lines are closer than the pixels, of which there are far fewer.
    for (int offset = geometry.ToPixels(last); offset >= 0; --offset) {
      DrawTick(geometry, 0, offset);
    }
    return;
  }
  for (std::int64_t distance = 0; distance <= last; distance += step) {
    DrawTick(geometry, static_cast<int>(geometry.MinValue + distance), geometry.ToPixels(distance));
  }
}

void TOdcCustomTrackBar::DrawTick(const TOdcTrackGeometry& geometry, int value, int offset) {
  const bool horizontal = geometry.IsHorizontal();
  const auto at = [&](int along, int across) { return horizontal ? TPoint(along, across) : TPoint(across, along); };
  const TRect& channel = geometry.Channel;
  for (const TOdcTickMarks side : {tmTopLeft, tmBottomRight}) {
    if (FTickMarks != side && FTickMarks != tmBoth) {
      continue;
    }
    const int inset = side == tmTopLeft ? 0 : (horizontal ? channel.Height() : channel.Width()) - FTickLength;
    const TPoint start = channel.TopLeft() + at(offset + geometry.ThumbAlong / 2, inset);
    if (FTickStyle == tsOwnerDraw) {
      DoDrawTick(GetCanvas(), value, start);
    } else {
      GetCanvas().Polyline(std::array{start, start + at(0, FTickLength)});
    }
  }
}

void TOdcCustomTrackBar::DrawThumb(const TRect& bounds) {
  const TBitmap& frames = GetThumbFrames();
  if (bounds.IsEmpty()) {
    return;
  }
  const int width = frames.GetWidth() / 2;
  const TRect frame = TRect::FromBounds(GetEnabled() && !FDragging ? 0 : width, 0, width, frames.GetHeight());
  const bool opaque = !IsCustom() && FTickMarks == tmBoth;
  OdcBmpDrawExt(GetCanvas(), bounds, frames.GetCanvas(), frame, opaque ? 0 : kDrawStretch | kDrawTransparent,
                frames.GetTransparentColor());
}

// --- Input -----------------------------------------------------------------------------------------------------------

int TOdcCustomTrackBar::Stepped(std::int64_t step) const {
  return static_cast<int>(std::clamp<std::int64_t>(FPosition + step, FMinValue, FMaxValue));
}

// Goes to the position, or to the one that the handler puts in its place.
void TOdcCustomTrackBar::Track(TScrollCode code, int position) {
  OnTrack(this, code, position);
  SetPosition(position);
}

void TOdcCustomTrackBar::Report(TScrollCode code, int position) {
  if (!IsFreed()) {
    OnTrack(this, code, position);
  }
}

void TOdcCustomTrackBar::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  switch (key) {
    case VK_PRIOR:
      Track(scPageUp, Stepped(FPageSize));
      break;
    case VK_NEXT:
      Track(scPageDown, Stepped(-std::int64_t{FPageSize}));
      break;
    case VK_UP:
    case VK_RIGHT:
      Track(scLineUp, Stepped(FLineSize));
      break;
    case VK_DOWN:
    case VK_LEFT:
      Track(scLineDown, Stepped(-std::int64_t{FLineSize}));
      break;
    case VK_HOME:
    case VK_END:
      SetPosition(key == VK_HOME ? FMinValue : FMaxValue);
      return;
    default:
      return;
  }
  Report(scEndScroll, FPosition);
}

bool TOdcCustomTrackBar::TurnWheel(WORD key) {
  KeyDown(key, {});
  return true;
}

bool TOdcCustomTrackBar::DoMouseWheelDown(TShiftState shift, TPoint position) {
  inherited::DoMouseWheelDown(shift, position);
  return TurnWheel(VK_DOWN);
}

bool TOdcCustomTrackBar::DoMouseWheelUp(TShiftState shift, TPoint position) {
  inherited::DoMouseWheelUp(shift, position);
  return TurnWheel(VK_UP);
}

bool TOdcCustomTrackBar::PageRaisesValue() const {
  return FPagesBackward == (FOrientation == toVertical);
}

void TOdcCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (FFocusStyle != tbNoFocus) {
    SetFocus();
  }
  // A handler may have taken the mouse away.
  if (button != mbLeft || !GetMouseCapture()) {
    return;
  }
  FLastMousePos = {x, y};
  const TOdcTrackGeometry geometry = GetGeometry();
  if (geometry.GetThumbRect(FPosition).Contains(FLastMousePos)) {
    FDragging = true;
    InvalidateThumb();
  } else if (geometry.GetTrackRect().Contains(FLastMousePos)) {
    FPagesBackward = geometry.IsBeforeThumb(FLastMousePos, FPosition);
    FPageTimer = MakeOwned<TOdcTimer>(kPageInterval, TNotifyEvent(this, &TOdcCustomTrackBar::TimerExpired), true,
                                      FUseGlobalTimer);
    Track(PageRaisesValue() ? scPageUp : scPageDown, Paged());
  }
}

void TOdcCustomTrackBar::TimerExpired(TObject* /*sender*/) {
  const TOdcTrackGeometry geometry = GetGeometry();
  if (!geometry.GetTrackRect().Contains(FLastMousePos)) {
    return;
  }
  if (geometry.IsBeforeThumb(FLastMousePos, FPosition) == FPagesBackward) {
    SetPosition(Paged());
  } else {
    FPageTimer.reset();
  }
}

void TOdcCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  FLastMousePos = {x, y};
  if (FDragging) {
    Track(scTrack, GetGeometry().GetDragValue(FLastMousePos));
  }
}

void TOdcCustomTrackBar::EndTracking() {
  FPageTimer.reset();
  if (std::exchange(FDragging, false)) {
    InvalidateThumb();
    Report(scPosition, FPosition);
  }
}

void TOdcCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  FPageTimer.reset();
  if (button == mbLeft) {
    EndTracking();
  }
  Report(scEndScroll, FPosition);
}

void TOdcCustomTrackBar::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS;
      break;
    case WM_CAPTURECHANGED:
      // After an ordinary release, MouseUp follows.
      if (GetControlState().Has(csLButtonDown)) {
        EndTracking();
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Repaint();
      break;
    case CM_ENABLEDCHANGED:
    case CM_SYSCOLORCHANGE:
      LookChanged();
      break;
    default:
      break;
  }
}

}  // namespace tamsenvue

#include "controls/labels/BaseLabel.h"

#include <algorithm>

#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {
namespace {

std::uint16_t ToInterval(int milliseconds) {
  return static_cast<std::uint16_t>(std::clamp<int>(milliseconds, 1, UINT16_MAX));
}

UINT OptionFlags(TOdcLabelOptions options) {
  return (options.Has(loPathEllipsis) ? DT_PATH_ELLIPSIS : 0) | (options.Has(loEndEllipsis) ? DT_END_ELLIPSIS : 0) |
         (options.Has(loEditControl) ? DT_EDITCONTROL : 0);
}

}  // namespace

TOdcBaseLabel::TOdcBaseLabel(TComponent* owner) : inherited(owner) {
  inherited::SetAutoSize(true);
}

void TOdcBaseLabel::Publish(TPropertyTable<TOdcBaseLabel>& table) {
  using T = TOdcBaseLabel;
  ExposeControlProperties(table);
  table.Expose("AutoSize").Default(true);
  table.Expose({"Caption", "Color", "Font", "ParentColor", "ParentFont", "Transparent", "OnMouseEnter", "OnMouseExit"});
  table.Add("Alignment", &T::GetAlignment, &T::SetAlignment).Default(agTopLeft);
  table.Add("FocusControl", &T::GetFocusControl, &T::SetFocusControl);
  table.Add("MultiLine", &T::GetMultiLine, &T::SetMultiLine).Default(false);
  table.Add("Options", &T::GetOptions, &T::SetOptions);
  table.Add("ShowAccelChar", &T::GetShowAccelChar, &T::SetShowAccelChar).Default(true);
  table.Declare("FontSmoothing", &T::GetFontSmoothing, &T::SetFontSmoothing).Default(false);
  table.Declare("Twinkle", &T::GetTwinkle, &T::SetTwinkle).Default(false);
  table.Declare("TwinkleColor", &T::GetTwinkleColor, &T::SetTwinkleColor).Default(clNone);
  table.Declare("TwinkleVisible", &T::GetTwinkleVisible, &T::SetTwinkleVisible).Default(kTwinkleTime);
  table.Declare("TwinkleInVisible", &T::GetTwinkleInVisible, &T::SetTwinkleInVisible).Default(kTwinkleTime);
  table.Declare("UseGlobalTimer", &T::GetUseGlobalTimer, &T::SetUseGlobalTimer).Default(false);
}

void TOdcBaseLabel::Loaded() {
  inherited::Loaded();
  // The timer's settings may have been read after Twinkle.
  UpdateTwinkling();
  CorrectBounds();
}

void TOdcBaseLabel::BeforeDestruction() {
  FTwinkleTimer.reset();
  inherited::BeforeDestruction();
}

void TOdcBaseLabel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFocusControl) {
    FFocusControl = nullptr;
  }
}

void TOdcBaseLabel::SetAlignment(TOdcAlignment value) {
  if (Store(FAlignment, value)) {
    GetChange(nullptr);
  }
}

void TOdcBaseLabel::SetOptions(TOdcLabelOptions value) {
  if (Store(FOptions, value)) {
    GetChange(nullptr);
  }
}

void TOdcBaseLabel::SetMultiLine(bool value) {
  if (Store(FMultiLine, value)) {
    GetChange(nullptr);
  }
}

// An ampersand that is shown takes room, which an auto-sized label has to make.
void TOdcBaseLabel::SetShowAccelChar(bool value) {
  if (Store(FShowAccelChar, value)) {
    GetChange(nullptr);
  }
}

void TOdcBaseLabel::SetFocusControl(TWinControl* value) {
  FFocusControl = value;
  if (value != nullptr) {
    value->FreeNotification(this);
  }
}

void TOdcBaseLabel::SetAutoSize(bool value) {
  if (value != GetAutoSize()) {
    inherited::SetAutoSize(value);
    CorrectBounds();
  }
}

void TOdcBaseLabel::GetChange(TObject* /*sender*/) {
  // Measuring a rotated caption moves its origin, which is reported as a change.
  if (!FBusy) {
    CorrectBounds();
    InvalidateControl();
  }
}

// --- Font ------------------------------------------------------------------------------------------------------------

void TOdcBaseLabel::SetFontSmoothing(bool value) {
  if (Store(FFontSmoothing, value)) {
    ApplyFontSmoothing();
  }
}

void TOdcBaseLabel::ApplyFontSmoothing() {
  LOGFONTW description = GetFont().GetLogFont();
  if (Store(description.lfQuality, FFontSmoothing ? ANTIALIASED_QUALITY : DEFAULT_QUALITY)) {
    GetFont().SetHandle(TFontHandle(GdiCheck(::CreateFontIndirectW(&description))));
  }
}

void TOdcBaseLabel::FontChange(TObject* sender) {
  if (!IsLoading()) {
    GetChange(sender);
  }
}

// --- Twinkling -------------------------------------------------------------------------------------------------------

void TOdcBaseLabel::SetTwinkle(bool value) {
  if (Store(FTwinkle, value)) {
    FTwinkleTimer.reset();
    FCaptionShown = true;
    InvalidateControl();
    UpdateTwinkling();
  }
}

// A disabled or hidden label holds no timer, and starts again in the shown phase.
void TOdcBaseLabel::UpdateTwinkling() {
  const bool needed = FTwinkle && GetEnabled() && GetVisible() && !IsLoading() && !IsDestroying();
  if (needed == HasTwinkleTimer()) {
    return;
  }
  if (needed) {
    FTwinkleTimer = MakeOwned<TOdcTimer>(ToInterval(FTwinkleVisible), TNotifyEvent(this, &TOdcBaseLabel::TwinkleTick),
                                         true, FUseGlobalTimer);
  } else {
    FTwinkleTimer.reset();
    FCaptionShown = true;
    InvalidateControl();
  }
}

void TOdcBaseLabel::TwinkleTick(TObject* /*sender*/) {
  FCaptionShown = !FCaptionShown;
  FTwinkleTimer->SetInterval(ToInterval(FCaptionShown ? FTwinkleVisible : FTwinkleInVisible));
  InvalidateControl();
}

bool TOdcBaseLabel::SelectCaptionFont(TCanvas& canvas) {
  canvas.GetFont().Assign(&GetFont());
  if (FCaptionShown) {
    return true;
  }
  canvas.GetFont().SetColor(FTwinkleColor);
  return FTwinkleColor != clNone;
}

// --- Layout and painting ---------------------------------------------------------------------------------------------

UINT TOdcBaseLabel::GetMeasureFlags() const {
  return OptionFlags(FOptions) | DrawTextBiDiModeFlagsReadingOnly();
}

TSize TOdcBaseLabel::MeasureCaption(TOdc3DCaption& effects, int margin) {
  const TScopedValue busy(FBusy, true);
  TRect bounds = GetClientRect();
  // An ellipsis would fit the caption to the present size.
  const UINT flags = GetMeasureFlags() & ~static_cast<UINT>(DT_PATH_ELLIPSIS | DT_END_ELLIPSIS);
  OdcDrawTextCalc(GetLabelText(), &effects, bounds, GetFont(), FMultiLine, FShowAccelChar, margin, flags);
  return bounds.Size();
}

TOdcBaseLabel::TTextLayout TOdcBaseLabel::PlaceCaption(const TRect& bounds, TOdc3DCaption& effects, bool rotated) {
  TTextLayout layout{bounds, GetTextFlags()};
  if (rotated || !FMultiLine) {
    layout.Flags |= DT_SINGLELINE;
  }
  // The system aligns neither a rotated text, nor several lines vertically.
  if (rotated ? FAlignment != agTopLeft : FMultiLine && FAlignment > agTopRight) {
    layout.Bounds = OdcAlignTextRect(FAlignment, GetLabelText(), &effects, bounds, GetFont(), FMultiLine && !rotated,
                                     FShowAccelChar, GetMeasureFlags());
  }
  return layout;
}

UINT TOdcBaseLabel::GetTextFlags() const {
  return DrawTextBiDiModeFlags(OdcAlignmentFormat(FAlignment)) | OptionFlags(FOptions) | DT_EXPANDTABS | DT_WORDBREAK |
         (FShowAccelChar ? 0 : DT_NOPREFIX);
}

void TOdcBaseLabel::DrawCaptionText(TCanvas& canvas, const TTextLayout& layout, TOdc3DCaption& effects) {
  if (SelectCaptionFont(canvas)) {
    // Some of the 3D styles draw the text in the brush's colour.
    canvas.GetBrush().SetColor(GetColor());
    OdcDrawTextExt(canvas, GetLabelText(), &effects, layout.Bounds, layout.Flags,
                   {GetEnabled() ? dtEnabled : dtDisabled}, nullptr);
  }
}

void TOdcBaseLabel::Paint() {
  if (FBusy || IsLoading()) {
    return;
  }
  if (GetEmpty()) {
    inherited::Paint();
    return;
  }
  const TScopedValue busy(FBusy, true);
  if (!GetTransparent()) {
    FillControl();
  }
  PaintContent();
}

bool TOdcBaseLabel::TakeAccelerator(wchar_t key) {
  if (!FShowAccelChar || FFocusControl == nullptr || !GetEnabled() || !IsAccel(key, GetCaption()) ||
      !FFocusControl->CanFocus()) {
    return false;
  }
  FFocusControl->SetFocus();
  return true;
}

void TOdcBaseLabel::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      if (TakeAccelerator(static_cast<wchar_t>(message.WParam))) {
        message.Result = 1;
      }
      break;
    case CM_TEXTCHANGED:
      CorrectBounds();
      InvalidateControl();
      break;
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
      UpdateTwinkling();
      break;
    case CM_FONTCHANGED:
      if (FFontSmoothing) {
        ApplyFontSmoothing();
      }
      FontChange(&GetFont());
      break;
    default:
      break;
  }
}

}  // namespace tamsenvue

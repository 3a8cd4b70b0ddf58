#include "controls/edit/Edit.h"

#include "controls/base/Common.h"
#include "controls/edit/AutoComplete.h"
#include "controls/edit/EditLine.h"
#include "controls/edit/EditMessages.h"
#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {
namespace {

// What the system's border adds to an automatic height.
constexpr int kWindowsBorderPadding = 5;
// How far above the bottom of the line the two underline carets end.
constexpr int kUnderlineRise = 3;
constexpr int kUnderBlockRise = 2;

}  // namespace

void TOdcCustomEdit::Publish(TPropertyTable<TOdcCustomEdit>& table) {
  using T = TOdcCustomEdit;
  table.Expose({"AutoSelect", "AutoSize", "CharCase", "Font3D", "HideSelection", "MaxLength", "OEMConvert"});
  table.Declare("AutoComplete", &T::GetAutoComplete, &T::SetAutoComplete);
  table.Declare("CustomButtons", &T::GetCustomButtons);
  table.Declare("CustomButtonsStyle", &T::GetCustomButtonsStyle, &T::SetCustomButtonStyle).Default(ubsIntegrated);
  table.Declare("CustomButtonWidth", &T::GetCustomButtonWidth, &T::SetCustomButtonWidth)
      .Default(kDefaultButtonWidth)
      .Range(0, SHRT_MAX);
  table.Declare("CustomButtonParentCtlXP", &T::GetCustomButtonParentCtlXP, &T::SetCustomButtonXP).Default(false);
  table.Declare("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar).Default('\0');
  table.Declare("OnBtnClick", &T::OnBtnClick);
}

void TOdcCustomEdit::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty("CustomButtonStyle", std::bind_front(&TOdcCustomEdit::ReadOldButtonStyle, this), nullptr, false);
}

void TOdcCustomEdit::ReadOldButtonStyle(TReader& reader) {
  TOdcSpecialButton* first = FCustomButtons.GetCount() > 0 ? FCustomButtons.GetItem(0) : nullptr;
  bool useThemes = first != nullptr && first->GetCtlXP();
  OdcButtonReadExtStyle(reader, FCustomButtonsStyle, useThemes);
  if (first != nullptr) {
    first->SetCtlXP(useThemes);
  }
}

void TOdcCustomEdit::AfterConstruction() {
  inherited::AfterConstruction();
  SetupRects();
}

void TOdcCustomEdit::BeforeDestruction() {
  Destroying();
  FCustomButtons.Clear();
  inherited::BeforeDestruction();
}

void TOdcCustomEdit::Loaded() {
  inherited::Loaded();
  ApplyButtonThemes();
}

void TOdcCustomEdit::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FAutoComplete) {
    FAutoComplete = nullptr;
  }
}

// --- The text and what is shown of it --------------------------------------------------------------------------------

void TOdcCustomEdit::SetPasswordChar(char value) {
  FPasswordChar = value;
  if (FAutoComplete != nullptr && value != '\0') {
    FAutoComplete->CancelPopup();
  }
  Invalidate();
  ChangedText(1);
}

AnsiString TOdcCustomEdit::GetDisplayText() const {
  AnsiString text = GetText();
  CreateSpecialText(text);
  return text;
}

void TOdcCustomEdit::CreateSpecialText(AnsiString& text) const {
  if (FPasswordChar != '\0') {
    std::ranges::fill(text, FPasswordChar);
  }
}

void TOdcCustomEdit::SetNewText() {
  ChangedText(1);
  SetCaret();
}

TEditLine TOdcCustomEdit::LayOut(std::string_view displayText) {
  return {displayText, {GetFaceFont(), *GetFaceFont3D(), GetTextRect(), GetAlignment()}};
}

int TOdcCustomEdit::CalcMousePos(TPoint point) {
  return GetModel().Adjusted(LayOut(GetDisplayText()).PositionAt(point.x, GetScrollOffset()));
}

int TOdcCustomEdit::CalcPositionX(int position) {
  return LayOut(GetDisplayText()).CaretX(position, GetScrollOffset());
}

int TOdcCustomEdit::GetCaretTop() {
  const int top = GetTextRect().top;
  const int bottom = top + OdcGetFontHeight(GetFaceFont());
  switch (GetCaret().GetStyle()) {
    case csUnder:
      return bottom - kUnderlineRise;
    case csUnderBlock:
      return bottom - GetCaret().GetHeight() - kUnderBlockRise;
    default:
      return top;
  }
}

void TOdcCustomEdit::SetCaret() {
  if (!Focused() || !GetCaret().GetShown()) {
    return;
  }
  const AnsiString text = GetDisplayText();
  const TEditLine line = LayOut(text);
  SetScrollOffset(line.ScrollOffsetFor(GetCaretPos(), GetScrollOffset()));
  GetCaret().SetCaretPos(line.CaretX(GetCaretPos(), GetScrollOffset()) + 1, GetCaretTop());
}

void TOdcCustomEdit::PaintText(TCanvas& canvas) {
  DrawSpecialTextBackground(canvas, GetInnerRect());
  const TEditRange shown = Focused() || !GetHideSelection() ? GetModel().GetSelection() : TEditRange();
  const TEditHighlight highlight{shown, GetHighlightBack(), GetHighlightText(), RowHeight()};
  LayOut(GetDisplayText()).Paint(canvas, GetScrollOffset(), GetEnabled(), highlight);
}

// --- Size ------------------------------------------------------------------------------------------------------------

void TOdcCustomEdit::CanAutoSize(TSize& size) {
  const int lineWithLeading = RowHeight() * 5 / 4;
  size.cy = lineWithLeading + (GetFaceBevel()->GetMode() == bmWindows ? kWindowsBorderPadding : DblBevelExt());
}

void TOdcCustomEdit::CorrectBounds() {
  if (GetAutoSize() && !OdcIsInFlux(*this)) {
    AdjustSize();
  }
}

void TOdcCustomEdit::GetChange(TObject* sender) {
  CorrectBounds();
  inherited::GetChange(sender);
}

// --- Buttons ---------------------------------------------------------------------------------------------------------

void TOdcCustomEdit::SetCustomButtonWidth(int value) {
  if (Store(FCustomButtonWidth, value)) {
    GetChange(nullptr);
  }
}

void TOdcCustomEdit::SetCustomButtonStyle(TOdcUserButtonStyle value) {
  if (Store(FCustomButtonsStyle, value)) {
    GetChange(nullptr);
  }
}

void TOdcCustomEdit::SetCustomButtonXP(bool value) {
  if (Store(FCustomButtonParentCtlXP, value)) {
    ApplyButtonThemes();
  }
}

void TOdcCustomEdit::ApplyButtonThemes() {
  for (int index = 0; FCustomButtonParentCtlXP && index < FCustomButtons.GetCount(); ++index) {
    FCustomButtons.GetItem(index)->SetCtlXP(GetCtlXP());
  }
}

void TOdcCustomEdit::DoThemeChanged() {
  inherited::DoThemeChanged();
  ApplyButtonThemes();
}

void TOdcCustomEdit::SpecialButtonsChanged() {
  ApplyButtonThemes();
  GetChange(nullptr);
}

void TOdcCustomEdit::ModifyPaintRect(TRect& bounds) {
  bounds.right -= FCustomButtons.GetCount() * FCustomButtonWidth + 1;
  SetBorders(bounds);
}

void TOdcCustomEdit::SetBorders(const TRect& inner) {
  const int top = GetFaceBevel()->GetMode() == bmWindows && !UseXP() ? 0 : inner.top;
  for (int index = 0; index < FCustomButtons.GetCount(); ++index) {
    TOdcSpeedButton& button = FCustomButtons.GetItem(index)->GetButton();
    button.SetStyle(FCustomButtonsStyle);
    button.SetBounds(inner.right + 1 + index * FCustomButtonWidth, top, FCustomButtonWidth, inner.Height());
  }
}

void TOdcCustomEdit::BtnClick(int index) {
  if (index >= 0 && index < FCustomButtons.GetCount()) {
    FCustomButtons.GetItem(index)->DoClick();
  }
}

// --- Auto-completion and messages ------------------------------------------------------------------------------------

void TOdcCustomEdit::SetAutoComplete(TOdcEditAutoComplete* value) {
  FAutoComplete = value;
  if (value != nullptr) {
    value->FreeNotification(this);
  }
}

bool TOdcCustomEdit::BackOneMore() const {
  const TOdcEditAutoComplete* completer = GetCompleter();
  return completer != nullptr && completer->GetEnabled() && completer->GetMode().Has(amText);
}

void TOdcCustomEdit::FinishedSetSelText() {
  if (TOdcEditAutoComplete* completer = GetCompleter()) {
    completer->AutoCompleteText(*this, GetText());
  }
}

void TOdcCustomEdit::GetCommandKey(WORD& key, TShiftState shift) {
  if (key == VK_UP || key == VK_DOWN) {
    key = key == VK_UP ? VK_LEFT : VK_RIGHT;
  }
  inherited::GetCommandKey(key, shift);
  TOdcEditAutoComplete* completer = GetCompleter();
  if (key == VK_RETURN && completer != nullptr && completer->GetAddUnknownOn().Has(aaControlReturn)) {
    completer->Add(*this, GetText());
  }
}

void TOdcCustomEdit::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case EM_GETPASSWORDCHAR:
      message.Result = static_cast<unsigned char>(FPasswordChar);
      break;
    case EM_SETPASSWORDCHAR:
      // Another program must not take the mask off.
      if (const char mask = static_cast<char>(LOBYTE(message.WParam)); mask != '\0' || !IsForeignMessage()) {
        SetPasswordChar(mask);
      }
      break;
    case WM_KILLFOCUS:
      if (TOdcEditAutoComplete* completer = GetControlState().Has(csRecreating) ? nullptr : GetCompleter();
          completer != nullptr && completer->GetAddUnknownOn().Has(aaControlExit)) {
        completer->Add(*this, GetText());
      }
      break;
    case CM_FONTCHANGED:
    case CM_ODCBEVELCHANGED:
      CorrectBounds();
      break;
    default:
      break;
  }
}

void TOdcEdit::Publish(TPropertyTable<TOdcEdit>& table) {
  table.Expose({"Alignment", "AutoComplete", "CustomButtons", "CustomButtonsStyle", "CustomButtonWidth",
                "CustomButtonParentCtlXP", "Options", "PasswordChar", "ReadOnly", "TabOnEnter", "Text", "OnBtnClick"});
}

void TOdcLabeledEdit::Publish(TPropertyTable<TOdcLabeledEdit>& table) {
  PublishLabelProperties(table);
}

void TOdcLabeledEdit::AfterConstruction() {
  inherited::AfterConstruction();
  SetHasLabel(true);
}

}  // namespace tamsenvue

#include "controls/edit/AutoComplete.h"

#include "controls/edit/BaseEdit.h"
#include "support/lists/StringList.h"

namespace tamsenvue {
namespace {

constexpr int kMaxPopupRows = 8;

// A list that floats above all windows and never takes the activation.
class TCompletionList : public TListBox {
  DECLARE_CLASS(TCompletionList, TListBox);

 public:
  using TListBox::TListBox;

  void ShowUnder(TWinControl& edit) {
    const int rows = std::min(GetCount(), kMaxPopupRows);
    const int height = rows * ItemRect(0).Height() + 2 * ::GetSystemMetrics(SM_CYBORDER);
    TRect anchor;
    ::GetWindowRect(edit.GetHandle(), &anchor);
    ::SetWindowPos(GetHandle(), HWND_TOPMOST, anchor.left, anchor.bottom, anchor.Width(), height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    inherited::CreateParams(params);
    params.Style = (params.Style & ~(WS_CHILD | WS_TABSTOP)) | WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  }
};

void ShowSelected(TOdcBaseEdit& edit, const AnsiString& text) {
  edit.ShowCompletion(text);
  edit.SelectAll();
}

}  // namespace

void TOdcEditAutoComplete::Publish(TPropertyTable<TOdcEditAutoComplete>& table) {
  using T = TOdcEditAutoComplete;
  table.Expose("About");
  table.Add("AddUnknownOn", &T::GetAddUnknownOn, &T::SetAddUnknownOn).Default(TOdcAutoCompleteAddOns());
  table.Add("CaseSensitive", &T::GetCaseSensitive, &T::SetCaseSensitive).Default(true);
  table.Add("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
  table.Add("Mode", &T::GetMode, &T::SetMode).Default(TOdcAutoCompleteModes());
  table.Add("StringList", &T::GetStringList, &T::SetStringList);
  table.Add("StringListIndex", &T::GetStringListIndex, &T::SetStrListIndex).Default(0);
  table.Add("OnAdd", &T::OnAdd);
}

void TOdcEditAutoComplete::BeforeDestruction() {
  CancelPopup();
  inherited::BeforeDestruction();
}

void TOdcEditAutoComplete::Loaded() {
  inherited::Loaded();
  SetStrListIndex(FStringListIndex);
}

void TOdcEditAutoComplete::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) {
    return;
  }
  if (component == FStringList) {
    FStringList = nullptr;
    CancelPopup();
  } else if (component == FServedEdit) {
    CancelPopup();
  }
}

void TOdcEditAutoComplete::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == CM_CANCELMODE || message.Msg == WM_CANCELMODE || message.Msg == WM_KILLFOCUS) {
    CancelPopup();
  }
}

// --- The list of texts -----------------------------------------------------------------------------------------------

void TOdcEditAutoComplete::SetStringList(TOdcStringList* value) {
  FStringList = value;
  if (value != nullptr) {
    value->FreeNotification(this);
  }
}

void TOdcEditAutoComplete::SetStrListIndex(int value) {
  // A form resolves its references only after it has read all values.
  if (IsLoading()) {
    FStringListIndex = value;
  } else if (FStringList != nullptr) {
    FStringListIndex = std::min(value, std::max(FStringList->GetCount() - 1, 0));
  }
}

TStrings* TOdcEditAutoComplete::GetEntries() const {
  const bool exists = FStringList != nullptr && FStringListIndex >= 0 && FStringListIndex < FStringList->GetCount();
  return exists ? &FStringList->GetArrayItem(FStringListIndex)->GetItems() : nullptr;
}

bool TOdcEditAutoComplete::IsSame(std::wstring_view a, std::wstring_view b) const {
  return FCaseSensitive ? a == b : SameText(a, b);
}

// An empty prefix matches nothing, so that an edit can be emptied.
std::vector<WideString> TOdcEditAutoComplete::FindMatches(const WideString& prefix) const {
  const TStrings* entries = GetEntries();
  if (entries == nullptr || prefix.empty()) {
    return {};
  }
  std::vector<WideString> matches = entries->ToVector();
  std::erase_if(matches, [&](std::wstring_view entry) { return !IsSame(entry.substr(0, prefix.size()), prefix); });
  return matches;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the edit's text changes meanwhile
void TOdcEditAutoComplete::Add(TOdcBaseEdit& edit, AnsiString text) {
  const WideString entry = ToWide(text);
  const std::vector<WideString> known = GetEntries() != nullptr ? GetEntries()->ToVector() : std::vector<WideString>();
  if (!FEnabled || std::ranges::any_of(known, [&](const WideString& other) { return IsSame(other, entry); })) {
    return;
  }
  const TLifeGuard alive(this);
  bool add = true;
  auto addTo = TOdcAutoCompleteAddTo::atStringList;
  OnAdd(this, &edit, text, add, addTo);
  if (TStrings* entries = GetEntries(); add && addTo == TOdcAutoCompleteAddTo::atStringList && entries != nullptr) {
    entries->Add(entry);
  }
}

// --- Completing ------------------------------------------------------------------------------------------------------

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the edit's text changes meanwhile
void TOdcEditAutoComplete::AutoCompleteText(TOdcBaseEdit& edit, AnsiString typed) {
  if (!FEnabled) {
    return;
  }
  const AnsiString completed = CompleteText(edit, typed);
  if (!IsSame(ToWide(completed), ToWide(typed))) {
    const TLifeGuard alive(&edit);
    edit.ShowCompletion(completed);
    edit.MoveCaret(CountOf(typed) + 1, TCaretMove::Collapse);
    edit.SetSelLength(CountOf(completed) - CountOf(typed));
  }
}

AnsiString TOdcEditAutoComplete::CompleteText(TOdcBaseEdit& edit, const AnsiString& typed) {
  FLastTyped = typed;
  const std::vector<WideString> matches = FindMatches(ToWide(typed));
  if (FMode.Has(amPopup)) {
    Popup(edit, matches);
  }
  return FMode.Has(amText) && !matches.empty() ? ToAnsi(matches.front()) : typed;
}

// --- The popup -------------------------------------------------------------------------------------------------------

void TOdcEditAutoComplete::Popup(TOdcBaseEdit& edit, std::vector<WideString> matches) {
  const bool isComplete = matches.size() == 1 && IsSame(matches.front(), ToWide(edit.GetText()));
  if (matches.empty() || isComplete || !edit.HandleAllocated()) {
    CancelPopup();
    return;
  }
  if (FServedEdit != &edit) {
    CancelPopup();
    CreatePopup(edit);
  }
  std::ranges::stable_sort(matches, [](const WideString& a, const WideString& b) { return CompareText(a, b) < 0; });
  FPopup->Clear();
  for (const WideString& match : matches) {
    FPopup->GetItems().Add(match);
  }
  static_cast<TCompletionList&>(*FPopup).ShowUnder(edit);
}

void TOdcEditAutoComplete::CreatePopup(TOdcBaseEdit& edit) {
  FPopup = MakeOwned<TCompletionList>(nullptr);
  FPopup->SetFont(edit.GetFont());
  FServedEdit = &edit;
  edit.FreeNotification(this);
  FPreviousWindowProc = std::exchange(edit.WindowProc, {this, &TOdcEditAutoComplete::ControlWndProc});
}

void TOdcEditAutoComplete::CancelPopup() {
  if (TOdcBaseEdit* edit = std::exchange(FServedEdit, nullptr)) {
    edit->WindowProc = std::exchange(FPreviousWindowProc, nullptr);
    FPopup.reset();
  }
}

void TOdcEditAutoComplete::ControlWndProc(TMessage& message) {
  const TLifeGuard alive(this);
  FPreviousWindowProc(message);
  if (FServedEdit == nullptr) {
    return;
  }
  const WPARAM key = message.WParam;
  if (message.Msg == WM_KILLFOCUS || message.Msg == WM_CANCELMODE || (message.Msg == WM_CHAR && key == VK_ESCAPE)) {
    Finish(FLastTyped);
  } else if (message.Msg == WM_CHAR && key == VK_RETURN) {
    Finish(GetChoice());
  } else if (message.Msg == WM_KEYUP && (key == VK_UP || key == VK_DOWN)) {
    StepChoice(key == VK_UP ? -1 : 1);
  } else if (message.Msg == WM_GETDLGCODE) {
    // Enter and Escape close the popup, not the form.
    message.Result |= DLGC_WANTALLKEYS;
  }
}

AnsiString TOdcEditAutoComplete::GetChoice() const {
  const int index = FPopup->GetItemIndex();
  return index >= 0 ? ToAnsi(FPopup->GetItems().Get(index)) : FServedEdit->GetText();
}

void TOdcEditAutoComplete::StepChoice(int step) {
  if (const int index = FPopup->GetItemIndex() + step; index >= 0 && index < FPopup->GetCount()) {
    FPopup->SetItemIndex(index);
  }
  if (FPopup->GetItemIndex() >= 0) {
    ShowSelected(*FServedEdit, GetChoice());
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the edit's text changes meanwhile
void TOdcEditAutoComplete::Finish(AnsiString text) {
  TOdcBaseEdit& edit = *FServedEdit;
  CancelPopup();
  ShowSelected(edit, text);
}

}  // namespace tamsenvue

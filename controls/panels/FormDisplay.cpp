#include "controls/panels/FormDisplay.h"

#include <algorithm>

#include "controls/base/ResWinControl.h"
#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {

TOdcFormDisplay::TOdcFormDisplay(TComponent* owner) : inherited(owner) {
  GetBevel().BeginUpdate();
  GetBevel().SetMode(bmWindows);
  GetBevel().EndUpdate(false);
}

void TOdcFormDisplay::Publish(TPropertyTable<TOdcFormDisplay>& table) {
  using T = TOdcFormDisplay;
  ExposeWinControlProperties(table);
  table.Expose({"About", "Bevel", "Color", "ParentColor"});
  table.Add("FormName", &T::GetFormName, &T::SetFormName);
  table.Add("AssignColor", &T::GetAssignColor, &T::SetAssignColor).Default(false);
  table.Add("HookWindowProc", &T::GetHookWindowProc, &T::SetHookWindowProc).Default(false);
  table.Add("Position", &T::GetPosition, &T::SetPosition).Default(fdpClient);
  table.Add("SaveResources", &T::GetSaveResources, &T::SetSaveResources).Default(false);
  table.Add("UseResForms", &T::GetUseResForms, &T::SetUseResForms).Default(false);
  table.Add("OnChange", &T::OnChange);
  table.Add("OnChanging", &T::OnChanging);
  table.Add("OnMessage", &T::OnMessage);
}

void TOdcFormDisplay::BeforeDestruction() {
  Unhook();
  // The forms are not ours to free, as a parent would.
  const auto release = [this](TForm* form) {
    if (form != nullptr && form->GetOwner() != this) {
      form->SetVisible(false);
      form->SetParent(nullptr);
      OdcFreeResources(form);
    }
  };
  FActiveIndex = -1;
  release(std::exchange(FForm, nullptr));
  std::ranges::for_each(std::exchange(FForms, {}), release);
  inherited::BeforeDestruction();
}

void TOdcFormDisplay::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) {
    return;
  }
  if (component == FForm) {
    FForm = nullptr;
    FFormName.clear();
  }
  if (const int index = GetFormIndex(dynamic_cast<TForm*>(component)); index >= 0) {
    Unlist(index);
  }
}

// --- A single form ---------------------------------------------------------------------------------------------------

bool TOdcFormDisplay::Execute(TForm* form) {
  if (form == nullptr) {
    throw Exception(L"TOdcFormDisplay: Form not instanced!");
  }
  if (form == FForm) {
    return false;
  }
  UnLoad();
  if (IsDestroying()) {
    return false;
  }
  Adopt(*form);
  Embed(*form);
  form->SetBoundsRect(BeveledRect());
  form->BringToFront();
  FForm = form;
  FFormName = form->GetName();
  const TLifeGuard keep(form);
  form->Show();
  form->SetFocus();
  return true;
}

TForm* TOdcFormDisplay::ExecuteEnh(const TClass& formClass) {
  auto* form = formClass.CreateComponent<TForm>(this);
  return Execute(form) ? form : nullptr;
}

void TOdcFormDisplay::SetFormName(const std::string& value) {
  FFormName = value;
  if (!GetComponentState().HasAny({csDesigning, csReading})) {
    CheckFormName();
  }
}

void TOdcFormDisplay::CheckFormName() {
  if (FFormName.empty()) {
    UnLoad();
    return;
  }
  for (TCustomForm* candidate : Screen().GetForms()) {
    auto* form = dynamic_cast<TForm*>(candidate);
    if (form != nullptr && SameText(form->GetName(), FFormName)) {
      Execute(form);
      return;
    }
  }
}

void TOdcFormDisplay::Hide() {
  FFormName.clear();
  if (TForm* form = std::exchange(FForm, nullptr)) {
    PutAway(*form);
  }
}

void TOdcFormDisplay::UnLoad() {
  FFormName.clear();
  if (TForm* form = std::exchange(FForm, nullptr)) {
    form->Free();
  }
}

// --- A list of forms -------------------------------------------------------------------------------------------------

int TOdcFormDisplay::AddFormExt(TForm& form, bool activate) {
  const int index = GetCount();
  FForms.push_back(&form);
  form.SetVisible(false);
  Adopt(form);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBorderIcons({});
  form.SetPosition(poDesigned);
  form.SetTabStop(false);
  if (activate) {
    SetActiveFormIndex(index);
  } else if (FSaveResources) {
    OdcFreeResources(&form);
  }
  return index;
}

int TOdcFormDisplay::AddFormClass(const TClass& formClass, bool activate) {
  return AddFormExt(*formClass.CreateComponent<TForm>(this), activate);
}

void TOdcFormDisplay::MoveForm(TForm* form, int newIndex) {
  if (GetFormIndex(form) < 0) {
    return;
  }
  CheckIndex(newIndex, GetCount());
  const int activeIndex = FActiveIndex;
  HideForm(GetActiveForm());
  // A handler of the hidden form may have changed the list.
  if (const int index = GetFormIndex(form); index >= 0) {
    FForms.erase(FForms.begin() + index);
    FForms.insert(FForms.begin() + std::min(newIndex, GetCount()), form);
  }
  SetActiveFormIndex(activeIndex);
}

void TOdcFormDisplay::RemoveForm(TForm* form, bool free) {
  HideForm(form);
  if (const int index = GetFormIndex(form); index >= 0) {
    Unlist(index);
    if (free) {
      form->Free();
    }
  }
}

void TOdcFormDisplay::Unlist(int index) {
  if (index == FActiveIndex) {
    Unhook();
    FActiveIndex = -1;
  } else if (index < FActiveIndex) {
    --FActiveIndex;
  }
  FForms.erase(FForms.begin() + index);
}

TForm* TOdcFormDisplay::GetForms(int index) const {
  return index >= 0 && index < GetCount() ? FForms[index] : nullptr;
}

int TOdcFormDisplay::GetFormIndex(const TForm* form) const {
  const auto found = std::ranges::find(FForms, form);
  return found != FForms.end() ? static_cast<int>(found - FForms.begin()) : -1;
}

TForm* TOdcFormDisplay::FindNextForm(const TForm* form, bool forward) const {
  const int index = GetFormIndex(form);
  return index >= 0 ? GetForms(forward ? index + 1 : index - 1) : nullptr;
}

void TOdcFormDisplay::SetActiveForm(TForm* form) {
  if (const int index = GetFormIndex(form); index >= 0) {
    SetActiveFormIndex(index);
  }
}

void TOdcFormDisplay::SetActiveFormIndex(int index) {
  if (index == FActiveIndex || index < -1 || index >= GetCount()) {
    return;
  }
  TForm* form = GetForms(index);
  const TLifeGuard keepSelf(this);
  const TLifeGuard keepForm(form);
  bool stop = false;
  OnChanging(this, form, stop);
  if (stop) {
    return;
  }
  HideForm(GetActiveForm());
  // The handlers may have moved the form, or removed it.
  FActiveIndex = GetFormIndex(form);
  if (FActiveIndex >= 0) {
    Activate(*form);
    OnChange(this);
  }
}

void TOdcFormDisplay::Activate(TForm& form) {
  Embed(form);
  PlaceActiveForm();
  if (FAssignColor) {
    form.SetColor(GetColor());
  }
  if (FHookWindowProc) {
    FFormWndProc = std::exchange(form.WindowProc, {this, &TOdcFormDisplay::NewWndProc});
  }
  form.BringToFront();
  form.Show();
  form.SetFocus();
  form.OnActivate(&form);
}

void TOdcFormDisplay::HideForm(TForm* form) {
  if (form == nullptr || form != GetActiveForm()) {
    return;
  }
  const TLifeGuard keep(form);
  form->OnDeactivate(form);
  if (form == GetActiveForm()) {
    Unhook();
    FActiveIndex = -1;
    // Hiding the form fires its OnHide.
    PutAway(*form);
  }
}

void TOdcFormDisplay::Unhook() {
  if (FFormWndProc) {
    GetActiveForm()->WindowProc = std::exchange(FFormWndProc, nullptr);
  }
}

void TOdcFormDisplay::NewWndProc(TMessage& message) {
  // The handler may end the hook.
  const TWndMethod formWndProc = FFormWndProc;
  OnMessage(this, message);
  formWndProc(message);
}

// --- The forms' windows ----------------------------------------------------------------------------------------------

void TOdcFormDisplay::Adopt(TForm& form) {
  form.FreeNotification(this);
  if (!FUseResForms) {
    form.SetParent(this);
  }
}

void TOdcFormDisplay::Embed(TForm& form) {
  const HWND window = form.GetHandle();
  const LONG kept = ::GetWindowLongW(window, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED);
  ::SetWindowLongW(window, GWL_STYLE, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | kept);
  ::SetWindowLongW(window, GWL_EXSTYLE, 0);
  ::SetParent(window, GetHandle());
  ::SetWindowPos(window, nullptr, form.GetLeft(), form.GetTop(), 0, 0,
                 SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TOdcFormDisplay::PutAway(TForm& form) {
  const TLifeGuard keep(&form);
  form.SetAlign(alNone);
  form.SetVisible(false);
  if (FSaveResources) {
    OdcFreeResources(&form);
  }
}

// The forms on show whose windows are children of ours, although they are not among our controls.
std::vector<TForm*> TOdcFormDisplay::GetGuestForms() const {
  std::vector<TForm*> forms{FForm, GetActiveForm()};
  std::erase_if(forms, [this](const TForm* form) { return form == nullptr || form->GetParent() == this; });
  return forms;
}

void TOdcFormDisplay::DestroyWnd() {
  // The system would destroy their windows along with ours.
  for (TForm* form : GetGuestForms()) {
    ::SetParent(form->GetWindowHandle(), HWND_MESSAGE);
  }
  inherited::DestroyWnd();
}

void TOdcFormDisplay::CreateWnd() {
  inherited::CreateWnd();
  for (TForm* form : GetGuestForms()) {
    Embed(*form);
  }
}

// --- Layout ----------------------------------------------------------------------------------------------------------

void TOdcFormDisplay::SetPosition(TOdcFormDisplayPosition value) {
  if (Store(FPosition, value) && GetActiveForm() != nullptr) {
    PlaceActiveForm();
    Realign();
  }
}

void TOdcFormDisplay::PlaceActiveForm() {
  TForm& form = *GetActiveForm();
  // A form that is not our child would be aligned to the screen.
  const bool aligned = FPosition == fdpClient && form.GetParent() == this;
  form.SetAlign(aligned ? alClient : alNone);
  if (FPosition == fdpClient) {
    form.SetBoundsRect(BeveledRect());
  } else {
    form.SetBoundsRect(OdcAlignRect(static_cast<TOdcAlignment>(FPosition), form.GetBoundsRect(), BeveledRect()));
  }
}

void TOdcFormDisplay::AlignControls(TControl* control, TRect& rect) {
  inherited::AlignControls(control, rect);
  TForm* form = GetActiveForm();
  if (IsDesigning() || form == nullptr || FPosition == fdpClient) {
    return;
  }
  PlaceActiveForm();
  form->NotifyControls(CM_ODCBACKGROUNDCHANGED);
}

void TOdcFormDisplay::FitForms() {
  if (IsDesigning()) {
    return;
  }
  if (GetActiveForm() != nullptr) {
    PlaceActiveForm();
    Realign();
  } else if (FForm != nullptr) {
    FForm->SetBoundsRect(BeveledRect());
  }
}

void TOdcFormDisplay::Resize() {
  inherited::Resize();
  FitForms();
}

void TOdcFormDisplay::GetChange(TObject* sender) {
  inherited::GetChange(sender);
  if (!IsLoading()) {
    FitForms();
  }
}

void TOdcFormDisplay::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  TForm* form = GetActiveForm();
  if (message.Msg == WM_SETFOCUS && GetTabStop() && form != nullptr && form->HandleAllocated()) {
    ::SetFocus(form->GetWindowHandle());
  }
}

}  // namespace tamsenvue

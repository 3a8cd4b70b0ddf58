#include "support/core/OdcComponent.h"

#include <algorithm>

#include "framework/core/Scope.h"
#include "framework/forms/Form.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

template <class T>
void EraseFirst(std::vector<T*>& items, const T* item) {
  if (const auto found = std::ranges::find(items, item); found != items.end()) {
    items.erase(found);
  }
}

}  // namespace

void TOdcCustomComponent::Publish(TPropertyTable<TOdcCustomComponent>& table) {
  using T = TOdcCustomComponent;
  table.Declare("About", &T::GetAbout, &T::SetAbout);
  table.Declare("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(true);
  table.Declare("OnChange", &T::OnChange);
}

void TOdcCustomComponent::EndUpdate(bool change) {
  FUpdating = false;
  if (change) {
    Change();
  }
}

void TOdcCustomComponent::Change() {
  if (!FUpdating) {
    OnChange(this);
  }
}

void TOdcCustomComponent::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChange();
  }
}

void TOdcCustomComponent::GetChange(TObject* /*sender*/) {
  Change();
}

bool TOdcCustomComponent::UseXP() const {
  return FCtlXP && OdcApplication().GetUseXPThemes();
}

TOdcChangeLink::~TOdcChangeLink() {
  while (TOdcBaseController* sender = GetSender()) {
    sender->UnRegisterChanges(this);
  }
}

void TOdcChangeLink::Change() {
  OnChange(GetSender());
}

TOdcBaseController::TOdcBaseController(TComponent* owner) : inherited(owner) {
  SetComponentStyle(GetComponentStyle() - csInheritable);
}

TOdcBaseController::~TOdcBaseController() {
  UnRegisterAll();
}

// The links go last: a holder that is told of the removal still finds its link registered.
void TOdcBaseController::BeforeDestruction() {
  inherited::BeforeDestruction();
  UnRegisterAll();
}

void TOdcBaseController::UnRegisterAll() {
  while (!FLinks.empty()) {
    UnRegisterChanges(FLinks.back());
  }
}

void TOdcBaseController::Publish(TPropertyTable<TOdcBaseController>& table) {
  table.Expose({"About", "OnChange"});
}

void TOdcBaseController::RegisterChanges(TOdcChangeLink* link) {
  if (link != nullptr) {
    FLinks.push_back(link);
    link->FSenders.push_back(this);
  }
}

void TOdcBaseController::UnRegisterChanges(TOdcChangeLink* link) {
  if (link != nullptr) {
    EraseFirst(FLinks, link);
    EraseFirst(link->FSenders, this);
  }
}

void TOdcBaseController::Change() {
  if (IsUpdating() || IsLoading()) {
    return;
  }
  const TLifeGuard keep(this);
  inherited::Change();
  ChangeLinks();
}

void TOdcBaseController::ChangeLinks() {
  const TLifeGuard keep(this);
  // A handler may unregister any link.
  for (TOdcChangeLink* link : std::vector(FLinks)) {
    if (std::ranges::find(FLinks, link) != FLinks.end()) {
      link->OnChange(this);
    }
  }
}

std::string OdcUniqueName(std::string_view name, const TComponent* owner) {
  if (name.starts_with('T') || name.starts_with('t')) {
    name.remove_prefix(1);
  }
  for (int number = 1;; ++number) {
    std::string candidate = std::string(name) + std::to_string(number);
    if (owner == nullptr || owner->FindComponent(candidate) == nullptr) {
      return candidate;
    }
  }
}

bool OdcCheckForSameClass(const TComponent* owner, const TClass* type, bool alsoDataModule) {
  const bool isModule = alsoDataModule && dynamic_cast<const TDataModule*>(owner) != nullptr;
  if (!isModule && dynamic_cast<const TCustomForm*>(owner) == nullptr) {
    return true;
  }
  const auto isOfType = [type](const TComponent* component) { return component->ClassType().InheritsFrom(*type); };
  return type != nullptr && std::ranges::count_if(owner->GetComponents(), isOfType) > 1;
}

OdcEOneInstError::OdcEOneInstError(const WideString& name, TKind kind)
    : Exception(kind == kOnePerForm ? name + L":\rInvalid owner (<>TForm) or second instance on a form"
                                    : name + L":\rAlready one " + name + L" control in this project!") {}

void OdcRaiseDockError(const TComponent* docked, const TComponent* target) {
  const auto nameOf = [](const TComponent* component) { return component != nullptr ? component->GetName() : ""; };
  throw Exception(
      Format(L"Component %s:\rA TOdcDockLabel- or Button component was already attached to the component: %s"
             L"\rOnly one OdcDockXXXX per control is allowed.",
             nameOf(docked), nameOf(target)));
}

void OdcCreateHandle(TWinControl* control) {
  if (control != nullptr) {
    control->HandleNeeded();
  }
}

}  // namespace tamsenvue

#include "framework/core/Component.h"

#include <algorithm>

#include "framework/controls/Actions.h"
#include "framework/core/Errors.h"
#include "framework/streaming/Reader.h"

namespace tamsenvue {
namespace {

bool IsIdentifier(std::string_view name) {
  const auto isLetter = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return isLetter(name.front()) &&
         std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  FState.Set(csDesigning, owner != nullptr && owner->IsDesigning());
}

// BeforeDestruction has done all this, unless it or a descendant's constructor failed.
TComponent::~TComponent() {
  Detach();
}

void TComponent::Publish(TPropertyTable<TComponent>& table) {
  table.Add("Tag", &TComponent::GetTag, &TComponent::SetTag).Default(0);
}

void TComponent::AfterConstruction() {
  inherited::AfterConstruction();
  if (FOwner != nullptr) {
    std::exchange(FOwner, nullptr)->InsertComponent(*this);
  }
}

void TComponent::BeforeDestruction() {
  Detach();
  inherited::BeforeDestruction();
}

void TComponent::Detach() {
  Destroying();
  while (!FWatchers.empty()) {
    TComponent* watcher = FWatchers.back();
    RemoveFreeNotification(watcher);
    // Those under the same owner hear of it from the owner.
    if (FOwner == nullptr || (watcher != FOwner && watcher->FOwner != FOwner)) {
      watcher->Notification(this, opRemove);
    }
  }
  while (!FComponents.empty()) {
    TComponent& component = *FComponents.back();
    FreeWithSelf(component);
    RemoveComponent(component);
  }
  if (FOwner != nullptr) {
    FOwner->RemoveComponent(*this);
  }
}

void TComponent::Destroying() {
  if (!IsDestroying()) {
    FState.Include(csDestroying);
    for (TComponent* component : FComponents) {
      component->Destroying();
    }
  }
}

void TComponent::FreeWithSelf(TComponent& part) {
  FFreedParts.emplace_back(&part);
  part.Free();
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent& component = *FComponents.back();
    const TLifeGuard guard(&component);
    component.Free();
    RemoveComponent(component);
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto found = std::ranges::find_if(FComponents, [name](auto* owned) { return SameText(owned->FName, name); });
  return !name.empty() && found != FComponents.end() ? *found : nullptr;
}

void TComponent::InsertComponent(TComponent& component) {
  CheckNameIsFree(component, component.FName);
  if (component.FOwner != nullptr) {
    component.FOwner->RemoveComponent(component);
  }
  component.FOwner = this;
  FComponents.push_back(&component);
  component.SetOwnerField(&component);
  Notification(&component, opInsert);
}

void TComponent::RemoveComponent(TComponent& component) {
  if (std::ranges::count(FComponents, &component) == 0) {
    return;
  }
  Notification(&component, opRemove);
  component.SetOwnerField(nullptr);
  std::erase(FComponents, &component);
  component.FOwner = nullptr;
}

void TComponent::CheckNameIsFree(const TComponent& component, const std::string& name) const {
  const TComponent* bearer = FindComponent(name);
  if (bearer != nullptr && bearer != &component) {
    throw EComponentError(Format(L"A component named %s already exists", name));
  }
}

void TComponent::SetName(const std::string& value) {
  if (!value.empty() && !IsIdentifier(value)) {
    throw EComponentError(Format(L"'%s' is not a valid component name", value));
  }
  if (FOwner != nullptr) {
    FOwner->CheckNameIsFree(*this, value);
  }
  SetOwnerField(nullptr);
  FName = value;
  SetOwnerField(this);
}

void TComponent::SetOwnerField(TComponent* value) {
  if (FOwner == nullptr || FName.empty()) {
    return;
  }
  if (const TFieldInfo* field = FOwner->ClassType().GetProperties().FindField(FName)) {
    field->Set(*FOwner, value);
  }
}

void TComponent::SetDesigning(bool value) {
  FState.Set(csDesigning, value);
  for (TComponent* component : FComponents) {
    component->SetDesigning(value);
  }
}

void TComponent::FreeNotification(TComponent* other) {
  if (other != nullptr && other != this && std::ranges::count(FWatchers, other) == 0) {
    FWatchers.push_back(other);
    other->FWatchers.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (std::erase(FWatchers, other) > 0) {
    std::erase(other->FWatchers, this);
  }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A handler may free components, so the list is walked as it was.
  const std::vector<TComponent*> owned = FComponents;
  const std::vector<TLifeGuard> guards(owned.begin(), owned.end());
  for (TComponent* each : owned) {
    if (each->FOwner == this) {
      each->Notification(component, operation);
    }
  }
}

bool TComponent::ExecuteAction(TBasicAction& action) {
  const bool handles = action.HandlesTarget(*this);
  if (handles) {
    action.ExecuteTarget(*this);
  }
  return handles;
}

bool TComponent::UpdateAction(TBasicAction& action) {
  const bool handles = action.HandlesTarget(*this);
  if (handles) {
    action.UpdateTarget(*this);
  }
  return handles;
}

void TComponent::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) {
  if (&root != this) {
    return;
  }
  for (TComponent* component : FComponents) {
    // A nameless one is a part that this component makes by itself.
    if (component->GetParentComponent() == nullptr && !component->FName.empty() &&
        !component->FStyle.Has(csSubComponent)) {
      visit(*component);
    }
  }
}

void TComponent::ReadState(TReader& reader) {
  reader.ReadComponentData(*this);
}

void TComponent::Loaded() {
  FState.Exclude(csLoading);
}

}  // namespace tamsenvue

#include "framework/controls/Actions.h"

#include "framework/controls/WinControl.h"
#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/ImageList.h"

namespace tamsenvue {

void TBasicAction::Publish(TPropertyTable<TBasicAction>& table) {
  table.Add("OnExecute", &TBasicAction::OnExecute);
  table.Add("OnUpdate", &TBasicAction::OnUpdate);
}

bool TBasicAction::Execute() {
  if (OnExecute) {
    OnExecute(this);
    return true;
  }
  TWinControl* target = Screen().GetActiveControl();
  return target != nullptr && target->ExecuteAction(*this);
}

bool TBasicAction::Update() {
  if (OnUpdate) {
    OnUpdate(this);
    return true;
  }
  TWinControl* target = Screen().GetActiveControl();
  return target != nullptr && target->UpdateAction(*this);
}

void TCustomAction::Publish(TPropertyTable<TCustomAction>& table) {
  using T = TCustomAction;
  table.Add("Caption", &T::GetCaption, &T::SetCaption);
  table.Add("Checked", &T::GetChecked, &T::SetChecked).Default(false);
  table.Add("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
  table.Add("Hint", &T::GetHint, &T::SetHint);
  table.Add("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(-1);
  table.Add("Visible", &T::GetVisible, &T::SetVisible).Default(true);
}

template <class Value, class Setter>
void TCustomAction::Propagate(Value& field, const Value& value, Setter setter) {
  if (field != value) {
    for (std::size_t index = 0; index < GetLinks().size(); ++index) {
      std::invoke(setter, *GetLinks()[index], value);
    }
    field = value;
  }
}

void TCustomAction::SetCaption(const WideString& value) {
  Propagate(FCaption, value, &TControlActionLink::SetCaption);
}

void TCustomAction::SetHint(const WideString& value) {
  Propagate(FHint, value, &TControlActionLink::SetHint);
}

void TCustomAction::SetChecked(bool value) {
  Propagate(FChecked, value, &TControlActionLink::SetChecked);
}

void TCustomAction::SetEnabled(bool value) {
  Propagate(FEnabled, value, &TControlActionLink::SetEnabled);
}

void TCustomAction::SetVisible(bool value) {
  Propagate(FVisible, value, &TControlActionLink::SetVisible);
}

void TCustomAction::SetImageIndex(int value) {
  if (Store(FImageIndex, value)) {
    std::ranges::for_each(std::vector(GetLinks()), &TControlActionLink::Change);
  }
}

void TCustomAction::SetActionList(TActionList* value) {
  FActionList = value;
  FreeNotification(value);
}

bool TCustomAction::Execute() {
  const TLifeGuard guard(this);
  Update();
  return FEnabled && inherited::Execute();
}

TComponent* TCustomAction::GetParentComponent() const {
  return FActionList;
}

void TCustomAction::SetParentComponent(TComponent* parent) {
  SetActionList(dynamic_cast<TActionList*>(parent));
}

void TCustomAction::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FActionList) {
    FActionList = nullptr;
  }
}

void TActionList::Publish(TPropertyTable<TActionList>& table) {
  table.Add("Images", &TActionList::GetImages, &TActionList::SetImages);
}

void TActionList::SetImages(TCustomImageList* value) {
  FImages = value;
  FreeNotification(value);
}

void TActionList::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) {
  for (TComponent* component : root.GetComponents()) {
    if (component->GetParentComponent() == this) {
      visit(*component);
    }
  }
}

void TActionList::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FImages) {
    FImages = nullptr;
  }
}

TControlActionLink::~TControlActionLink() {
  SetAction(nullptr);
}

void TControlActionLink::SetAction(TBasicAction* value) {
  if (FAction != nullptr) {
    std::erase(FAction->FLinks, this);
  }
  FAction = value;
  if (FAction != nullptr) {
    FAction->FLinks.push_back(this);
  }
}

void TControlActionLink::SetCaption(const WideString& value) {
  if (FClient->GetCaption() == GetCustomAction()->GetCaption()) {
    FClient->SetCaption(value);
  }
}

void TControlActionLink::SetHint(const WideString& value) {
  if (FClient->GetHint() == GetCustomAction()->GetHint()) {
    FClient->SetHint(value);
  }
}

void TControlActionLink::SetEnabled(bool value) {
  if (FClient->GetEnabled() == GetCustomAction()->GetEnabled()) {
    FClient->SetEnabled(value);
  }
}

void TControlActionLink::SetVisible(bool value) {
  if (FClient->GetVisible() == GetCustomAction()->GetVisible()) {
    FClient->SetVisible(value);
  }
}

void TControlActionLink::Change() {
  FClient->ActionChange(FAction, true);
}

}  // namespace tamsenvue

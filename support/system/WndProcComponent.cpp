#include "support/system/WndProcComponent.h"

#include "framework/forms/Application.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {

TOdcWndProcComponent::TOdcWndProcComponent(TComponent* owner) : inherited(owner), FOwnerKind(KindOf(owner)) {}

TOdcWndProcComponent::TOwnerKind TOdcWndProcComponent::KindOf(const TComponent* owner) {
  const auto* form = dynamic_cast<const TCustomForm*>(owner);
  switch (form != nullptr ? form->GetFormStyle() : fsNormal) {
    case fsMDIChild:
      return TOwnerKind::MDIChild;
    case fsMDIForm:
      return TOwnerKind::MDIForm;
    default:
      return TOwnerKind::Normal;
  }
}

void TOdcWndProcComponent::Publish(TPropertyTable<TOdcWndProcComponent>& table) {
  using T = TOdcWndProcComponent;
  table.Declare("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
  table.Declare("DesignEnabled", &T::GetDesignEnabled, &T::SetDesignEnabled).Default(false);
  table.Declare("HandleApp", &T::GetHandleApp, &T::SetHandleApp).Default(false);
}

void TOdcWndProcComponent::Loaded() {
  inherited::Loaded();
  if (!IsDesigning() || FDesignEnabled) {
    Init();
  }
}

void TOdcWndProcComponent::BeforeDestruction() {
  RestoreWndProc();
  inherited::BeforeDestruction();
}

void TOdcWndProcComponent::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (component == this && operation == opRemove) {
    RestoreWndProc();
  }
}

void TOdcWndProcComponent::SetEnabled(bool value) {
  if (!Store(FEnabled, value)) {
    return;
  }
  if (!IsDesigning()) {
    value ? Init() : RestoreState();
  }
  EnabledChanged();
}

void TOdcWndProcComponent::SetDesignEnabled(bool value) {
  if (!Store(FDesignEnabled, value)) {
    return;
  }
  if (IsDesigning()) {
    value ? Init() : RestoreState();
  }
  DesignEnabledChanged();
}

void TOdcWndProcComponent::DesignEnabledChanged() {
  if (IsDesigning() && !FDesignEnabled) {
    RestoreWndProc();
  }
}

void TOdcWndProcComponent::SetHandleApp(bool value) {
  if (IsLoading() || IsDesigning()) {
    FHandleApp = value;
  }
}

HWND TOdcWndProcComponent::GetOwnerHandle() const {
  if (auto* form = dynamic_cast<TCustomForm*>(GetOwner()); form != nullptr && FOwnerKind == TOwnerKind::MDIForm) {
    return form->GetClientHandle();
  }
  auto* control = dynamic_cast<TWinControl*>(GetOwner());
  return control != nullptr ? control->GetHandle() : nullptr;
}

bool TOdcWndProcComponent::ValidOwner() const {
  return !IsLoading() && !IsDestroying() && GetOwnerHandle() != nullptr;
}

void TOdcWndProcComponent::Init() {
  if (FEnabled && !ExistWndProcOld()) {
    NewWndProc();
  }
}

void TOdcWndProcComponent::RestoreState() {
  RestoreWndProc();
}

void TOdcWndProcComponent::SilentRemove() {
  const TScopedValue silent(FSilent, true);
  RestoreWndProc();
  SetEnabled(false);
}

bool TOdcWndProcComponent::IsLinked() const {
  return FClientHook ? FClientHook->GetHandle() != nullptr : static_cast<bool>(FInstalled);
}

bool TOdcWndProcComponent::ExistWndProcOld() const {
  return IsLinked() && FLink->Receiver != nullptr;
}

bool TOdcWndProcComponent::NewWndProc() {
  auto* owner = dynamic_cast<TControl*>(GetOwner());
  if (owner == nullptr || (IsDesigning() && !FDesignEnabled)) {
    return false;
  }
  try {
    const HWND window = GetOwnerHandle();
    if (window == nullptr) {
      return false;
    }
    if (FHandleApp && !FAppHooked) {
      Application().HookMainWindow({this, &TOdcWndProcComponent::TakesAppMessage});
      FAppHooked = true;
    }
    if (!IsLinked()) {
      InsertLink(*owner, window);
    }
    FLink->Receiver = this;
    return true;
  } catch (const Exception&) {
    RestoreWndProc();
    return false;
  }
}

void TOdcWndProcComponent::InsertLink(TControl& owner, HWND window) {
  FLink = std::make_shared<TLink>();
  const TWndMethod procedure = [link = FLink](TMessage& message) {
    const TLifeGuard keep(link->Receiver);
    link->Receiver != nullptr ? link->Receiver->WndProc(message) : link->Previous(message);
  };
  if (FOwnerKind == TOwnerKind::MDIForm) {
    FLink->Previous = [window](TMessage& message) { TWindowHook::CallPrevious(window, message); };
    FClientHook.emplace(window, procedure);
  } else {
    FLink->Previous = std::exchange(owner.WindowProc, procedure);
    FInstalled = procedure;
  }
}

void TOdcWndProcComponent::StopReceiving() {
  if (FLink != nullptr) {
    FLink->Receiver = nullptr;
  }
  if (std::exchange(FAppHooked, false)) {
    Application().UnhookMainWindow({this, &TOdcWndProcComponent::TakesAppMessage});
  }
}

void TOdcWndProcComponent::RestoreWndProc() {
  StopReceiving();
  if (FSilent) {
    return;
  }
  FClientHook.reset();
  // Under a later hook the link has to stay, and passes everything through.
  if (auto* owner = dynamic_cast<TControl*>(GetOwner());
      owner != nullptr && FInstalled && owner->WindowProc == FInstalled) {
    owner->WindowProc = FLink->Previous;
    FInstalled = nullptr;
  }
}

void TOdcWndProcComponent::CallPrevWndProc(TMessage& message) {
  if (FLink != nullptr) {
    FLink->Previous(message);
  }
}

void TOdcWndProcComponent::WndProc(TMessage& message) {
  if (message.Msg == WM_DESTROY && FOwnerKind == TOwnerKind::MDIChild) {
    RestoreWndProc();
    return;
  }
  CallPrevWndProc(message);
  if (message.Msg == CM_RECREATEWND && !IsFreed()) {
    Init();
  }
}

void TOdcXPThemeManager::WndProc(TMessage& message) {
  // Switching the themes back on sends WM_THEMECHANGED to every form, and so to every manager.
  static constinit bool reapplying = false;

  if (message.Msg == WM_CREATE) {
    OdcApplication().InitXPSupport();
  } else if (message.Msg == WM_THEMECHANGED && !reapplying && OdcApplication().GetUseXPThemes()) {
    const TScopedValue guard(reapplying, true);
    OdcApplication().SetXPThemeSupport(false);
    OdcApplication().SetXPThemeSupport(true);
  }
  inherited::WndProc(message);
}

}  // namespace tamsenvue

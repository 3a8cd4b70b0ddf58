// Components that see their owner's messages first.
#pragma once

#include <memory>
#include <optional>

#include "framework/system/WindowHook.h"
#include "support/core/OdcComponent.h"

namespace tamsenvue {

class TControl;

// Hooks its owner control, or the client window of an MDI form, when it has been loaded or Init is called. Several
// on one owner may be removed in any order.
class TOdcWndProcComponent : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcWndProcComponent, TOdcCustomComponent);

 public:
  explicit TOdcWndProcComponent(TComponent* owner);

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // Whether it also hooks while designing.
  bool GetDesignEnabled() const { return FDesignEnabled; }
  void SetDesignEnabled(bool value);
  // Whether it also hooks the application's window. It can be set only while loading or designing.
  bool GetHandleApp() const { return FHandleApp; }
  void SetHandleApp(bool value);

  // Places the hook, if enabled, and removes it.
  virtual void Init();
  virtual void RestoreState();
  // Disables the component, but leaves the owner's window procedure as it is: messages pass through unseen.
  void SilentRemove();
  // Whether the hook is in place.
  bool ExistWndProcOld() const;

  TComponent* GetOwnerForm() const { return GetOwner(); }
  // The hooked window, made when needed; null when the owner has none.
  HWND GetOwnerHandle() const;
  bool ValidOwner() const;

 protected:
  // Declares Enabled, DesignEnabled and HandleApp.
  static void Publish(TPropertyTable<TOdcWndProcComponent>& table);

  void Loaded() override;
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;

  // An override hands what it does not take to this one, which passes it on.
  virtual void WndProc(TMessage& message);
  // Sees a message of the application's window first, and returns whether it is to go on.
  virtual bool AppWndProc(TMessage& /*message*/) { return true; }
  virtual void EnabledChanged() {}
  virtual void DesignEnabledChanged();
  void CallPrevWndProc(TMessage& message);

 private:
  enum class TOwnerKind { Normal, MDIChild, MDIForm };

  // Shared with the procedure that was put into the owner, which may outlast the component.
  struct TLink {
    // Null while messages only pass through.
    TOdcWndProcComponent* Receiver = nullptr;
    TWndMethod Previous;
  };

  static TOwnerKind KindOf(const TComponent* owner);
  bool NewWndProc();
  bool TakesAppMessage(TMessage& message) { return !AppWndProc(message); }
  void InsertLink(TControl& owner, HWND window);
  bool IsLinked() const;
  void StopReceiving();
  void RestoreWndProc();

  TOwnerKind FOwnerKind;
  bool FEnabled = true;
  bool FDesignEnabled = false;
  bool FHandleApp = false;
  bool FAppHooked = false;
  bool FSilent = false;
  std::shared_ptr<TLink> FLink;
  // What was put into the owner's WindowProc, or the hook on the MDI client window.
  TWndMethod FInstalled;
  std::optional<TWindowHook> FClientHook;
};

// Keeps the application object's theme switch in step with the system, when it is put on a form.
class TOdcXPThemeManager : public TOdcWndProcComponent {
  DECLARE_CLASS(TOdcXPThemeManager, TOdcWndProcComponent);

 public:
  using TOdcWndProcComponent::TOdcWndProcComponent;

 protected:
  void WndProc(TMessage& message) override;
};

}  // namespace tamsenvue

// The roots of the library's non-visual components. They follow the change protocol of OdcObject.h.
#pragma once

#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Errors.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

class TOdcBaseController;
class TWinControl;

using TOdcAboutVar = WideString;

// The base of the library's non-visual components, with an update bracket.
class TOdcCustomComponent : public TComponent {
  DECLARE_CLASS(TOdcCustomComponent, TComponent);

 public:
  using TComponent::TComponent;

  void BeginUpdate() { FUpdating = true; }
  void EndUpdate(bool change);
  bool IsUpdating() const { return FUpdating; }
  // Fires OnChange, except inside the update bracket.
  virtual void Change();
  // The handler for the OnChange of a part.
  virtual void GetChange(TObject* sender);

  const TOdcAboutVar& GetAbout() const { return FAbout; }
  void SetAbout(const TOdcAboutVar& value) { FAbout = value; }
  // This component's own theme switch; UseXP also takes the application's into account.
  bool GetCtlXP() const { return FCtlXP; }
  void SetCtlXP(bool value);
  bool UseXP() const;

  TNotifyEvent OnChange;

 protected:
  // Declares About, CtlXP and OnChange.
  static void Publish(TPropertyTable<TOdcCustomComponent>& table);

  // Called when CtlXP has changed.
  virtual void DoThemeChange() {}

  // The whole of most setters.
  template <class T>
  void StoreAndChange(T& field, std::type_identity_t<T> value) {
    if (Store(field, std::move(value))) {
      Change();
    }
  }

 private:
  TOdcAboutVar FAbout;
  bool FCtlXP = true;
  bool FUpdating = false;
};

// Tells its holder when a controller changes. Either of the two may be destroyed first.
class TOdcChangeLink : public TObject {
  DECLARE_CLASS(TOdcChangeLink, TObject);

 public:
  ~TOdcChangeLink() override;

  // The controller that it was last registered with, or null.
  TOdcBaseController* GetSender() const { return FSenders.empty() ? nullptr : FSenders.back(); }
  // Fires OnChange with that controller as the sender.
  void Change();

  TNotifyEvent OnChange;

 private:
  friend class TOdcBaseController;

  // One entry for each registration.
  std::vector<TOdcBaseController*> FSenders;
};

// A component that any number of others observe through links.
class TOdcBaseController : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcBaseController, TOdcCustomComponent);

 public:
  explicit TOdcBaseController(TComponent* owner);
  ~TOdcBaseController() override;

  // Fires OnChange and then the links, in the order of registration. Nobody is told while loading.
  void Change() override;
  // A link that is registered twice fires twice; unregistering removes its first entry. Null is ignored.
  void RegisterChanges(TOdcChangeLink* link);
  void UnRegisterChanges(TOdcChangeLink* link);

 protected:
  static void Publish(TPropertyTable<TOdcBaseController>& table);

  void BeforeDestruction() override;
  // Fires the links alone, whatever the bracket.
  void ChangeLinks();

 private:
  void UnRegisterAll();

  std::vector<TOdcChangeLink*> FLinks;
};

// Whether the object implements one of the interfaces of OdcInterfaces.h; false for null.
template <class Interface>
bool OdcSupports(TObject* instance, Interface*& result) {
  result = dynamic_cast<Interface*>(instance);
  return result != nullptr;
}

// A component name from a class name: without a leading "T", and with the first number that is free under the owner.
std::string OdcUniqueName(std::string_view name, const TComponent* owner);

// True when a component of that class has no place under the owner: the owner is no form (nor, if that is allowed, a
// data module), or it has more than one of them.
bool OdcCheckForSameClass(const TComponent* owner, const TClass* type, bool alsoDataModule);

// The complaint of a component of which there may be only one.
class OdcEOneInstError : public Exception {
 public:
  enum TKind { kOnePerForm, kOnePerProject };

  OdcEOneInstError(const WideString& name, TKind kind);
};

// The complaint of `docked` that `target` already has a docked label or button.
[[noreturn]] void OdcRaiseDockError(const TComponent* docked, const TComponent* target);

// Makes sure that the control, unless it is null, has its window.
void OdcCreateHandle(TWinControl* control);

}  // namespace tamsenvue

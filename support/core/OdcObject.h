// The root of the library's settings objects, and the change protocol that they share with its components:
//
// A setter stores its value and calls Change, which fires OnChange. An owner binds the OnChange of each of its parts to
// its own GetChange, so a change anywhere runs up to the control. The update bracket is one flag, not a counter, and
// what changes inside it is not recorded.
#pragma once

#include "framework/core/Collection.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

// The base of the library's settings objects, with an update bracket.
class TOdcObject : public TPersistent {
  DECLARE_CLASS(TOdcObject, TPersistent);

 public:
  void BeginUpdate() { FUpdating = true; }
  void EndUpdate(bool change);
  bool IsUpdating() const { return FUpdating; }
  // Fires OnChange, except inside the update bracket.
  virtual void Change();
  // The handler for the OnChange of a part.
  virtual void GetChange(TObject* sender);
  // A one-line summary of the settings.
  virtual WideString GetSetStr() const { return {}; }

  TNotifyEvent OnChange;

 protected:
  // The whole of most setters.
  template <class T>
  void StoreAndChange(T& field, std::type_identity_t<T> value) {
    if (Store(field, std::move(value))) {
      Change();
    }
  }

 private:
  bool FUpdating = false;
};

// The base of the library's list-like settings.
class TOdcCollection : public TOwnedCollection {
  DECLARE_CLASS(TOdcCollection, TOwnedCollection);

 public:
  using TOwnedCollection::TOwnedCollection;
};

// Brackets a scope with BeginUpdate and EndUpdate(change) of a settings object, a component or a control.
template <class Target>
auto OdcUpdateScope(Target& target, bool change) {
  target.BeginUpdate();
  return TScopeExit([&target, change] { target.EndUpdate(change); });
}

}  // namespace tamsenvue

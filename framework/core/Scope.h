// Guards that undo something on every way out of a scope.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace tamsenvue {

// Runs the action at the end of the scope. The action may throw, as an EndUpdate that fires events does; if the scope
// is already being left by an exception, that first one wins.
template <class Action>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(Action action) : FAction(std::move(action)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

  ~TScopeExit() noexcept(false) {
    if (!FArmed) {
      return;
    }
    try {
      FAction();
    } catch (...) {
      if (std::uncaught_exceptions() == FExceptionsAtEntry) {
        throw;
      }
    }
  }

  void Dismiss() { FArmed = false; }

 private:
  Action FAction;
  int FExceptionsAtEntry = std::uncaught_exceptions();
  bool FArmed = true;
};

// Gives a variable a value until the end of the scope.
template <class T>
class [[nodiscard]] TScopedValue {
 public:
  TScopedValue(T& variable, std::type_identity_t<T> value)
      : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
  ~TScopedValue() { FVariable = std::move(FSaved); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

 private:
  T& FVariable;
  T FSaved;
};

// Brackets a scope with the target's BeginUpdate and EndUpdate.
template <class Target>
auto UpdateScope(Target& target) {
  target.BeginUpdate();
  return TScopeExit([&target] { target.EndUpdate(); });
}

// The first step of most setters: stores the value and returns whether that changed the field.
template <class T>
bool Store(T& field, std::type_identity_t<T> value) {
  if (field == value) {
    return false;
  }
  field = std::move(value);
  return true;
}

}  // namespace tamsenvue

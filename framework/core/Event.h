#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace tamsenvue {

// One optional handler: a bound method, `{this, &TForm1::ButtonClick}`, or any other callable.
// Two events are equal when they bind the same method of the same object, or are copies of each other.
// A handler may reassign or destroy the event that is calling it.
template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class Object, class Class>
  TEvent(Object* object, R (Class::*method)(Args...))
      : FHandler(std::make_shared<TBoundMethod<Class>>(object, method)) {}

  template <class Callable>
  requires(!std::same_as<Callable, TEvent> && std::is_invocable_r_v<R, Callable&, Args...>) TEvent(Callable callable)
      : FHandler(std::make_shared<TClosure<Callable>>(std::move(callable))) {}

  explicit operator bool() const { return FHandler != nullptr; }

  bool operator==(const TEvent& other) const {
    return FHandler == other.FHandler || (FHandler && other.FHandler && FHandler->Equals(*other.FHandler));
  }

  // Does nothing, and returns R's default value, when no handler is assigned.
  R operator()(Args... args) const {
    const std::shared_ptr<THandler> handler = FHandler;
    return handler ? handler->Call(std::forward<Args>(args)...) : R();
  }

 private:
  struct THandler {
    virtual ~THandler() = default;
    virtual R Call(Args... args) = 0;
    virtual bool Equals(const THandler& /*other*/) const { return false; }
  };

  template <class Class>
  struct TBoundMethod final : THandler {
    TBoundMethod(Class* object, R (Class::*method)(Args...)) : Object(object), Method(method) {}
    R Call(Args... args) override { return (Object->*Method)(std::forward<Args>(args)...); }
    bool Equals(const THandler& other) const override {
      const auto* bound = dynamic_cast<const TBoundMethod*>(&other);
      return bound != nullptr && bound->Object == Object && bound->Method == Method;
    }

    Class* Object;
    R (Class::*Method)(Args...);
  };

  template <class Callable>
  struct TClosure final : THandler {
    explicit TClosure(Callable callable) : Function(std::move(callable)) {}
    R Call(Args... args) override { return static_cast<R>(Function(std::forward<Args>(args)...)); }

    Callable Function;
  };

  std::shared_ptr<THandler> FHandler;
};

class TObject;
using TNotifyEvent = TEvent<void(TObject* sender)>;

}  // namespace tamsenvue

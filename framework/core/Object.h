// The root class, class references, and the two-phase life of objects.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

// The first line of every class below TObject. It defines `inherited` and the class reference `Type::Class()`, which
// knows the class's name, how to create it and, if the class has a `static void Publish(TPropertyTable<Type>&)`, its
// properties.
#define DECLARE_CLASS(Type, Base)                                                                           \
 public:                                                                                                    \
  using inherited = Base;                                                                                   \
  static const ::tamsenvue::TClass& Class() {                                                               \
    static const ::tamsenvue::TClass instance = ::tamsenvue::TClass::Describe<Type>(#Type, &Base::Class()); \
    return instance;                                                                                        \
  }                                                                                                         \
  const ::tamsenvue::TClass& ClassType() const override {                                                   \
    return Class();                                                                                         \
  }                                                                                                         \
                                                                                                            \
 private:                                                                                                   \
  friend class ::tamsenvue::TClass

namespace tamsenvue {

class TClass;
class TComponent;
class TPropertyList;
template <class T>
class TPropertyTable;
struct TMessage;

// C++ dispatches no virtuals in constructors and destructors, so an object that needs them lives in two phases: Create
// or MakeOwned constructs it and then calls AfterConstruction; Free calls BeforeDestruction while it is still whole.
// Components must be made that way. Objects that override neither (fonts, bitmaps, lists) can be plain members.
class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClass& Class();
  virtual const TClass& ClassType() const { return Class(); }
  std::string_view ClassName() const;

  // Calls BeforeDestruction at once. The destructor runs when no TLifeGuard holds the object any more, so a handler
  // may free the object that called it. A second call does nothing.
  void Free() noexcept;
  bool IsFreed() const { return FFreed; }

  // The message map: an override switches on the number and hands the rest to `inherited::Dispatch`.
  virtual void Dispatch(TMessage& message);
  // Receives what no Dispatch took.
  virtual void DefaultHandler(TMessage& /*message*/) {}

 protected:
  // An override calls the inherited one first.
  virtual void AfterConstruction() {}
  // Detaches the object from others; its members should stay usable until the destructor, because a handler may still
  // be on the stack. An override calls the inherited one last.
  virtual void BeforeDestruction() {}

 private:
  friend class TLifeGuard;
  template <class T, class... Args>
  friend T* Create(Args&&... args);

  int FGuards = 0;
  bool FFreed = false;
};

// Keeps an object's memory alive across a call that may free it; test IsFreed afterwards. Every message that a
// control handles already runs under one. GUI thread only.
class TLifeGuard {
 public:
  explicit TLifeGuard(TObject* object) : FObject(object) {
    if (FObject != nullptr) {
      ++FObject->FGuards;
    }
  }
  TLifeGuard(TLifeGuard&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
  TLifeGuard& operator=(TLifeGuard&&) = delete;
  ~TLifeGuard();

 private:
  TObject* FObject;
};

// Makes an object that something else frees: a component with an owner, or an item of a collection.
template <class T, class... Args>
T* Create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  try {
    static_cast<TObject*>(object)->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
  return object;
}

// Lets a unique_ptr free an object through its two-phase end.
struct TObjectFreer {
  void operator()(TObject* object) const noexcept { object->Free(); }
};

template <class T>
using TOwned = std::unique_ptr<T, TObjectFreer>;

// Makes an object that the caller owns.
template <class T, class... Args>
TOwned<T> MakeOwned(Args&&... args) {
  return TOwned<T>(Create<T>(std::forward<Args>(args)...));
}

// A class reference. There is one for each class, so they compare by address. The alignment is the one that the
// optimiser would choose, so that optimised and unoptimised code agree on the size of each.
class alignas(double) TClass {
 public:
  template <class T>
  static TClass Describe(std::string_view name, const TClass* parent);

  TClass(const TClass&) = delete;
  TClass& operator=(const TClass&) = delete;

  std::string_view GetName() const { return FName; }
  const TClass* GetParent() const { return FParent; }
  // True also for the class itself.
  bool InheritsFrom(const TClass& ancestor) const;
  // The declared properties, those of the ancestors first.
  const TPropertyList& GetProperties() const;

  // For a class with a constructor without arguments. Raises EInvalidOperation unless it is one, and a T.
  template <class T = TObject>
  TOwned<T> CreateObject() const {
    return TOwned<T>(static_cast<T*>(Instantiate(T::Class(), nullptr)));
  }
  // For a component class. Raises EInvalidOperation unless it is one, and a T.
  template <class T = TComponent>
  T* CreateComponent(TComponent* owner) const {
    return static_cast<T*>(Instantiate(T::Class(), owner));
  }

 private:
  friend class TObject;
  using TFactory = TObject* (*)(TComponent*);
  using TPublisher = void (*)(TPropertyList&);

  TClass(std::string_view name, const TClass* parent, TFactory factory, TPublisher publisher)
      : FName(name), FParent(parent), FFactory(factory), FPublisher(publisher) {}
  TObject* Instantiate(const TClass& required, TComponent* owner) const;

  std::string_view FName;
  const TClass* FParent;
  TFactory FFactory;
  TPublisher FPublisher;
  mutable std::shared_ptr<TPropertyList> FProperties;
};

template <class T>
TClass TClass::Describe(std::string_view name, const TClass* parent) {
  TFactory factory = nullptr;
  if constexpr (std::is_convertible_v<T*, TComponent*> && std::is_constructible_v<T, TComponent*>) {
    factory = [](TComponent* owner) -> TObject* { return Create<T>(owner); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    factory = [](TComponent*) -> TObject* { return Create<T>(); };
  }
  TPublisher publisher = nullptr;
  if constexpr (requires(TPropertyTable<T> & table) { T::Publish(table); }) {
    publisher = [](TPropertyList& properties) {
      TPropertyTable<T> table(properties);
      T::Publish(table);
    };
  }
  return TClass(name, parent, factory, publisher);
}

// The classes that a stream may name. Each library registers its own in its unit's start-up.
void RegisterClass(const TClass& type);
// Null when no such class is registered. Ignores ASCII case.
const TClass* FindClass(std::string_view name);

template <class... Types>
void RegisterClasses() {
  (RegisterClass(Types::Class()), ...);
}

}  // namespace tamsenvue

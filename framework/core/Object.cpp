#include "framework/core/Object.h"

#include <algorithm>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Errors.h"
#include "framework/streaming/PropertyInfo.h"

namespace tamsenvue {
namespace {

std::vector<const TClass*>& RegisteredClasses() {
  static std::vector<const TClass*> classes;
  return classes;
}

}  // namespace

const TClass& TObject::Class() {
  static const TClass instance = TClass::Describe<TObject>("TObject", nullptr);
  return instance;
}

std::string_view TObject::ClassName() const {
  return ClassType().GetName();
}

void TObject::Free() noexcept {
  if (std::exchange(FFreed, true)) {
    return;
  }
  const TLifeGuard deleteAtEnd(this);
  GuardCallback(this, [this] { BeforeDestruction(); });
}

void TObject::Dispatch(TMessage& message) {
  DefaultHandler(message);
}

TLifeGuard::~TLifeGuard() {
  if (FObject != nullptr && FObject->FGuards == 1 && FObject->FFreed) {
    // Still counted, so that a guard taken by the destructor does not delete the object again.
    delete FObject;
  } else if (FObject != nullptr) {
    --FObject->FGuards;
  }
}

bool TClass::InheritsFrom(const TClass& ancestor) const {
  return this == &ancestor || (FParent != nullptr && FParent->InheritsFrom(ancestor));
}

const TPropertyList& TClass::GetProperties() const {
  if (FPublisher == nullptr && FParent != nullptr) {
    return FParent->GetProperties();
  }
  if (!FProperties) {
    auto properties = std::make_shared<TPropertyList>(FParent != nullptr ? FParent->GetProperties() : TPropertyList());
    if (FPublisher != nullptr) {
      FPublisher(*properties);
    }
    FProperties = std::move(properties);
  }
  return *FProperties;
}

TObject* TClass::Instantiate(const TClass& required, TComponent* owner) const {
  if (FFactory == nullptr || !InheritsFrom(required)) {
    throw EInvalidOperation(Format(L"Cannot create a %s from class %s", required.GetName(), FName));
  }
  return FFactory(owner);
}

void RegisterClass(const TClass& type) {
  const TClass* known = FindClass(type.GetName());
  Assert(known == nullptr || known == &type, "Two classes of one name");
  if (known == nullptr) {
    RegisteredClasses().push_back(&type);
  }
}

const TClass* FindClass(std::string_view name) {
  const auto& classes = RegisteredClasses();
  const auto found = std::ranges::find_if(classes, [name](auto* type) { return SameText(type->GetName(), name); });
  return found != classes.end() ? *found : nullptr;
}

}  // namespace tamsenvue

#include "framework/streaming/PropertyInfo.h"

#include <algorithm>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

template <class Entries>
auto* FindNamed(Entries& entries, std::string_view name) {
  const auto found = std::ranges::find_if(entries, [name](const auto& entry) { return SameText(entry.Name, name); });
  return found != entries.end() ? &*found : nullptr;
}

}  // namespace

std::vector<const TPropertyInfo*> TPropertyList::GetPublished() const {
  std::vector<const TPropertyInfo*> published;
  published.reserve(FPublished.size());
  for (const std::size_t index : FPublished) {
    published.push_back(&FProperties[index]);
  }
  return published;
}

const TPropertyInfo* TPropertyList::Find(std::string_view name) const {
  const TPropertyInfo* property = FindNamed(FProperties, name);
  return property != nullptr && property->Published ? property : nullptr;
}

const TMethodInfo* TPropertyList::FindMethod(std::string_view name) const {
  return FindNamed(FMethods, name);
}

const TFieldInfo* TPropertyList::FindField(std::string_view name) const {
  return FindNamed(FFields, name);
}

TPropertyInfo& TPropertyList::Declare(TPropertyInfo property) {
  TPropertyInfo* replaced = FindNamed(FProperties, property.Name);
  if (replaced == nullptr) {
    return FProperties.emplace_back(std::move(property));
  }
  property.Published = replaced->Published;
  return *replaced = std::move(property);
}

TPropertyInfo& TPropertyList::Declared(std::string_view name) {
  TPropertyInfo* property = FindNamed(FProperties, name);
  if (property == nullptr) {
    throw EInvalidOperation(Format(L"Property %s is not declared", name));
  }
  return *property;
}

TPropertyInfo& TPropertyList::Expose(std::string_view name) {
  TPropertyInfo& property = Declared(name);
  if (!std::exchange(property.Published, true)) {
    FPublished.push_back(std::ranges::find(FProperties, property.Name, &TPropertyInfo::Name) - FProperties.begin());
  }
  return property;
}

}  // namespace tamsenvue

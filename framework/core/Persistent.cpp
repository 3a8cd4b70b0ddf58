#include "framework/core/Persistent.h"

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

[[noreturn]] void RaiseAssignError(std::string_view source, const TObject& destination) {
  throw EConvertError(Format(L"Cannot assign a %s to a %s", source, destination.ClassName()));
}

}  // namespace

void TPersistent::Assign(const TPersistent* source) {
  if (source == nullptr) {
    RaiseAssignError("nil", *this);
  }
  source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& destination) const {
  RaiseAssignError(ClassName(), destination);
}

}  // namespace tamsenvue

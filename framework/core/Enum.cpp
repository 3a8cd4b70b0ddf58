#include "framework/core/Enum.h"

#include <algorithm>

#include "framework/core/Errors.h"

namespace tamsenvue {

TEnumNames::TEnumNames(std::string_view commaSeparated) {
  constexpr std::string_view kSeparators = ", ";
  std::size_t start = commaSeparated.find_first_not_of(kSeparators);
  while (start != std::string_view::npos) {
    const std::size_t end = commaSeparated.find_first_of(kSeparators, start);
    FNames.push_back(commaSeparated.substr(start, end - start));
    start = commaSeparated.find_first_not_of(kSeparators, end);
  }
}

std::string_view TEnumNames::NameOf(int ordinal) const {
  CheckIndex(ordinal, GetCount());
  return FNames[ordinal];
}

std::optional<int> TEnumNames::Find(std::string_view name) const {
  const auto found = std::find_if(FNames.begin(), FNames.end(), [name](auto known) { return SameText(known, name); });
  return found != FNames.end() ? std::optional(static_cast<int>(found - FNames.begin())) : std::nullopt;
}

}  // namespace tamsenvue

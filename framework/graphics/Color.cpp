#include "framework/graphics/Color.h"

#include <algorithm>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

#define TAMSENVUE_NAME_COLOR(name, value) {#name, static_cast<std::int64_t>(name)},
constexpr TIdentifier kColorNames[] = {TAMSENVUE_COLORS(TAMSENVUE_NAME_COLOR)};

}  // namespace

COLORREF ColorToRGB(TColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  return (value & kSystemColorFlag) != 0 ? ::GetSysColor(LOBYTE(value)) : value;
}

WideString ColorToString(TColor color) {
  const auto value = static_cast<std::int64_t>(color);
  const auto* named = std::ranges::find(kColorNames, value, &TIdentifier::Value);
  return named != std::end(kColorNames) ? FromUtf8(named->Name) : Format(L"$%.8x", value);
}

TColor StringToColor(std::wstring_view text) {
  const std::string name = ToUtf8(text);
  const auto* named = std::ranges::find_if(kColorNames, [&](const TIdentifier& id) { return SameText(id.Name, name); });
  return static_cast<TColor>(named != std::end(kColorNames) ? named->Value : StrToInt(text));
}

std::span<const TIdentifier> IdentifiersOf(TColor /*tag*/) {
  return kColorNames;
}

}  // namespace tamsenvue

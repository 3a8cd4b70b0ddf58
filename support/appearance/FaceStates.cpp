#include "support/appearance/FaceStates.h"

#include <algorithm>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

using enum TOdcCondition;

struct TNamedState {
  std::wstring_view Description;
  TOdcStateList State;
};

// clang-format off
constexpr TNamedState kStates[] = {
    //             focused above  down   modif. r/o    wrong  disabled
    {L"Disabled", {Any,    Any,   Any,   Any,   Any,   Any,   Holds}},
    {L"Error",    {Any,    Any,   Any,   Any,   Any,   Holds, Fails}},
    {L"Focused",  {Holds,  Any,   Any,   Any,   Any,   Fails, Fails}},
    {L"ReadOnly", {Fails,  Any,   Any,   Any,   Holds, Fails, Fails}},
    {L"Hot",      {Fails,  Holds, Any,   Any,   Fails, Fails, Fails}},
    {L"Pressed",  {Fails,  Fails, Holds, Any,   Fails, Fails, Fails}},
    {L"Modified", {Fails,  Fails, Fails, Holds, Fails, Fails, Fails}},
    {L"Normal",   {Fails,  Fails, Fails, Fails, Fails, Fails, Fails}},
};
// clang-format on

const TNamedState& StateAt(int index) {
  CheckIndex(index, CountOf(kStates));
  return kStates[index];
}

// The last state stands in when none matches.
template <class Predicate>
const TNamedState& FirstOrNormal(Predicate matches) {
  return *std::find_if(std::begin(kStates), std::end(kStates) - 1, matches);
}

}  // namespace

std::wstring_view OdcCFCGetConditionName(TOdcStateKind kind) {
  static constexpr std::wstring_view kNames[] = {L"Focused",  L"MouseAbove", L"Down",    L"Modified",
                                                 L"ReadOnly", L"WrongData",  L"Disabled"};
  return kNames[Ord(kind)];
}

int OdcCFCGetAvailableStatesCount() {
  return CountOf(kStates);
}

TOdcStateList OdcCFCGetAvailableState(int index) {
  return StateAt(index).State;
}

std::wstring_view OdcCFCGetStateDescription(int index) {
  return StateAt(index).Description;
}

std::wstring_view OdcCFCGetStateDescription(const TOdcStateList& state) {
  const auto* found = std::ranges::find(kStates, state, &TNamedState::State);
  return found != std::end(kStates) ? found->Description : std::wstring_view();
}

bool OdcCFCCompareStates(const TOdcStateList& a, const TOdcStateList& b) {
  return a == b;
}

TOdcStateList OdcCFCGetStateByDescription(std::wstring_view description) {
  return FirstOrNormal([&](const TNamedState& entry) { return entry.Description == description; }).State;
}

TOdcStateList OdcCFCFindState(const TOdcStateList& state) {
  return FirstOrNormal([&](const TNamedState& entry) { return entry.State == state; }).State;
}

TOdcStateList OdcCFCFindState(bool disabled, bool wrongData, bool focused, bool readOnly, bool mouseAbove, bool down,
                              bool modified) {
  const std::array actual{focused, mouseAbove, down, modified, readOnly, wrongData, disabled};
  const auto meets = [](bool holds, TOdcCondition wanted) { return wanted != (holds ? Fails : Holds); };
  const auto matches = [&](const TNamedState& entry) { return std::ranges::equal(actual, entry.State, meets); };
  return FirstOrNormal(matches).State;
}

}  // namespace tamsenvue

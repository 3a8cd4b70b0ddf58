// The eight states for which a face controller can hold a look, and the rule that picks one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/Enum.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcStateKind, skFocused, skMouseAbove, skDown, skModified, skReadOnly, skWrongData, skDisabled);

// What a state asks of one condition. Streams hold the ordinals.
enum class TOdcCondition : std::uint8_t { Any, Holds, Fails };

// By the ordinal of TOdcStateKind.
using TOdcStateList = std::array<TOdcCondition, kEnumCount<TOdcStateKind>>;

// "Focused", "MouseAbove", ...
std::wstring_view OdcCFCGetConditionName(TOdcStateKind kind);

// In the order of their priority: "Disabled", "Error", "Focused", "ReadOnly", "Hot", "Pressed", "Modified", "Normal".
int OdcCFCGetAvailableStatesCount();
TOdcStateList OdcCFCGetAvailableState(int index);
std::wstring_view OdcCFCGetStateDescription(int index);
// Empty for a list that is none of the states.
std::wstring_view OdcCFCGetStateDescription(const TOdcStateList& state);
bool OdcCFCCompareStates(const TOdcStateList& a, const TOdcStateList& b);

// These two look for an exact match, and otherwise give "Normal".
TOdcStateList OdcCFCGetStateByDescription(std::wstring_view description);
TOdcStateList OdcCFCFindState(const TOdcStateList& state);
// The first state that a control with these conditions is in.
TOdcStateList OdcCFCFindState(bool disabled, bool wrongData, bool focused, bool readOnly, bool mouseAbove, bool down,
                              bool modified);

}  // namespace tamsenvue

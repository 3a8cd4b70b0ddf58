// Rows whose columns are parted by a delimiter: splitting and sorting them. None of this needs a window.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/core/Strings.h"

namespace tamsenvue {

class TObject;

// A row of a list box: its text and the object that goes with it.
struct TColumnRow {
  WideString Text;
  TObject* Object = nullptr;
};

// Removes blanks and control characters from both ends, but never the delimiter, which would shift the columns.
std::wstring_view TrimRow(std::wstring_view row, wchar_t delimiter);

// The ordinal order of the first of the listed columns in which the rows differ: negative, 0 or positive.
int CompareColumns(const WideString& a, const WideString& b, wchar_t delimiter, std::span<const int> columns);

// A quicksort that ends, inside the rows and with all of them kept, whatever `compare` answers.
void SortRows(std::span<TColumnRow> rows, const std::function<int(const WideString&, const WideString&)>& compare);

}  // namespace tamsenvue

#include "controls/lists/ColumnRows.h"

#include "framework/core/Numbers.h"
#include "support/core/OdcStrings.h"

namespace tamsenvue {

std::wstring_view TrimRow(std::wstring_view row, wchar_t delimiter) {
  const auto isPadding = [delimiter](wchar_t c) { return c <= L' ' && c != delimiter; };
  while (!row.empty() && isPadding(row.front())) {
    row.remove_prefix(1);
  }
  while (!row.empty() && isPadding(row.back())) {
    row.remove_suffix(1);
  }
  return row;
}

int CompareColumns(const WideString& a, const WideString& b, wchar_t delimiter, std::span<const int> columns) {
  for (const int column : columns) {
    if (const int order = OdcGetCodedString(a, delimiter, column).compare(OdcGetCodedString(b, delimiter, column))) {
      return order;
    }
  }
  return 0;
}

void SortRows(std::span<TColumnRow> rows, const std::function<int(const WideString&, const WideString&)>& compare) {
  while (rows.size() > 1) {
    const int last = CountOf(rows) - 1;
    const WideString pivot = rows[last / 2].Text;
    int low = 0;
    int high = last;
    while (low <= high) {
      while (low < last && compare(rows[low].Text, pivot) < 0) {
        ++low;
      }
      while (high > 0 && compare(rows[high].Text, pivot) > 0) {
        --high;
      }
      if (low <= high) {
        std::swap(rows[low++], rows[high--]);
      }
    }
    const std::span<TColumnRow> left = rows.first(high + 1);
    const std::span<TColumnRow> right = rows.subspan(low);
    // Recursing only into the smaller side keeps the stack shallow.
    SortRows(left.size() < right.size() ? left : right, compare);
    rows = left.size() < right.size() ? right : left;
  }
}

}  // namespace tamsenvue

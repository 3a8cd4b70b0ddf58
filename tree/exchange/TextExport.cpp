#include "framework/core/Text.h"
#include "tree/columns/Column.h"
#include "tree/exchange/ContentExport.h"

namespace tamsenvue {
namespace {

AnsiString QuoteAnsi(const AnsiString& text, char separator) {
  if (FindChar(text, separator) == AnsiString::npos && text.find('"') == AnsiString::npos) {
    return text;
  }
  AnsiString quoted = "\"";
  for (const char c : text) {
    quoted.append(c == '"' ? 2 : 1, c);
  }
  return quoted + '"';
}

// Unlike the 8-bit form, this one takes no notice of quotes in the text.
WideString QuoteWide(const WideString& text, wchar_t separator) {
  return text.find(separator) == WideString::npos ? text : L'"' + text + L'"';
}

// The main column takes one field for each level, so that the other columns line up.
template <class Char>
std::basic_string<Char> ExportLines(const TExportTable& table, Char separator, auto convert, auto quote) {
  std::basic_string<Char> out;
  const auto endLine = [&] { out.append({Char{'\r'}, Char{'\n'}}); };
  const std::span<const TColumnIndex> columns = table.GetColumns();
  if (table.HasCaptions()) {
    for (const TColumnIndex column : columns) {
      out += convert(table.GetColumn(column)->GetText());
      if (column != columns.back()) {
        out.append(table.IsMainColumn(column) ? table.GetGreatestLevel() + 1 : 1, separator);
      }
    }
    endLine();
  }

  table.ForEachRow([&](const TExportTable::TRow& row) {
    const std::size_t rowStart = out.size();
    for (const TColumnIndex column : columns) {
      const bool indented = table.IsMainColumn(column);
      out.append(indented ? row.Level : 0, separator);
      if (column == NoColumn) {
        out += convert(table.GetText(row, column));
      } else {
        out += quote(convert(table.GetText(row, column)), separator);
        out.append((indented ? table.GetGreatestLevel() - row.Level : 0) + (column != columns.back() ? 1 : 0),
                   separator);
      }
    }
    endLine();
    ReserveForRows(out, rowStart, row, table);
  });
  return out;
}

}  // namespace

AnsiString ExportText(const TExportTable& table, char separator) {
  const auto toAnsi = [](const WideString& text) { return ToAnsi(text); };
  return ExportLines(table, separator, toAnsi, QuoteAnsi);
}

WideString ExportUnicode(const TExportTable& table, wchar_t separator) {
  return ExportLines(table, separator, std::identity(), QuoteWide);
}

}  // namespace tamsenvue

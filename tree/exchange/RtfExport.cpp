#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/core/Text.h"
#include "tree/columns/Header.h"
#include "tree/exchange/ContentExport.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr std::pair<TFontStyle, const char*> kStyleWords[] = {
    {fsUnderline, "\\ul"}, {fsItalic, "\\i"}, {fsBold, "\\b"}};

// The value's place in the table, at whose end it is entered when it is new.
template <class T>
int Enter(std::vector<T>& table, const T& value) {
  const auto index = static_cast<int>(std::ranges::find(table, value) - table.begin());
  if (index == CountOf(table)) {
    table.push_back(value);
  }
  return index;
}

class TRtfWriter {
 public:
  explicit TRtfWriter(const TExportTable& table) : FTable(table), FTree(table.GetTree()) {}

  AnsiString Write() {
    WriteRowDefinition();
    if (FTable.HasCaptions()) {
      WriteCaptions();
    }
    FTable.ForEachRow([&](const TExportTable::TRow& row) {
      const std::size_t rowStart = FBody.size();
      for (const TColumnIndex column : FTable.GetColumns()) {
        WriteCell(row, column);
      }
      FBody += "\\row";
      ReserveForRows(FBody, rowStart, row, FTable);
    });
    // The head lists the fonts and colours, so it is made last, and put before the body in the room reserved.
    return std::move(FBody.insert(0, MakeHead())) + "\\pard\\par}";
  }

 private:
  void WriteRowDefinition() {
    FBody += "\\uc1\\trowd\\trgaph70";
    int right = 0;
    for (const TColumnIndex column : FTable.GetColumns()) {
      right = std::min(right + (column == NoColumn ? FTree.GetClientWidth() : FTable.GetColumn(column)->GetWidth()),
                       kMaxColumnsWidth);
      FBody += Format("\\cellx%d", Round(right * kTwipsPerInch / ScreenPixelsPerInch()));
    }
  }

  void WriteCaptions() {
    FBody += "\\pard\\intbl";
    for (const TColumnIndex column : FTable.GetColumns()) {
      WriteAlignment(column);
      WriteText(FTable.GetColumn(column)->GetText(), FTree.GetHeader().GetFont());
      FBody += "\\cell";
    }
    FBody += "\\row";
  }

  void WriteCell(const TExportTable::TRow& row, TColumnIndex column) {
    const WideString text = FTable.GetText(row, column);
    FBody += "\\pard\\intbl";
    WriteAlignment(column);
    const TFont* ownFont = FTable.GetOwnFont(row, column);
    if (FTable.IsMainColumn(column) && row.Level > 0) {
      for (int level = 0; level < row.Level; ++level) {
        FBody += "\\tab";
      }
      FBody += ' ';
    }
    WriteText(text, ownFont != nullptr ? *ownFont : FTree.GetFont());
    FBody += "\\cell";
  }

  void WriteAlignment(TColumnIndex column) {
    const TAlignment alignment = GetCellDirection(FTree, column).Alignment;
    FBody += alignment == taRightJustify ? "\\qr" : alignment == taCenter ? "\\qc" : "";
  }

  void WriteText(std::wstring_view text, const TFont& font) {
    if (text.empty()) {
      return;
    }
    WriteStyles(font.GetStyle(), "");
    WriteIfChanged("\\f", FCurrentFont, Enter(FFonts, font.GetName()));
    // Colour 0 is the reader's default.
    WriteIfChanged("\\cf", FCurrentColor, Enter(FColors, font.GetColor()) + 1);
    WriteIfChanged("\\fs", FCurrentHalfPoints, 2 * font.GetSize());
    FBody += ' ';
    for (const wchar_t unit : text) {
      FBody.append("\\u").append(std::to_string(static_cast<unsigned>(unit))).append("\\'3f");
    }
    WriteStyles(font.GetStyle(), "0");
  }

  void WriteStyles(TFontStyles styles, std::string_view suffix) {
    for (const auto& [style, word] : kStyleWords) {
      if (styles.Has(style)) {
        FBody.append(word).append(suffix);
      }
    }
  }

  void WriteIfChanged(std::string_view word, std::optional<int>& current, int value) {
    if (Store(current, value)) {
      FBody.append(word).append(std::to_string(value));
    }
  }

  AnsiString MakeHead() const {
    AnsiString head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl";
    for (int index = 0; index < CountOf(FFonts); ++index) {
      head += Format("{\\f%d %s;}", index, ToAnsi(FFonts[index]));
    }
    head += "}{\\colortbl;";
    for (const TColor color : FColors) {
      const COLORREF rgb = ColorToRGB(color);
      head += Format("\\red%d\\green%d\\blue%d;", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    return head + "}";
  }

  const TExportTable& FTable;
  const TCustomStringTree& FTree;
  std::vector<WideString> FFonts;
  std::vector<TColor> FColors;
  std::optional<int> FCurrentFont;
  std::optional<int> FCurrentColor;
  std::optional<int> FCurrentHalfPoints;
  AnsiString FBody;
};

}  // namespace

AnsiString ExportRtf(const TExportTable& table) {
  return TRtfWriter(table).Write();
}

}  // namespace tamsenvue

#include "tree/columns/Header.h"
#include "tree/exchange/ContentExport.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

enum class TPlace { Text, Attribute };

std::string Escape(std::wstring_view text, TPlace place = TPlace::Text) {
  std::string out;
  for (const char c : ToUtf8(text)) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"' && place == TPlace::Attribute) {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string HexColor(TColor color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  const COLORREF rgb = ColorToRGB(color);
  std::string out = "#";
  for (const BYTE channel : {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)}) {
    out += {kDigits[channel / kDigits.size()], kDigits[channel % kDigits.size()]};
  }
  return out;
}

std::string FontRule(const TFont& font) {
  const TFontStyles style = font.GetStyle();
  return Format("{font:%s%s%s %dpt \"%s\";color:%s;}", style.Has(fsUnderline) ? " underline" : "",
                style.Has(fsItalic) ? " italic" : "", style.Has(fsBold) ? " bold" : "", font.GetSize(),
                Escape(font.GetName(), TPlace::Attribute), HexColor(font.GetColor()));
}

class THtmlWriter {
 public:
  explicit THtmlWriter(const TExportTable& table)
      : FTable(table),
        FTree(table.GetTree()),
        FPadding(Format("padding-left:%dpx;padding-right:%0:dpx;", FTree.GetMargin())) {}

  std::string Write(std::wstring_view caption) {
    WriteStyleSheet();
    WriteTableStart(caption);
    if (FTable.HasCaptions()) {
      WriteCaptions();
    }
    FTable.ForEachRow([&](const TExportTable::TRow& row) {
      const std::size_t rowStart = FOut.size();
      WriteLine(" <tr class=\"default\">");
      for (const TColumnIndex column : FTable.GetColumns()) {
        WriteCell(row, column);
      }
      WriteLine(" </tr>");
      ReserveForRows(FOut, rowStart, row, FTable);
    });
    return std::move(FOut) + "</table>";
  }

 private:
  void WriteLine(std::string_view text) { FOut.append(text).append(kLineBreak); }

  void WriteStyleSheet() {
    const std::string line = FTree.GetLineStyle() == lsSolid ? "solid;" : "dotted;";
    const bool horizontal = FTree.HasOption(toShowHorzGridLines);
    const bool vertical = FTree.HasOption(toShowVertGridLines);
    WriteLine("<style type=\"text/css\">");
    WriteLine(".default" + FontRule(FTree.GetFont()));
    WriteLine(".header" + FontRule(FTree.GetHeader().GetFont()));
    WriteLine(".noborder{border-style:" +
              (horizontal ? line + " border-bottom:1;border-left:0;border-right:0; border-top:0;" : "none;") +
              FPadding + "}");
    WriteLine(".normalborder {border-top:none; border-left:none; border-right:" + (vertical ? "1 " + line : "none;") +
              "border-bottom:" + (horizontal ? "1 " + line : "none;") + FPadding + "}</style>");
  }

  void WriteTableStart(std::wstring_view caption) {
    FOut += "<table class=\"default\" bgcolor=" + HexColor(FTree.GetColor()) + " ";
    if (!caption.empty()) {
      FOut += "caption=\"" + Escape(caption, TPlace::Attribute) + "\"";
    }
    if (FTree.GetBorderStyle() != bsNone) {
      FOut += Format(" border=\"%d\" frame=box", FTree.GetBorderWidth() + 1);
    }
    WriteLine(Format(" cellspacing=\"0\" cellpadding=%d>", FTree.GetMargin()));
  }

  void WriteCaptions() {
    WriteLine("<tr class=\"header\" style=\"" + FPadding + "\">");
    for (const TColumnIndex index : FTable.GetColumns()) {
      const TTreeColumn& column = *FTable.GetColumn(index);
      FOut += Format("<th height=\"%dpx\"", FTree.GetHeader().GetHeight());
      WritePlacement(index, 0);
      FOut += Format(" bgcolor=%s width=\"%dpx\">%s</th>", HexColor(clBtnFace), column.GetWidth(),
                     Escape(column.GetText()));
    }
    WriteLine("</tr>");
  }

  void WriteCell(const TExportTable::TRow& row, TColumnIndex column) {
    const TFont* ownFont = FTable.GetOwnFont(row, column);
    const std::string style = ownFont != nullptr ? " style=\"" + FontRule(*ownFont) + "\"" : "";
    const std::string height = Format(" height=\"%dpx\"", row.Node->NodeHeight);
    const std::string background = BackgroundOf(column);
    for (int level = 0; level < row.Level && FTable.IsMainColumn(column); ++level) {
      if (background.empty()) {
        FOut += " <td";
        FOut += level == 0 ? height : std::string();
      } else {
        FOut += Format("<td class=\"noborder\" width=\"%d\"", FTree.GetIndent());
        FOut += height;
        FOut += background;
      }
      FOut += ">&nbsp;</td>";
    }
    FOut += " <td class=\"normalborder\" " + style + height;
    WritePlacement(column, row.Level);
    FOut += background + ">" + Escape(FTable.GetText(row, column)) + "</td>";
  }

  // In the main column a cell reaches over the levels that are deeper than its own.
  void WritePlacement(TColumnIndex column, int level) {
    const auto [bidiMode, alignment] = GetCellDirection(FTree, column);
    FOut += bidiMode != bdLeftToRight ? " dir=\"rtl\"" : "";
    FOut += alignment == taRightJustify ? " align=right" : alignment == taCenter ? " align=center" : " align=left";
    if (FTable.IsMainColumn(column) && level < FTable.GetGreatestLevel()) {
      FOut += Format(" colspan=\"%d\"", FTable.GetGreatestLevel() - level + 1);
    }
  }

  std::string BackgroundOf(TColumnIndex index) const {
    const TTreeColumn* column = FTable.GetColumn(index);
    const bool colored = column != nullptr && !column->GetOptions().Has(coParentColor);
    return colored ? " bgcolor=" + HexColor(column->GetColor()) : "";
  }

  const TExportTable& FTable;
  const TCustomStringTree& FTree;
  const std::string FPadding;
  std::string FOut;
};

}  // namespace

std::string ExportHtml(const TExportTable& table, std::wstring_view caption) {
  return THtmlWriter(table).Write(caption);
}

std::string WrapHtmlFragment(std::string_view fragment) {
  constexpr std::string_view kDescription =
      "Version:1.0\r\nStartHTML:%.8d\r\nEndHTML:%.8d\r\nStartFragment:%.8d\r\nEndFragment:%.8d\r\n";
  constexpr std::string_view kStart =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
      "<html><head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head><body>"
      "<!--StartFragment-->";
  constexpr std::string_view kEnd = "<!--EndFragment--></body></html>";

  // The offsets count the description's own bytes. Eight digits hold them unless the document is huge.
  std::string description;
  std::size_t startHtml = 0;
  do {
    startHtml = description.size();
    const std::size_t startFragment = startHtml + kStart.size();
    const std::size_t endFragment = startFragment + fragment.size();
    description = Format(kDescription, startHtml, endFragment + kEnd.size(), startFragment, endFragment);
  } while (description.size() != startHtml);
  return description.append(kStart).append(fragment).append(kEnd);
}

}  // namespace tamsenvue

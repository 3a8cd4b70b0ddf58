#include "app/TraceRow.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Errors.h"
#include "framework/core/Strings.h"

namespace tamsenvue {
namespace {

// A node's data area, with the row that is built in it.
class TRowArea {
 public:
  TRowArea(int columns, AnsiString bytes, bool isStatus = false)
      : FRow(TTraceRow::Build(FArea.data(), columns, nullptr, std::move(bytes), FormatTraceTime(kMoment), isStatus)) {}
  ~TRowArea() { std::destroy_at(&FRow); }
  TRowArea(const TRowArea&) = delete;
  TRowArea& operator=(const TRowArea&) = delete;

  const TTraceRow& Row() const { return FRow; }
  // The cells after the time, each ended by a slash.
  std::string Fields() const {
    std::string fields;
    for (int column = 1; column < FRow.GetColumnCount(); ++column) {
      fields += FRow.GetCell(column);
      fields += '/';
    }
    return fields;
  }

  static constexpr TDateTime kMoment{2026, 3, 0, 7, 9, 5, 2, 45};

 private:
  alignas(TTraceRow) std::array<std::byte, TTraceRow::SizeFor(kTraceColumnCount)> FArea;
  TTraceRow& FRow;
};

TEST(TraceRow, ShowsEachColumnsFieldOfTheRecord) {
  struct TCase {
    int Columns;
    std::string Record;
    bool IsStatus;
    std::string Fields;
  };
  const std::string longPath(200, 'p');
  const TCase cases[] = {
      {kTraceColumnCount, "text|12|Run|c:\\a.cpp", false, "text/12/Run/c:\\a.cpp/"},
      {kTraceColumnCount, "a|b", false, "a///b/"},
      {kTraceColumnCount, "text|12|Run|" + longPath, false, "text/12/Run/" + longPath + "/"},
      {kTraceColumnCount, "Trace 1.2모드|1|2|3", true, "Trace 1.2모드|1|2|3////"},
      {kShortLayoutColumns, "text|12|Run|c:\\a.cpp", false, "text|12|Run|c:\\a.cpp/"},
      {kShortLayoutColumns, std::string(97, 'x'), true, std::string(97, 'x') + "/"},
  };
  for (const TCase& test : cases) {
    const TRowArea area(test.Columns, test.Record, test.IsStatus);
    EXPECT_EQ(area.Row().GetCell(0), "03-07 09:05:02:045");
    EXPECT_EQ(area.Fields(), test.Fields);
    EXPECT_EQ(area.Row().GetCodePage(), test.IsStatus ? CP_UTF8 : kAnsiCodePage);
  }
}

TEST(TraceRow, HasNoCellPastItsColumnsAndTakesNoMoreThanThey) {
  const TRowArea area(kShortLayoutColumns, "text");
  EXPECT_THROW(area.Row().GetCell(kShortLayoutColumns), EListError);
  EXPECT_THROW(area.Row().GetCell(-1), EListError);
  EXPECT_EQ(TTraceRow::SizeFor(kTraceColumnCount) - TTraceRow::SizeFor(kShortLayoutColumns),
            (kTraceColumnCount - kShortLayoutColumns) * sizeof(std::string_view));
}

}  // namespace
}  // namespace tamsenvue

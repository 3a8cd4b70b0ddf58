#include <cstring>

#include "framework/streaming/Reader.h"
#include "tests/tree/columns/HeaderFixture.h"

// After Win32.h.
#include <psapi.h>

namespace tamsenvue {
namespace {

using TFields = std::vector<std::int32_t>;

constexpr auto kWindowColor = static_cast<std::int32_t>(0x80000005);

TBytes ToBytes(const TFields& fields) {
  TBytes bytes(fields.size() * sizeof(std::int32_t));
  std::memcpy(bytes.data(), fields.data(), bytes.size());
  return bytes;
}

// Its texts fill whole fields, so that it can be written as a list of them.
const TFields kStream = {-1, 3, 2,
                         // 3: a column with the caption "A한"
                         2, static_cast<std::int32_t>(0xD55C0041), 0, 5, 0, 20000, 1, 7, 2, 3, 6, 0, 0x2EF, 42, 2, 0xFF,
                         // 19: a column with the hint "hi"
                         0, 2, 0x00690068, 15000, 10, 20000, 0, -1, 0, 4, 4, 0, 0xFF, 0, 0, kWindowColor,
                         // 35: the display order
                         1, 0,
                         // 37: the header, with the font "Test"
                         1, 0xFF00, 24, 0x40A, 3, 0xFF0000, -13, 4, 0x74736554, 2, 3, 1, 0, 1};

class HeaderStream : public THeaderTest {
 protected:
  void Load(TBytes bytes) const {
    TMemoryStream stream(std::move(bytes));
    Header().LoadFromStream(stream);
    EXPECT_EQ(stream.GetRemaining(), 0);
  }
  static TBytes Save(const TTreeHeader& header) {
    TMemoryStream stream;
    header.SaveToStream(stream);
    return stream.GetBytes();
  }
};

TEST_F(HeaderStream, LoadsEveryFieldAndWritesTheSameBytes) {
  Load(ToBytes(kStream));
  const TTreeColumn& first = Column(0);
  EXPECT_EQ(first.GetText() + Column(1).GetHint(), L"A한hi");
  EXPECT_EQ(std::tuple(first.GetWidth(), first.GetMinWidth(), first.GetMaxWidth(), first.GetStyle(),
                       first.GetImageIndex(), first.GetLayout(), first.GetMargin(), first.GetSpacing(), first.GetTag(),
                       first.GetAlignment(), first.GetColor()),
            std::tuple(5, 0, 20000, vsOwnerDraw, 7, blGlyphTop, 3, 6, 42, taCenter, clRed));
  EXPECT_EQ(Layout(), "1@0 0@15000");
  const TTreeHeader& header = Header();
  EXPECT_EQ(std::tuple(header.GetAutoSizeIndex(), header.GetBackground(), header.GetStyle(), header.GetMainColumn(),
                       header.GetSortColumn(), header.GetSortDirection()),
            std::tuple(1, clLime, hsXPStyle, 1, 0, sdDescending));
  const TFont& font = header.GetFont();
  EXPECT_EQ(std::tuple(font.GetColor(), font.GetHeight(), font.GetName(), font.GetPitch(), font.GetStyle()),
            std::tuple(clBlue, -13, WideString(L"Test"), fpFixed, TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(header.GetHeaderRect().Height(), 24);
  EXPECT_EQ(Save(header), ToBytes(kStream));
}

TEST_F(HeaderStream, OlderVersions) {
  const std::tuple<int, int, int> cases[] = {{-1, 0x15F, 0xAF}, {0, 0x20, 0x40}, {1, 0x7F, 0xEF}, {2, 0x1FF, 0xFF}};
  for (const auto& [version, storedOptions, options] : cases) {
    SCOPED_TRACE(version);
    TFields fields;
    const auto append = [&fields](bool present, const TFields& more) {
      fields.insert(fields.end(), more.begin(), present ? more.end() : more.begin());
    };
    append(version >= 0, {-1, version});
    append(true, {1, 0, 0, 70, 10, 100, 0, -1, 0, 4, 4, 0, storedOptions});
    append(version >= 1, {42, 1});
    append(version >= 2, {kWindowColor});
    append(true, {0, 0, 0, 17, 0x400, 0, 0, -11, 0, 0, 0});
    append(version >= 1, {0, -1, 0});

    AddColumns({50, 50});
    Header().SetMainColumn(2);
    Header().SetSortColumn(2);
    Load(ToBytes(fields));
    EXPECT_EQ(Column(0).GetWidth(), 70);
    EXPECT_EQ(Column(0).GetOptions().ToBits(), options);
    EXPECT_EQ(Column(0).GetTag(), version >= 1 ? 42 : 0);
    EXPECT_EQ(Header().GetMainColumn(), 0);
    EXPECT_LT(Header().GetSortColumn(), 1);
  }
}

TEST_F(HeaderStream, DamageIsAReadErrorAndLeavesAWorkingHeader) {
  std::vector<TBytes> streams;
  // After the first fifteen: margins and spacings that put the content beyond any device's reach, then widths.
  const std::pair<int, int> forgeries[] = {{2, -1},
                                           {2, INT_MAX},
                                           {3, -1},
                                           {3, INT_MAX},
                                           {5, 1 << 30},
                                           {9, 2},
                                           {11, 4},
                                           {14, 4},
                                           {17, 3},
                                           {35, 0},
                                           {36, 2},
                                           {41, 4},
                                           {44, -4},
                                           {46, 3},
                                           {50, 2},
                                           {12, INT_MAX},
                                           {12, INT_MIN},
                                           {13, INT_MIN},
                                           {28, 1 << 30},
                                           {29, INT_MAX},
                                           // Widths and least widths that no column can have.
                                           {6, kMaxColumnWidth + 1},
                                           {7, INT_MAX},
                                           {7, INT_MIN},
                                           {22, INT_MIN},
                                           {23, 1 << 30}};
  for (const auto& [field, value] : forgeries) {
    TFields fields = kStream;
    fields[field] = value;
    streams.push_back(ToBytes(fields));
  }
  const TBytes whole = ToBytes(kStream);
  for (std::size_t size = 0; size < whole.size(); size += 13) {
    streams.emplace_back(whole.begin(), whole.begin() + size);
  }
  for (const TBytes& bytes : streams) {
    SCOPED_TRACE(&bytes - streams.data());
    EXPECT_THROW(Load(bytes), EReadError);
    EXPECT_TRUE(Header().GetStates().IsEmpty());
    EXPECT_TRUE(Header().GetOptions().HasAll({hoVisible, hoColumnResize}));
    EXPECT_LT(std::max(Header().GetMainColumn(), Header().GetSortColumn()), Columns().GetCount());
    EXPECT_EQ(std::ssize(Columns().GetPositionToIndex()), Columns().GetCount());
  }
  TFields negativeHeight = kStream;
  negativeHeight[39] = -1;
  EXPECT_THROW(Load(ToBytes(negativeHeight)), ERangeError);
}

// A greatest width that stands for none is kept, as the widest that a column can have.
TEST_F(HeaderStream, UnlimitedWidthIsTheWidest) {
  TFields fields = kStream;
  fields[8] = INT_MAX;
  Load(ToBytes(fields));
  EXPECT_EQ(Column(0).GetMaxWidth(), kMaxColumnWidth);
}

// Columns of the greatest width until the next would reach too far, and a last one that is damaged after its widths and
// so stays: the header holds them within its reach, and shows them.
TEST_F(HeaderStream, WidestColumnsAndDamageStayWithinReach) {
  constexpr int kWidest = kMaxColumnsWidth / kMaxColumnWidth;
  TFields fields = {-1, 3, kWidest + 1};
  for (int column = 0; column <= kWidest; ++column) {
    const int margin = column < kWidest ? 4 : INT_MAX;
    fields.insert(fields.end(), {0, 0, kMaxColumnWidth, kMaxColumnWidth, kMaxColumnWidth, 0, -1, 0, margin, 4, 0, 0xFF,
                                 0, 0, kWindowColor});
  }
  EXPECT_THROW(Load(ToBytes(fields)), EReadError);
  EXPECT_EQ(Columns().GetCount(), kWidest + 1);
  EXPECT_EQ(Columns().TotalWidth(), kMaxColumnsWidth);
  Tree->SetOffsetX(INT_MIN);
  Tree->Repaint();
}

// The high-water mark of the process's memory, bitmaps included.
SIZE_T PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

// Stored values that the fuzzers found to hang painting, or to make it take gigabytes. Each loads, and paints as a
// smaller one would, in memory the size of the window.
TEST_F(HeaderStream, OutsizedStoredValuesLoadAndPaint) {
  constexpr SIZE_T kMostMemory = 64 << 20;
  const struct {
    const char* What;
    bool Themed;
    std::vector<std::pair<int, std::int32_t>> Fields;
  } cases[] = {
      {"a fixed column 6 million pixels wide", true, {{8, 100'000'000}, {6, 6'000'000}}},
      {"a header a million pixels high", false, {{39, 1'000'000}}},
      {"a themed header a million pixels high", true, {{39, 1'000'000}}},
  };
  for (const auto& [what, themed, changes] : cases) {
    SCOPED_TRACE(what);
    const SIZE_T peakBefore = PeakMemory();
    Tree->GetOptions().Set(toThemeAware, themed);
    TFields fields = kStream;
    for (const auto& [field, value] : changes) {
      fields[field] = value;
    }
    Load(ToBytes(fields));
    EXPECT_EQ(fields[6], Column(0).GetWidth());
    EXPECT_EQ(fields[39], Header().GetHeight());
    const auto bitmap = FilledBitmap(300, 50, clFuchsia);
    Columns().PaintHeader(bitmap->GetCanvas().GetHandle(), Header().GetHeaderRect(), 0);
    EXPECT_NE(PixelAt(*bitmap, 1, 20), ColorToRGB(clFuchsia));
    const TExceptionLog log;
    ::RedrawWindow(Tree->GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_LT(PeakMemory(), peakBefore + kMostMemory);
  }
}

TEST_F(HeaderStream, AssigningAndFormStorageCopyEverything) {
  Load(ToBytes(kStream));
  const auto assigned = MakeOwned<TStringTree>(nullptr);
  assigned->SetHeader(Header());
  EXPECT_EQ(Save(assigned->GetHeader()), ToBytes(kStream));
  EXPECT_TRUE(assigned->GetHeader().GetColumns().Equals(Columns()));

  const auto streamed = MakeOwned<TStringTree>(nullptr);
  CopyThroughStream(*assigned, *streamed);
  EXPECT_EQ(Save(streamed->GetHeader()), ToBytes(kStream));
  streamed->GetHeader().GetColumns()[1].SetTag(1);
  EXPECT_FALSE(streamed->GetHeader().GetColumns().Equals(Columns()));
}

TEST_F(HeaderStream, BadPositionsInAFormFallBackToAnOrder) {
  const auto source = MakeOwned<TStringTree>(nullptr);
  source->SetHeader(Header());
  TBytes bytes = StreamedBytes(*source);
  // The first column's position, which follows its name and the value's type.
  const std::string_view name = "Position";
  std::ranges::search(bytes, name).end()[1] = 99;

  const auto target = MakeOwned<TStringTree>(nullptr);
  TMemoryStream stream(bytes);
  ReadComponent(stream, target.get());
  EXPECT_TRUE(std::ranges::equal(target->GetHeader().GetColumns().GetPositionToIndex(), std::vector{1, 2, 0}));
}

}  // namespace
}  // namespace tamsenvue

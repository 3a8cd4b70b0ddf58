#include "controls/edit/EditModel.h"

#include <gtest/gtest.h>

#include "controls/edit/EditWords.h"
#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

TOdcEditModel ModelOf(std::string_view text) {
  TOdcEditModel model;
  model.SetText(text);
  return model;
}

TEST(EditModel, ExtendingKeepsTheFarEndOfTheSelection) {
  TOdcEditModel model = ModelOf("abcdefgh");
  model.MoveCaret(4, TCaretMove::Collapse);
  const std::pair<int, TEditRange> moves[] = {{7, {4, 3}}, {6, {4, 2}},  {2, {2, 2}}, {1, {1, 3}},
                                              {3, {3, 1}}, {99, {4, 5}}, {4, {4, 0}}, {-3, {1, 3}}};
  for (const auto& [caret, selection] : moves) {
    model.MoveCaret(caret, TCaretMove::Extend);
    EXPECT_EQ(model.GetSelection(), selection) << caret;
  }
}

TEST(EditModel, NeverPartsADoubleByteCharacter) {
  TOdcEditModel model = ModelOf(ToAnsi(L"a한글b"));
  EXPECT_EQ(model.NextPosition(2), 4);
  EXPECT_EQ(model.PreviousPosition(6), 4);
  EXPECT_EQ(model.Adjusted(5), 4);
  EXPECT_EQ(ToWide(model.Copy({3, 2})), L"한글");
  EXPECT_EQ(model.Adjusted({INT_MAX, INT_MAX}), (TEditRange{7, 0}));

  model.SetMaxLength(4);
  model.SetText(ToAnsi(L"a한글b"));
  EXPECT_EQ(ToWide(model.GetText()), L"a한");
}

TEST(EditModel, RepairsOnlyRealLineBreaks) {
  struct TCase {
    std::string_view Text;
    TEditRange Selection;
    bool Overwrite;
    std::string_view Result;
  };
  const TCase cases[] = {
      {"a\r\nb", {1, 2}, false, "Xb"}, {"a\r\nb", {3, 2}, false, "aX"}, {"a\r\nb", {3, 0}, false, "aX\r\nb"},
      {"a\r\nb", {2, 0}, true, "aXb"}, {"a\rb", {2, 1}, false, "aXb"},  {"a\nb", {2, 1}, false, "aXb"},
      {"\nb", {1, 0}, false, "X\nb"},  {"a\rb", {2, 0}, true, "aXb"},   {"ab", {3, 0}, true, "abX"},
  };
  for (const TCase& c : cases) {
    TOdcEditModel model = ModelOf(c.Text);
    model.Select(c.Selection);
    model.Replace(model.GetTarget(c.Overwrite), "X");
    EXPECT_EQ(model.GetText(), c.Result) << &c - cases;
  }
}

TEST(EditModel, AnInsertionOverTheLimitIsDroppedAndNotRecorded) {
  TOdcEditModel model = ModelOf("abcd");
  model.SetMaxLength(4);
  model.Replace({2, 1}, "xy");
  EXPECT_EQ(model.GetText(), "acd");
  const std::optional<TOdcUndoRecord> step = model.TakeUndoStep();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Text, "");
  EXPECT_EQ(step->OldText, "b");
}

TEST(EditModel, ANewTextEmptiesTheHistory) {
  TOdcEditModel model;
  for (const char* typed : {"a", "b", "c"}) {
    model.Replace(model.GetSelection(), typed);
  }
  model.TakeUndoStep();
  model.SetText("255");
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.CanRedo());
  EXPECT_FALSE(model.TakeUndoStep());
  EXPECT_FALSE(model.TakeRedoStep());
}

TEST(EditWords, StopsAndRangesAroundTheCaret) {
  constexpr std::string_view kText = "one two  three";
  struct TCase {
    int Caret;
    int Next;
    int Previous;
    TEditRange Word;
    TEditRange Left;
    TEditRange Right;
  };
  const TCase cases[] = {
      {1, 4, 1, {1, 3}, {1, 0}, {1, 3}},  {4, 8, 1, {1, 3}, {4, 0}, {4, 0}},      {6, 8, 4, {5, 3}, {5, 1}, {6, 2}},
      {9, 15, 8, {9, 0}, {9, 0}, {9, 0}}, {15, 15, 9, {10, 5}, {15, 0}, {15, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caret);
    EXPECT_EQ(NextWordStop(kText, c.Caret), c.Next);
    EXPECT_EQ(PreviousWordStop(kText, c.Caret), c.Previous);
    EXPECT_EQ(WordAt(kText, c.Caret), c.Word);
    EXPECT_EQ(WordLeftOf(kText, c.Caret), c.Left);
    EXPECT_EQ(WordRightOf(kText, c.Caret), c.Right);
  }
  EXPECT_EQ(WordCount(kText), 3);
  EXPECT_EQ(WordAt("", 1), (TEditRange{1, 0}));
  EXPECT_EQ(ParagraphStart("ab\r\ncd", 6), 5);
  EXPECT_EQ(ParagraphEnd("ab\r\ncd", 1), 3);
}

TEST(EditWords, FindsTheNearestMatchInEitherDirection) {
  using enum TOdcSearchDirection;
  constexpr std::string_view kText = "cat scatter Cat";
  const auto startOf = [&](int from, const TOdcSearchOptions& options) {
    return FindMatch(kText, "cat", from, options).value_or(TEditRange{0, 0}).Start;
  };
  EXPECT_EQ(startOf(1, {.WholeWord = true}), 1);
  EXPECT_EQ(startOf(2, {}), 6);
  EXPECT_EQ(startOf(2, {.WholeWord = true}), 13);
  EXPECT_EQ(startOf(7, {.CaseSensitive = true}), 0);
  EXPECT_EQ(startOf(16, {.Direction = sdUp}), 13);
  EXPECT_EQ(startOf(15, {.Direction = sdUp}), 6);
  // The second byte of this character is the letter "A".
  EXPECT_FALSE(FindMatch("\x81\x41", "A", 1, {}));
}

}  // namespace
}  // namespace tamsenvue

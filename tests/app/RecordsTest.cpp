#include "app/Records.h"

#include <gtest/gtest.h>

#include "framework/core/Strings.h"

namespace tamsenvue {
namespace {

TEST(Records, EndAtTheFirstNulOrWithTheBlock) {
  char bytes[] = "abc\0def";
  const std::pair<std::size_t, std::string_view> cases[] = {{7, "abc"}, {2, "ab"}, {0, ""}};
  for (const auto& [size, record] : cases) {
    EXPECT_EQ(RecordOf(bytes, size), record);
  }
  EXPECT_EQ(RecordOf(nullptr, 5), "");
}

TEST(Records, SplitAtTheFirstThreeBarsThatAreCharacters) {
  const std::pair<const char*, const char*> cases[] = {{"a|b|c|d|e", "a/b/c/d|e"},
                                                       {"a|b", "a///b"},
                                                       {"abc", "///abc"},
                                                       {"|1|f|", "/1/f/"},
                                                       {"\x83||1|f|p", "\x83|/1/f/p"}};
  for (const auto& [record, expected] : cases) {
    const TRecordFields fields = SplitRecord(record, 932);
    EXPECT_EQ(Format("%s/%s/%s/%s", fields.Text, fields.Line, fields.Function, fields.SourcePath), expected);
  }
  EXPECT_EQ(BarsToTabs("\x83||a|", 932), "\x83|\ta\t");
}

}  // namespace
}  // namespace tamsenvue

#include "app/TraceTime.h"

#include <gtest/gtest.h>

namespace tamsenvue {
namespace {

TEST(TraceTime, HasFixedWidths) {
  const TDateTime moment{2026, 3, 0, 7, 9, 5, 2, 45};
  EXPECT_EQ(FormatTraceTime(moment).View(), "03-07 09:05:02:045");
  EXPECT_EQ(TraceFileName(moment), L"trace_03_07_09_05.txt");
  EXPECT_EQ(TraceFileName(moment, 2), L"trace_03_07_09_05_2.txt");
  EXPECT_EQ(TraceFileName(moment, 12), L"trace_03_07_09_05_12.txt");
}

}  // namespace
}  // namespace tamsenvue

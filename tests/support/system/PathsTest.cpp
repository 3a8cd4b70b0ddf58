#include "support/system/Paths.h"

#include <gtest/gtest.h>

#include "framework/core/Handle.h"
#include "framework/core/Scope.h"
#include "support/system/Shell.h"
#include "support/system/SystemCalls.h"

namespace tamsenvue {
namespace {

TEST(Paths, ALongNameLosesItsFoldersAndThenItsDrive) {
  const std::pair<int, const wchar_t*> cases[] = {{24, LR"(C:\first\second\name.txt)"},
                                                  {23, LR"(C:\...\second\name.txt)"},
                                                  {21, LR"(C:\...\name.txt)"},
                                                  {14, LR"(...\name.txt)"},
                                                  {3, L"name.txt"}};
  for (const auto& [length, expected] : cases) {
    EXPECT_EQ(OdcShrunkFileName(cases[0].second, length), expected);
  }
}

// The items are numbered by their positions; this answers those that are left.
std::string TrimmedMenu(TOdcSysMenuEntries entries, bool shortMenu) {
  const TMenuHandle menu(::CreatePopupMenu());
  for (const char id : std::string_view(shortMenu ? "0123" : "0123456")) {
    ::AppendMenuW(menu.get(), MF_STRING, id, L"item");
  }
  OdcCheckSystemMenu(entries, menu.get(), shortMenu);
  std::string left;
  for (int position = 0; position < ::GetMenuItemCount(menu.get()); ++position) {
    left += static_cast<char>(::GetMenuItemID(menu.get(), position));
  }
  return left;
}

TEST(Shell, ASystemMenuKeepsItsEntriesAndTheSeparatorBetweenThem) {
  EXPECT_EQ(TrimmedMenu({smMove, smClose}, false), "156");
  EXPECT_EQ(TrimmedMenu({smClose}, false), "6");
  EXPECT_EQ(TrimmedMenu({smRestore, smSize, smMaximize}, false), "024");
  EXPECT_EQ(TrimmedMenu({smMinimize}, true), "1");
  EXPECT_EQ(TrimmedMenu({smClose}, true), "3");
}

TEST(Shell, ADelayLastsAcrossTheWrapOfTheTickCount) {
  DWORD now = MAXDWORD - 3;
  const TScopedValue clock(OdcSystemCalls().TickCount, [&now] { return ++now; });
  OdcDelay(10);
  EXPECT_EQ(now, 8U);
}

}  // namespace
}  // namespace tamsenvue

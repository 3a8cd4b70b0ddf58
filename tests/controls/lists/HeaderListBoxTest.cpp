#include "controls/lists/HeaderListBox.h"

#include <gtest/gtest.h>

#include <random>

#include "controls/lists/ColumnRows.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

TEST(ColumnRows, SortingEndsWithAllRowsWhateverTheComparisonAnswers) {
  std::mt19937 random(3);
  const std::function<int(const WideString&, const WideString&)> comparisons[] = {
      [](auto&, auto&) { return -1; },
      [](auto&, auto&) { return 1; },
      [&](auto&, auto&) { return static_cast<int>(random() % 3) - 1; },
  };
  for (const auto& compare : comparisons) {
    std::vector<TColumnRow> rows;
    for (int value = 100; value < 200; ++value) {
      rows.push_back({std::to_wstring(value)});
    }
    SortRows(rows, compare);
    SortRows(rows, [](const WideString& a, const WideString& b) { return a.compare(b); });
    for (int value = 100; value < 200; ++value) {
      ASSERT_EQ(rows[value - 100].Text, std::to_wstring(value));
    }
  }
  EXPECT_EQ(TrimRow(L" \ta\tb \t", L'\t'), L"\ta\tb \t");
}

class HeaderListBox : public testing::Test {
 protected:
  HeaderListBox() { FBox->SetName("Box"); }

  TTempFolder FFolder;
  TOwned<TForm> FForm = ShowTestForm();
  TOdcListBox* FBox = AddControl<TOdcListBox>(*FForm, {10, 10, 210, 130});
};

TEST_F(HeaderListBox, SortsByColumnsInTurn) {
  FBox->SpecialSort({0});
  FBox->GetItems().SetText(L"b;2\na;2");
  FBox->AddLine({L"a", L"9"});
  FBox->SetItemPart(2, 1, L"1");
  FBox->GetItems().PutObject(0, FBox);
  FBox->SpecialSort({1, 0});
  EXPECT_EQ(FBox->GetItems().ToVector(), (TTexts{L"a;1", L"a;2", L"b;2"}));
  FBox->SetSortDescending(true);
  FBox->SpecialSort({1, 0});
  EXPECT_EQ(FBox->GetItems().GetObject(0), FBox);
}

TEST_F(HeaderListBox, WideColumnsScrollHeaderAndListTogether) {
  std::string events;
  FBox->OnHeaderSized = [&](TObject*, int section, int width) { events += Format("%d:%d ", section, width); };
  FBox->SetVirtualAutoWidth(true);
  FBox->GetHeader().SetSectionWidth(0, 500);
  FBox->Perform(WM_HSCROLL, SB_PAGERIGHT);
  const int left = -FBox->GetClientWidth();
  EXPECT_EQ(FBox->GetHeader().GetBoundsRect(), TRect::FromBounds(left, 0, 500, 17));
  EXPECT_EQ(FBox->GetList().GetBoundsRect(), TRect(left, 17, left + 500, FBox->GetClientHeight()));

  FBox->GetHeader().SetSectionWidth(0, 50);
  EXPECT_EQ(FBox->GetVirtualWidth(), 0);
  EXPECT_EQ(FBox->GetList().GetBoundsRect(), TRect(0, 17, FBox->GetClientWidth(), FBox->GetClientHeight()));
  EXPECT_EQ(events, "0:500 0:50 ");
}

TEST_F(HeaderListBox, PaintsRowColoursAndGridLines) {
  FBox->SetLook({.AlternateColors = true, .AltLineColor = clAqua, .GridLines = glVertical, .GridVertColor = clRed});
  FBox->GetItems().SetText(L"a\nb\nc");
  FBox->OnGetLineSettings = [](TObject*, int index, auto, TColor& color, auto&) {
    color = index == 2 ? clYellow : color;
  };
  const auto picture = CaptureWindow(FBox->GetList());
  EXPECT_EQ(PixelAt(*picture, 100, 8), ColorToRGB(clWindow));
  EXPECT_EQ(PixelAt(*picture, 100, 24), ColorToRGB(clAqua));
  EXPECT_EQ(PixelAt(*picture, 100, 40), ColorToRGB(clYellow));
  EXPECT_EQ(PixelAt(*picture, 50, 24), ColorToRGB(clRed));
}

TEST_F(HeaderListBox, WidthsAreStoredAndADamagedOneDoesNotStopLoading) {
  FBox->SetIniUse(ioUseLink);
  auto* store = Create<TOdcIniCtrl>(FForm.get());
  store->SetName("Store");
  store->SetTarget(itIniFile);
  store->SetIniPrefix(ppFixed);
  store->SetIniFile(FFolder.File(L"widths.ini"));
  FBox->GetItems().Add(L"a;b");
  store->WriteString(L"Common", L"ListBoxData", L"80,-5,x,60");
  EXPECT_THROW(FBox->ReadData(), EConvertError);
  FBox->GetHeader().SetWidthsText(L"1,2,3");

  const auto form = MakeOwned<TForm>(nullptr);
  CopyThroughStream(*FForm, *form);
  auto* copy = static_cast<TOdcListBox*>(form->FindComponent("Box"));
  EXPECT_EQ(copy->GetHeaderSections().GetItem(2)->GetText(), L"S. 3");
  EXPECT_EQ(copy->ItemPart(0, 1), L"b");
  copy->Free();
  EXPECT_EQ(store->ReadString(L"Common", L"ListBoxData", {}), L"80,0,3");
}

TEST(OdcScrollBox, ScrollsItsChildrenAndKeepsWindowsOnlyForThoseInView) {
  const auto form = ShowTestForm();
  auto* box = AddControl<TOdcCustomScrollBox>(*form, {10, 10, 210, 110});
  auto* top = AddControl<TEdit>(*box, {0, 0, 100, 21});
  auto* bottom = AddControl<TEdit>(*box, {0, 400, 100, 421});
  int scrolls = 0;
  box->OnScroll = [&](TObject*) { ++scrolls; };
  box->SetSaveResources(true);
  EXPECT_FALSE(bottom->HandleAllocated());

  box->Perform(WM_VSCROLL, SB_BOTTOM);
  box->Perform(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(bottom->GetBoundsRect().bottom, box->GetClientHeight());
  EXPECT_TRUE(::IsWindowVisible(bottom->GetWindowHandle()));
  EXPECT_FALSE(top->HandleAllocated());

  bottom->Free();
  EXPECT_EQ(top->GetTop(), 0);
}

TEST(OdcScrollBox, KeepsItsScrollPositionsWhenItsWindowIsMadeAgain) {
  const auto form = ShowTestForm();
  auto* box = AddControl<TOdcCustomScrollBox>(*form, {10, 10, 210, 110});
  auto* corner = AddControl<TEdit>(*box, {0, 0, 100, 21});
  auto* distant = AddControl<TEdit>(*box, {500, 400, 600, 421});
  box->SetSaveResources(true);
  box->Perform(WM_VSCROLL, SB_PAGEDOWN);
  box->Perform(WM_HSCROLL, SB_PAGEDOWN);
  const TPoint scrolled = box->GetScrollPosition();
  ASSERT_GT(scrolled.x, 0);
  ASSERT_GT(scrolled.y, 0);

  // Making the window again makes the children's windows again, those out of view included.
  box->SetTransparent(true);
  box->HandleNeeded();
  box->Update();
  EXPECT_EQ(box->GetScrollPosition(), scrolled);
  EXPECT_EQ(::GetScrollPos(box->GetWindowHandle(), SB_HORZ), scrolled.x);
  EXPECT_EQ(::GetScrollPos(box->GetWindowHandle(), SB_VERT), scrolled.y);
  EXPECT_EQ(distant->GetLeft(), 500 - scrolled.x);
  EXPECT_FALSE(corner->HandleAllocated());
  distant->Free();
  corner->Free();
}

TEST(OdcScrollBox, TransparentBoxTellsItsChildrenOfEveryDeltaStepAndTheEnd) {
  const auto form = ShowTestForm();
  auto* box = AddControl<TOdcCustomScrollBox>(*form, {10, 10, 210, 110});
  auto* child = AddControl<TGraphicControl>(*box, {0, 0, 100, 400});
  std::string log;
  child->WindowProc = [&](TMessage& message) { log += message.Msg == CM_ODCSCROLLED ? "!" : ""; };
  box->SetTransparent(true);
  box->SetDelta(3);
  for (const int code : {SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}) {
    log += ".";
    box->Perform(WM_VSCROLL, code);
  }
  child->Free();
  EXPECT_EQ(log, "...!..!");
}

}  // namespace
}  // namespace tamsenvue

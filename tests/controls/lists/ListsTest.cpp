#include <gtest/gtest.h>

#include "controls/lists/ComboBox.h"
#include "controls/lists/ListBox.h"
#include "controls/panels/PanelFill.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

std::string Joined(const TStrings& items) {
  std::string text;
  for (const WideString& item : items.ToVector()) {
    text += ToUtf8(item) + ",";
  }
  return text;
}

class OdcComboBox : public testing::Test {
 protected:
  OdcComboBox() { FCombo->GetItems().SetText(L"c\nb\napple"); }

  // As the system reports a pick in the open list.
  void Choose(const wchar_t* text) {
    const std::vector<WideString> items = FCombo->GetItems().ToVector();
    FCombo->Perform(CN_COMMAND, MAKEWPARAM(0, CBN_DROPDOWN));
    FCombo->SetItemIndex(static_cast<int>(items.rend() - std::find(items.rbegin(), items.rend(), text)) - 1);
    for (const WORD notification : {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}) {
      FCombo->Perform(CN_COMMAND, MAKEWPARAM(0, notification));
    }
  }

  // The middle of a row of the open list.
  TPoint ListRowPoint(int row) const {
    COMBOBOXINFO info{.cbSize = sizeof(COMBOBOXINFO)};
    ::GetComboBoxInfo(FCombo->GetHandle(), &info);
    TRect list;
    ::GetWindowRect(info.hwndList, &list);
    const int height = static_cast<int>(FCombo->Perform(CB_GETITEMHEIGHT, 0));
    return {list.Center().x, list.top + 1 + row * height + height / 2};
  }

  TOwned<TForm> FForm = ShowTestForm();
  TOdcComboBox* FCombo = AddControl<TOdcComboBox>(*FForm, {10, 10, 150, 31});
};

TEST_F(OdcComboBox, RecentChoicesLeadTheListAndNeverCostAnOrdinaryItem) {
  FCombo->SetMRUList(true);
  FCombo->SetMRUMax(2);
  for (const wchar_t* text : {L"c", L"b", L"c"}) {
    Choose(text);
  }
  EXPECT_EQ(FCombo->GetItemIndex(), 1);
  Choose(L"apple");
  EXPECT_EQ(Joined(FCombo->GetItems()), "apple,b,c,b,apple,");
  FCombo->SetMRUMax(0);
  Choose(L"b");
  EXPECT_EQ(Joined(FCombo->GetItems()), "c,b,apple,");

  FCombo->SetMRUMax(2);
  Choose(L"b");
  FCombo->GetItems().SetText(L"x\ny");
  FCombo->SetMRUList(false);
  EXPECT_EQ(Joined(FCombo->GetItems()), "x,y,");
}

TEST_F(OdcComboBox, SearchSortsAndCompletesAfterAPause) {
  FCombo->SetSearch(true);
  FCombo->SetInterval(50);
  FCombo->SetFocus();
  TypeKeys({'A'});
  ASSERT_TRUE(PumpUntil([&] { return FCombo->GetText() == L"apple"; }));
  EXPECT_EQ(FCombo->GetSelection(), (TTextRange{1, 4}));
  EXPECT_EQ(FCombo->GetItemIndex(), 0);
}

TEST_F(OdcComboBox, EnterButNoArrowKeyPassesTheFocusOn) {
  auto* next = AddControl<TEdit>(*FForm, {10, 50, 150, 71});
  FCombo->SetFocusControl(next);
  FCombo->SetFocus();
  TypeKeys({VK_DOWN});
  EXPECT_TRUE(FCombo->Focused());
  TypeKeys({VK_RETURN});
  EXPECT_TRUE(next->Focused());
  next->Free();
  EXPECT_EQ(FCombo->GetFocusControl(), nullptr);
}

// Arrow keys and the highlight of the open list only look; a click in the list, Enter, or closing the list on a new
// item chooses.
TEST_F(OdcComboBox, OnlyACommittedChoiceBecomesARecentItem) {
  FCombo->GetItems().SetText(L"a\nb\nc\nd");
  FCombo->SetMRUList(true);
  FCombo->SetFocus();
  std::string seen;
  for (int press = 0; press < 8; ++press) {
    TypeKeys({VK_DOWN});
    seen += ToUtf8(FCombo->GetText());
  }
  EXPECT_EQ(seen, "abcddddd");
  EXPECT_EQ(Joined(FCombo->GetItems()), "a,b,c,d,");
  TypeKeys({VK_RETURN});
  EXPECT_EQ(Joined(FCombo->GetItems()), "d,a,b,c,d,");

  TypeKeys({VK_F4});
  ASSERT_TRUE(FCombo->GetDroppedDown());
  TypeKeys({VK_DOWN});
  TypeKeys({VK_DOWN});
  EXPECT_EQ(FCombo->GetItemIndex(), 2);
  EXPECT_EQ(Joined(FCombo->GetItems()), "d,a,b,c,d,");
  TypeKeys({VK_RETURN});
  EXPECT_FALSE(FCombo->GetDroppedDown());
  EXPECT_EQ(Joined(FCombo->GetItems()), "b,d,a,b,c,d,");

  TypeKeys({VK_F4});
  ClickMouse(ListRowPoint(4));
  EXPECT_FALSE(FCombo->GetDroppedDown());
  EXPECT_EQ(Joined(FCombo->GetItems()), "c,b,d,a,b,c,d,");
  EXPECT_EQ(FCombo->GetText(), L"c");
}

class OdcListBox : public testing::Test {
 protected:
  OdcListBox() {
    FList->GetItems().SetText(L"b\nd\nf");
    FList->SetEditOptions(TOdcListBoxEditOptions::All());
  }

  TOwned<TForm> FForm = ShowTestForm();
  TOdcExtListBox* FList = AddControl<TOdcExtListBox>(*FForm, {10, 10, 130, 110});
};

TEST_F(OdcListBox, KeysEditInsertAndDeleteRows) {
  struct TCase {
    bool Sorted;
    std::vector<WORD> Keys;
    std::string_view Items;
    int Current;
  };
  const TCase cases[] = {
      {false, {VK_F2, 'X', VK_TAB, VK_RETURN}, "b,d,x,", 2},
      {false, {VK_F2, 'X', VK_ESCAPE}, "b,d,f,", 2},
      {false, {VK_INSERT, 'X', VK_RETURN}, "b,d,x,f,", 2},
      {true, {VK_INSERT, 'C', VK_RETURN}, "b,c,d,f,", 1},
      {true, {VK_INSERT, 'C', VK_ESCAPE}, "b,d,f,", -1},
      {true, {VK_F2, 'A', VK_RETURN}, "a,b,d,", 0},
      {false, {VK_DELETE}, "b,d,", 1},
      {false, {VK_DELETE, VK_DELETE, VK_DELETE}, "", -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    FList->SetSorted(c.Sorted);
    FList->GetItems().SetText(L"b\nd\nf");
    FList->SetItemIndex(2);
    FList->SetFocus();
    for (const WORD key : c.Keys) {
      TypeKeys({key});
    }
    EXPECT_EQ(Joined(FList->GetItems()), c.Items);
    EXPECT_EQ(FList->GetItemIndex(), c.Current);
    EXPECT_EQ(FList->GetEditor(), nullptr);
    EXPECT_TRUE(FList->Focused());
  }
}

TEST_F(OdcListBox, EditorReportsItsLifeAndClosesWhenLeft) {
  std::string events;
  FList->OnEditShow = [&](TObject*, int index, bool& cancel) { cancel = index == 0; };
  FList->OnEditMeasure = [&](TObject*, int, int& height) { height = 40; };
  FList->OnEditChange = [&](TObject*, int index) { events += Format("change%d ", index); };
  FList->OnEditEnd = [&](TObject*) { events += "end "; };
  FList->DisplayEditor(0);
  EXPECT_EQ(FList->GetEditor(), nullptr);
  FList->DisplayEditor(1);
  EXPECT_EQ(FList->GetEditor()->GetHeight(), 40);
  TypeKeys({VK_RETURN});

  FList->DisplayEditor(2);
  AddControl<TEdit>(*FForm, {150, 10, 250, 31})->SetFocus();
  EXPECT_EQ(FList->GetEditor(), nullptr);
  EXPECT_EQ(events, "change1 end end ");
}

TEST_F(OdcListBox, LongRowsScrollWrapOrShowAHint) {
  const WideString longRow = L"a row that is a great deal wider than the list";
  FList->SetLargeTextOptions(lbltHorzScrollBar);
  const LRESULT narrow = FList->Perform(LB_GETHORIZONTALEXTENT);
  FList->GetItems().Insert(1, longRow);
  EXPECT_GT(FList->Perform(LB_GETHORIZONTALEXTENT), FList->GetWidth());
  FList->GetItems().Delete(1);
  EXPECT_EQ(FList->Perform(LB_GETHORIZONTALEXTENT), narrow);

  FList->GetItems().Add(longRow);
  FList->SetMultiLine(true);
  FList->SetItemAutoHeight(true);
  EXPECT_EQ(FList->GetLargeTextOptions(), lbltNone);
  EXPECT_GT(FList->ItemRect(3).Height(), 2 * FList->GetItemHeight() - 4);

  FList->SetLargeTextOptions(lbltShowHint);
  MoveMouse(FList->ClientToScreen(FList->ItemRect(3).Center()));
  ASSERT_NE(FList->GetRowHint(), nullptr);
  EXPECT_EQ(FList->GetRowHint()->GetCaption(), longRow);
  MoveMouse(FList->ClientToScreen(FList->ItemRect(0).Center()));
  EXPECT_EQ(FList->GetRowHint(), nullptr);
}

TEST_F(OdcListBox, PaintsSelectionAndGridOverItsParentsBackground) {
  auto* panel = AddControl<TOdcPanelFill>(*FForm, {0, 0, 200, 200});
  panel->GetFillObject().SetStyle(sfGradient);
  const auto background = CaptureWindow(*panel);
  FList->SetParent(panel);
  FList->SetTransparent(true);
  FList->SetLook({.SelectedColor = clRed, .HorzGridLine = true, .HorzGridColor = clLime});
  FList->SetItemIndex(1);

  const auto picture = CaptureWindow(*panel);
  const TPoint origin = panel->ScreenToClient(FList->GetClientOrigin());
  const auto colorAt = [&](const TBitmap& bitmap, int y) { return PixelAt(bitmap, origin.x + 80, origin.y + y); };
  EXPECT_EQ(colorAt(*picture, 8), colorAt(*background, 8));
  EXPECT_EQ(colorAt(*picture, 15), ColorToRGB(clLime));
  EXPECT_EQ(colorAt(*picture, 24), ColorToRGB(clRed));
  EXPECT_EQ(colorAt(*picture, 80), colorAt(*background, 80));
}

TEST_F(OdcListBox, ListsAndComboBoxesStreamOutAndBack) {
  FList->SetName("List");
  FList->SetLook({.Margin = 4, .SelectedFontStyle = {fsBold}});
  AddControl<TOdcLabeledExtListBox>(*FForm, {150, 30, 250, 110})->SetLabelPosition(lpRight);
  auto* combo = AddControl<TOdcComboBox>(*FForm, {10, 150, 150, 171});
  combo->SetMRUList(true);
  combo->SetFocusControl(FList);
  FList->SetFocus();

  const auto form = MakeOwned<TForm>(nullptr);
  const TBytes bytes = CopyThroughStream(*FForm, *form);
  const auto* copy = static_cast<TOdcExtListBox*>(form->FindComponent("List"));
  EXPECT_EQ(copy->GetLook(), FList->GetLook());
  EXPECT_EQ(Joined(copy->GetItems()), "b,d,f,");
  EXPECT_EQ(StreamedBytes(*form), bytes);
}

}  // namespace
}  // namespace tamsenvue

#include <gtest/gtest.h>

#include "framework/controls/ComboBox.h"
#include "framework/controls/HeaderControl.h"
#include "framework/controls/ListBox.h"
#include "framework/forms/Dialogs.h"
#include "framework/system/Timer.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

class StandardControls : public testing::Test {
 protected:
  TNotifyEvent Log(std::string name) {
    return [this, name = std::move(name)](TObject*) { FEvents += name + " "; };
  }

  TOwned<TForm> FForm = ShowTestForm();
  std::string FEvents;
};

TEST_F(StandardControls, EditFiltersKeysAndKeepsItsStateInANewWindow) {
  auto* edit = AddControl<TEdit>(*FForm, {10, 10, 110, 31});
  edit->OnChange = Log("change");
  edit->OnKeyPress = [&](TObject*, wchar_t& key) {
    FEvents += key == VK_RETURN ? "enter " : "";
    key = key >= L'0' && key <= L'9' ? key : 0;
  };
  edit->SetFocus();
  for (const WORD key : {WORD{'4'}, WORD{'A'}, WORD{'2'}, WORD{VK_RETURN}}) {
    TypeKeys({key});
  }
  edit->SetSelection({1, 1});
  edit->SetBorderStyle(bsNone);

  EXPECT_EQ(edit->GetText(), L"42");
  EXPECT_EQ(FEvents, "change change enter ");
  EXPECT_EQ(edit->GetSelection(), (TTextRange{1, 1}));
  EXPECT_TRUE(edit->GetModified());
  edit->SetText(L"한글");
  EXPECT_FALSE(edit->GetModified());
}

TEST_F(StandardControls, MemoTakesTabOnlyWhenItWantsTo) {
  auto* memo = AddControl<TMemo>(*FForm, {10, 10, 110, 90});
  auto* next = AddControl<TEdit>(*FForm, {10, 100, 110, 121});
  memo->SetWantTabs(true);
  memo->SetFocus();
  for (const WORD key : {VK_TAB, VK_RETURN, VK_ESCAPE}) {
    TypeKeys({key});
  }
  EXPECT_EQ(memo->GetText(), L"\t\r\n");
  EXPECT_TRUE(FForm->GetVisible());

  memo->SetWantTabs(false);
  TypeKeys({VK_TAB});
  EXPECT_TRUE(next->Focused());
}

TEST_F(StandardControls, ComboBoxReportsTheUsersChoiceInEveryStyle) {
  for (const TComboBoxStyle style : {csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable}) {
    SCOPED_TRACE(EnumName(style));
    const auto combo = MakeOwned<TComboBox>(nullptr);
    combo->SetStyle(style);
    combo->GetItems().SetText(L"List\nFile");
    combo->SetItemIndex(0);
    combo->OnEnter = Log("enter");
    combo->OnKeyDown = [&](TObject*, WORD&, TShiftState) { FEvents += "key "; };
    combo->OnSelect = Log("select");
    combo->OnChange = [&](TObject*) { FEvents += ToUtf8(combo->GetText()); };
    combo->SetParent(FForm.get());
    EXPECT_EQ(combo->GetText(), L"List");

    FEvents.clear();
    combo->SetFocus();
    TypeKeys({VK_DOWN});
    EXPECT_TRUE(combo->Focused());
    EXPECT_EQ(FEvents, "enter key select File");
    EXPECT_EQ(combo->GetItemIndex(), 1);
  }
}

TEST_F(StandardControls, ComboBoxKeepsItemsAndChoiceThroughSortingAndStreaming) {
  auto* combo = AddControl<TComboBox>(*FForm, {10, 10, 110, 31});
  combo->GetItems().AddObject(L"pear", FForm.get());
  combo->GetItems().Add(L"Apple");
  combo->SetItemIndex(0);
  combo->SetSorted(true);
  EXPECT_EQ(combo->GetItems().Add(L"fig"), 1);
  EXPECT_EQ(combo->GetItemIndex(), 2);
  EXPECT_EQ(combo->GetItems().GetObject(2), FForm.get());

  const auto copy = MakeOwned<TComboBox>(nullptr);
  CopyThroughStream(*combo, *copy);
  EXPECT_EQ(copy->GetItems().ToVector(), (TTexts{L"Apple", L"fig", L"pear"}));
  EXPECT_EQ(copy->GetText(), L"pear");
  EXPECT_THROW(copy->GetItems().Get(3), EListError);
}

TEST_F(StandardControls, ListBoxKeepsSelectionAndScrollPositionInANewWindow) {
  auto* list = AddControl<TListBox>(*FForm, {10, 10, 110, 60});
  list->SetMultiSelect(true);
  list->GetItems().SetText(L"a\nb\nc\nd\ne\nf\ng\nh");
  list->SetSelected(1, true);
  list->SetSelected(4, true);
  list->SetTopIndex(3);
  list->SetStyle(lbOwnerDrawFixed);

  EXPECT_EQ(list->GetSelection(), (std::vector{1, 4}));
  EXPECT_EQ(list->GetTopIndex(), 3);
  EXPECT_EQ(list->ItemAtPos({5, list->GetItemHeight()}, true), 4);
  list->DeleteSelected();
  EXPECT_EQ(list->GetItems().ToVector(), (TTexts{L"a", L"c", L"d", L"f", L"g", L"h"}));
}

TEST_F(StandardControls, ListBoxGoesToTheTypedPrefix) {
  auto* list = AddControl<TListBox>(*FForm, {10, 10, 110, 110});
  list->GetItems().SetText(L"bat\nbee\near");
  list->OnClick = Log("click");
  list->Perform(WM_CHAR, L'b');
  list->Perform(WM_CHAR, L'e');
  EXPECT_EQ(list->GetItemIndex(), 1);
  EXPECT_EQ(FEvents, "click click ");
}

TEST_F(StandardControls, VirtualListBoxAsksOnlyForTheRowsThatShow) {
  auto* list = AddControl<TListBox>(*FForm, {10, 10, 110, 60});
  std::vector<int> asked;
  list->OnData = [&](TWinControl*, int index, WideString& data) {
    asked.push_back(index);
    data = std::to_wstring(index);
  };
  EXPECT_THROW(list->SetCount(1), EListError);
  list->SetStyle(lbVirtual);
  list->SetCount(100000);
  list->SetTopIndex(70000);
  list->Repaint();

  ASSERT_FALSE(asked.empty());
  EXPECT_GE(std::ranges::min(asked), 70000);
  EXPECT_LE(std::ranges::max(asked), 70003);
  EXPECT_EQ(list->ItemAtPos({5, 5}, true), 70000);
  EXPECT_THROW(list->GetItems().Add(L"x"), EListError);
}

TEST_F(StandardControls, HeaderReportsClicksAndDraggedEdgesAndHasSectionsDrawn) {
  auto* header = AddControl<THeaderControl>(*FForm, {0, 0, 200, 20});
  header->GetSections().Add()->SetWidth(60);
  header->GetSections().Add()->SetStyle(THeaderSectionStyle::hsOwnerDraw);
  header->OnSectionClick = [&](auto*, THeaderSection* section) { FEvents += Format("click%d ", section->GetIndex()); };
  header->OnSectionResize = [&](auto*, THeaderSection* section) { FEvents += Format("size%d", section->GetWidth()); };
  header->OnDrawSection = [&](auto*, auto*, const TRect& bounds, bool) {
    header->GetCanvas().GetBrush().SetColor(clRed);
    header->GetCanvas().FillRect(bounds);
  };

  ClickMouse(header->ClientToScreen({85, 10}));
  MoveMouse(header->ClientToScreen({60, 10}));
  PressMouse();
  MoveMouse(header->ClientToScreen({90, 10}));
  ReleaseMouse();
  EXPECT_EQ(FEvents, "click1 size90");
  EXPECT_EQ(PixelAt(*CaptureWindow(*header), 125, 10), ColorToRGB(clRed));
}

TEST_F(StandardControls, QuestionAnswersWithTheButtonThatWasPressed) {
  auto* user = Create<TTimer>(FForm.get());
  user->SetInterval(20);
  user->SetOnTimer([](TObject*) {
    if (HWND dialog = ::FindWindowW(nullptr, L"One of many")) {
      ::SendMessageW(dialog, TDM_CLICK_BUTTON, mrAll, 0);
    }
  });
  EXPECT_EQ(AskYesNoAllCancel(L"This one?", L"One of many"), mrAll);
}

}  // namespace
}  // namespace tamsenvue

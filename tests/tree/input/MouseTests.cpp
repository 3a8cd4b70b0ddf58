#include "framework/controls/Menus.h"
#include "framework/forms/Screen.h"
#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {
namespace {

using TreeMouse = TInputTest;

class TRecordingMenu : public TPopupMenu {
 public:
  using TPopupMenu::TPopupMenu;
  void Popup(int x, int y) override { Places.emplace_back(x, y); }

  std::vector<TPoint> Places;
};

TEST_F(TreeMouse, ClicksWithModifiers) {
  AddRows("a b c d e");
  Enable(toMultiSelect);
  LogSelectionEvents();
  const struct {
    TPoint Point;
    TShiftState Shift;
    const char *Selection, *Focus, *Events;
  } steps[] = {
      {At(2), {}, "c", "c", "focusing:c change:c focused:c"},
      {At(0), {ssShift}, "abc", "a", "focusing:a change:- focused:a"},
      {At(1), {}, "b", "b", "change:- focusing:b focused:b"},
      {At(3), {ssShift}, "bcd", "d", "focusing:d change:- focused:d"},
      {At(2), {ssCtrl}, "bd", "c", "focusing:c change:c focused:c"},
      {At(0), {ssCtrl}, "abd", "a", "focusing:a change:a focused:a"},
      {At(4), {}, "e", "e", "change:- focusing:e change:e focused:e"},
      {At(4), {}, "e", "e", "focusing:e"},
      {At(0), {ssAlt}, "a", "e", "change:-"},
      {At(1, kBesideLabel), {}, "", "e", "change:-"},
  };
  for (const auto& step : steps) {
    Click(step.Point, step.Shift);
    EXPECT_EQ(Selection(), step.Selection);
    EXPECT_EQ(Focus(), step.Focus);
    EXPECT_EQ(TakeLog(), step.Events);
  }
  Tree->SetDisabled(Node("c"), true);
  Click(At(2), {ssAlt});
  EXPECT_EQ(Selection(), "");
}

TEST_F(TreeMouse, RealClicksFocusTheTreeAndTheCell) {
  AddRows("a b c");
  AddColumns({100, 100});
  Enable(toFullRowSelect, toExtendedFocus);
  ::SetFocus(Form->GetHandle());
  Tree->OnColumnClick = [this](TBaseTree*, TColumnIndex column, TShiftState) { Note(Format("click:%d", column)); };
  Tree->OnColumnDblClick = [this](TBaseTree*, TColumnIndex column, TShiftState) { Note(Format("dbl:%d", column)); };
  DoubleClickMouse(OnScreen(At(1, 190)));
  EXPECT_TRUE(Tree->Focused());
  EXPECT_EQ(Selection(), "b");
  EXPECT_EQ(Tree->GetFocusedColumn(), 1);
  EXPECT_EQ(TakeLog(), "click:1 dbl:1 click:1");
}

TEST_F(TreeMouse, RefusedFocusStillClears) {
  AddRows("a b");
  Click(At(0));
  Tree->OnFocusChanging = [](TBaseTree*, TTreeNode*, TTreeNode*, TColumnIndex, TColumnIndex, bool& allowed) {
    allowed = false;
  };
  Click(At(1));
  EXPECT_EQ(Focus(), "a");
  EXPECT_EQ(Selection(), "");
}

TEST_F(TreeMouse, WhatCouldBeDraggedChangesAtTheRelease) {
  AddRows("a b c");
  Enable(toMultiSelect);
  Tree->SetDragMode(dmAutomatic);
  Tree->SelectAll(true);
  SendMouse(WM_LBUTTONDOWN, At(0), {ssCtrl});
  EXPECT_EQ(Selection(), "abc");
  SendMouse(WM_LBUTTONUP, At(0));
  EXPECT_EQ(Selection(), "bc");

  SendMouse(WM_LBUTTONDOWN, At(1));
  EXPECT_EQ(Selection(), "bc");
  EXPECT_TRUE(Tree->HasState(tsOLEDragPending));
  SendMouse(WM_LBUTTONUP, At(1));
  EXPECT_EQ(Selection(), "b");

  // The release of this press is lost.
  SendMouse(WM_LBUTTONDOWN, At(1));
  Click(At(2));
  EXPECT_EQ(Selection(), "c");
}

// What the press left pending ends in one change, which OnStateChange hears of once, with all that it ends.
TEST_F(TreeMouse, AReleaseEndsWhatThePressLeftPendingInOneChange) {
  AddRows("a b c");
  Enable(toMultiSelect);
  Tree->SetDragMode(dmAutomatic);
  Tree->SelectAll(true);
  SendMouse(WM_LBUTTONDOWN, At(1));
  ASSERT_TRUE(Tree->GetTreeStates().HasAll({tsClearPending, tsOLEDragPending}));
  Tree->OnStateChange = [this](TBaseTree*, TTreeStates, TTreeStates leave) {
    if (!leave.HasAny({tsOLEDragPending, tsOLEDragging, tsToggleFocusedSelection})) {
      return;
    }
    std::string left;
    for (int ordinal = 0; ordinal < kEnumCount<TTreeState>; ++ordinal) {
      if (const auto state = static_cast<TTreeState>(ordinal); leave.Has(state)) {
        left += (left.empty() ? "" : ",") + std::string(EnumName(state));
      }
    }
    Note(left);
  };
  SendMouse(WM_LBUTTONUP, At(1));
  EXPECT_EQ(TakeLog(), "tsToggleFocusedSelection,tsClearPending,tsOLEDragging,tsOLEDragPending");
  EXPECT_EQ(Selection(), "b");
}

TEST_F(TreeMouse, ButtonsAndDoubleClicksToggle) {
  AddRows("a[b]");
  Click(At(0, kOnButton));
  EXPECT_FALSE(Tree->GetExpanded(Node("a")));
  EXPECT_EQ(Focus(), "-");
  const std::tuple<UINT, int, bool> steps[] = {{WM_LBUTTONDBLCLK, kOnLabel, true},
                                               {WM_LBUTTONDBLCLK, kBesideLabel, true},
                                               {WM_RBUTTONDBLCLK, kOnLabel, true},
                                               {WM_LBUTTONDBLCLK, kOnButton, false}};
  for (const auto& [msg, x, expanded] : steps) {
    SendMouse(msg, At(0, x));
    EXPECT_EQ(Tree->GetExpanded(Node("a")), expanded) << x;
  }
}

TEST_F(TreeMouse, CheckBoxClickCompletesOnlyOnItsRow) {
  AddRows("a b");
  Enable(toCheckSupport);
  TTreeNode* node = Node("a");
  Tree->SetCheckType(node, ctCheckBox);
  const TPoint box = At(0, 30);
  const std::pair<std::function<void()>, TCheckState> endings[] = {
      {[&] { SendMouse(WM_LBUTTONUP, At(1)); }, csUncheckedNormal},
      {[&] { Tree->Perform(WM_CANCELMODE); }, csUncheckedNormal},
      {[&] { ::SetFocus(Form->GetHandle()); }, csUncheckedNormal},
      {[&] { SendMouse(WM_LBUTTONUP, At(0, kBesideLabel)); }, csCheckedNormal},
  };
  for (const auto& [end, state] : endings) {
    SendMouse(WM_LBUTTONDOWN, box);
    EXPECT_EQ(node->CheckState, csUncheckedPressed);
    end();
    EXPECT_EQ(node->CheckState, state);
    EXPECT_FALSE(Tree->HasState(tsMouseCheckPending));
  }
  SendMouse(WM_LBUTTONDOWN, box);
  Tree->DeleteNode(node);
  EXPECT_FALSE(Tree->HasState(tsMouseCheckPending));
  SendMouse(WM_LBUTTONUP, box);
  EXPECT_EQ(Node("b")->CheckState, csUncheckedNormal);
}

TEST_F(TreeMouse, PopupMenuIsAskedForUpTheAncestors) {
  AddRows("a[b[c]] d");
  Enable(toRightClickSelect, toMultiSelect);
  auto* menu = Create<TRecordingMenu>(Form.get());
  Tree->OnGetPopupMenu = [&](TBaseTree*, TTreeNode* node, TColumnIndex, TPoint, bool&, TPopupMenu*& result) {
    Note(NameOf(node));
    result = NameOf(node) == "b" ? menu : nullptr;
  };
  Tree->SelectAll(true);
  SendMouse(WM_RBUTTONDOWN, At(2, 70));
  TakeLog();
  SendMouse(WM_RBUTTONUP, At(2, 70));
  EXPECT_EQ(TakeLog(), "c b");
  EXPECT_EQ(Selection(), "abcd") << "a menu acts on the whole selection";
  EXPECT_EQ(menu->GetPopupComponent(), Tree);

  SendKey(VK_APPS);
  EXPECT_EQ(menu->Places, (std::vector{OnScreen(At(2, 70)), OnScreen(At(2, 78))}));

  SendMouse(WM_RBUTTONDOWN, At(3));
  SendMouse(WM_RBUTTONUP, At(3));
  EXPECT_EQ(Selection(), "d");
}

TEST_F(TreeMouse, HotTrackingAndItsCursor) {
  AddRows("a b");
  Enable(toHotTrack);
  Tree->SetHotCursor(crCross);
  Tree->OnHotChange = [this](TBaseTree*, TTreeNode* from, TTreeNode* to) { Note(NameOf(from) + ">" + NameOf(to)); };
  for (const TPoint point : {At(0), At(0, 50), At(0, kBesideLabel), At(1), At(1, 50)}) {
    MoveMouse(OnScreen(point));
  }
  EXPECT_EQ(::GetCursor(), Screen().GetCursorHandle(crCross));
  Tree->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(TakeLog(), "->a a>- ->b b>-");
}

// --- The rubber band -------------------------------------------------------------------------------------------------

class RubberBand : public TInputTest {
 protected:
  RubberBand() {
    AddRows("a b c d e");
    Enable(toMultiSelect);
  }
};

TEST_F(RubberBand, SelectsTheTextsThatItTouches) {
  MoveMouse(OnScreen(At(1, kBesideLabel)));
  PressMouse();
  const std::pair<TPoint, const char*> steps[] = {
      {At(3), "bcd"}, {At(2), "bc"}, {At(2, 63), ""}, {At(0, 62), "ab"}, {At(4, kBesideLabel), ""}, {At(4, 5), "bcde"},
  };
  for (const auto& [point, selection] : steps) {
    MoveMouse(OnScreen(point));
    EXPECT_EQ(Selection(), selection) << point.x << "," << point.y;
  }
  ReleaseMouse();
  EXPECT_FALSE(Tree->IsMouseSelecting());
  EXPECT_EQ(Selection(), "bcde");
}

TEST_F(RubberBand, CtrlTogglesAndSimpleModeTakesWholeRows) {
  Enable(toSimpleDrawSelection);
  Tree->SetSelected(Node("b"), true);
  SendMouse(WM_LBUTTONDOWN, At(0, 200), {ssCtrl});
  DragTo(At(0, 200) + TPoint(5, 5));
  EXPECT_TRUE(Tree->HasState(tsDrawSelPending));
  DragTo(At(2, 200));
  EXPECT_EQ(Selection(), "b") << "a band without width holds nothing";
  DragTo(At(2, 210));
  EXPECT_EQ(Selection(), "ac");
  DragTo(At(0, 210) + TPoint(0, 1));
  EXPECT_EQ(Selection(), "ab");
}

TEST_F(RubberBand, FindsTheTextInAScrolledTree) {
  AddColumns({200, 600});
  Tree->GetHeader().SetMainColumn(1);
  Tree->SetOffsetX(-150);
  // The text lies from 72 to 112 now.
  SendMouse(WM_LBUTTONDOWN, At(0, 200));
  DragTo(At(1, 113));
  EXPECT_EQ(Selection(), "");
  DragTo(At(1, 112));
  EXPECT_EQ(Selection(), "ab");
}

TEST_F(RubberBand, EndsWithoutARelease) {
  const std::function<void()> endings[] = {[&] { SendKey(VK_ESCAPE); }, [&] { Tree->Perform(WM_CANCELMODE); },
                                           [&] { SendMouse(WM_MOUSEMOVE, At(2)); }};
  for (const auto& end : endings) {
    SendMouse(WM_LBUTTONDOWN, At(0, kBesideLabel));
    DragTo(At(1));
    end();
    DragTo(At(4));
    EXPECT_EQ(Selection(), "ab");
  }
}

TEST_F(RubberBand, AStepDownALongBandMeasuresOnlyRowsInView) {
  Tree->SetRootNodeCount(1000);
  SendMouse(WM_LBUTTONDOWN, At(0, kBesideLabel));
  DragTo(At(1));
  Tree->SetOffsetY(-900 * kRowHeight);
  DragTo(At(1));
  Tree->Measurements = 0;
  DragTo(At(2));
  EXPECT_EQ(Tree->GetSelectedCount(), 903);
  EXPECT_LT(Tree->Measurements, 50);
}

TEST_F(RubberBand, ASidewaysStepVisitsALongBandOnlyWhereATextCanEnd) {
  AddColumns({100, 200});
  Tree->SetRootNodeCount(1000);
  SendMouse(WM_LBUTTONDOWN, At(0, 200));
  DragTo(At(1, 180));
  Tree->SetOffsetY(-900 * kRowHeight);
  DragTo(At(1, 180));
  for (const TPoint point : {At(1, 150), At(2, 120)}) {
    Tree->Measurements = 0;
    DragTo(point);
    EXPECT_LT(Tree->Measurements, 50);
  }
  EXPECT_EQ(Tree->GetSelectedCount(), 0);
  DragTo(At(2));
  EXPECT_EQ(Tree->GetSelectedCount(), 903);
  DragTo(At(2, 120));
  EXPECT_EQ(Tree->GetSelectedCount(), 0);
}

TEST_F(RubberBand, ScrollsWhileThePointerIsBeyondTheEdge) {
  Tree->SetRootNodeCount(30);
  Enable(toAutoScroll);
  Tree->SetAutoScrollDelay(0);
  MoveMouse(OnScreen(At(0, kBesideLabel)));
  PressMouse();
  MoveMouse(OnScreen(At(2)));
  MoveMouse(OnScreen(At(6)));
  EXPECT_TRUE(PumpUntil([&] { return Tree->GetSelectedCount() == 30 && !Tree->HasState(tsScrolling); }));
  ReleaseMouse();
  EXPECT_EQ(Tree->GetOffsetY(), -24 * kRowHeight);
}

// --- Wheel and panning -----------------------------------------------------------------------------------------------

TEST_F(TreeMouse, WheelScrollsDownOrElseAcross) {
  const auto turn = [this](int delta, WORD keys = 0) {
    Tree->SetOffsetXY({});
    Tree->Perform(CM_MOUSEWHEEL, MAKEWPARAM(keys, delta));
    return Tree->GetOffsetXY();
  };
  int lines = 0;
  ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  Tree->SetRootNodeCount(100);
  EXPECT_EQ(turn(-2 * WHEEL_DELTA), TPoint(0, -2 * lines * kRowHeight));
  EXPECT_EQ(turn(-WHEEL_DELTA, MK_CONTROL), TPoint(0, -6 * kRowHeight));
  EXPECT_EQ(turn(-1), TPoint());

  Tree->SetRootNodeCount(1);
  AddColumns({9000});
  EXPECT_EQ(turn(-WHEEL_DELTA), TPoint(-18, 0));
  EXPECT_EQ(turn(-WHEEL_DELTA, MK_CONTROL), TPoint(-300 * 18, 0));
  Tree->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  EXPECT_EQ(turn(-WHEEL_DELTA), TPoint());
}

TEST_F(TreeMouse, PanningByClickAndByDrag) {
  const auto mark = [] { return ::FindWindowW(L"TreePanningWindow", nullptr); };
  const TPoint start = OnScreen({100, 40});
  ClickMouse(start, mbMiddle);
  EXPECT_EQ(mark(), nullptr) << "there is nothing to pan";

  Tree->SetRootNodeCount(100);
  AddColumns({900});
  ClickMouse(start, mbMiddle);
  ASSERT_NE(mark(), nullptr);
  TRect bounds;
  ::GetWindowRect(mark(), &bounds);
  EXPECT_EQ(bounds, TRect(start, TSize()).Inflated(16, 16));
  const std::pair<TPoint, const wchar_t*> cursors[] = {
      {{7, -7}, L"TREE_MOVEALL"}, {{-9, -9}, L"TREE_MOVENW"}, {{-9, 8}, L"TREE_MOVEW"}, {{8, -9}, L"TREE_MOVEN"}};
  for (const auto& [offset, name] : cursors) {
    MoveMouse(start + offset);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(::GetModuleHandleW(nullptr), name)) << name;
  }
  int firstOffset = 0;
  Tree->OnScroll = [&](auto...) { firstOffset = firstOffset != 0 ? firstOffset : Tree->GetOffsetY(); };
  MoveMouse(start + TPoint(8, 30));
  EXPECT_TRUE(PumpUntil([&] { return firstOffset != 0; }));
  Tree->OnScroll = nullptr;
  EXPECT_EQ(firstOffset, -22);
  EXPECT_EQ(Tree->GetOffsetX(), 0);
  ClickMouse(start);
  EXPECT_EQ(mark(), nullptr);
  EXPECT_EQ(Selection(), "") << "the click only ends the panning";

  PressMouse(mbMiddle);
  MoveMouse(start + TPoint(30, 0));
  EXPECT_TRUE(PumpUntil([&] { return Tree->GetOffsetX() < 0; }));
  ReleaseMouse(mbMiddle);
  EXPECT_EQ(mark(), nullptr);

  SendMouse(WM_MBUTTONDOWN, At(1));
  Tree->Perform(WM_CANCELMODE);
  EXPECT_EQ(mark(), nullptr);
}

}  // namespace
}  // namespace tamsenvue

#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {
namespace {

struct TKeyStep {
  WORD Key;
  TShiftState Shift;
  const char* Focus;
  const char* Selection;
  int OffsetY = 0;
};

class TreeKeyboard : public TInputTest {
 protected:
  void Play(std::initializer_list<TKeyStep> steps) {
    int number = 0;
    for (const TKeyStep& step : steps) {
      SCOPED_TRACE(number++);
      SendKey(step.Key, step.Shift);
      EXPECT_EQ(Focus(), step.Focus);
      EXPECT_EQ(Selection(), step.Selection);
      EXPECT_EQ(Tree->GetOffsetY(), step.OffsetY);
    }
  }
};

TEST_F(TreeKeyboard, MovesAndScrolls) {
  AddRows("a b c d e f g h i j");
  Play({{VK_DOWN, {}, "a", "a"},
        {VK_UP, {}, "a", "a"},
        {VK_NEXT, {}, "f", "f"},
        {VK_DOWN, {}, "g", "g", -18},
        {VK_END, {}, "j", "j", -72},
        {VK_DOWN, {}, "j", "j", -72},
        {VK_UP, {ssCtrl}, "j", "j", -54},
        {VK_HOME, {ssCtrl}, "j", "j", 0},
        {VK_NEXT, {ssCtrl}, "j", "j", -72},
        {VK_PRIOR, {}, "e", "e", -72},
        {VK_HOME, {ssShift}, "a", "a"}});
}

TEST_F(TreeKeyboard, ShiftExtendsAndShrinksTheRange) {
  AddRows("a b c d e f");
  Enable(toMultiSelect);
  Click(At(2));
  Play({{VK_DOWN, {ssShift}, "d", "cd"},
        {VK_DOWN, {ssShift}, "e", "cde"},
        {VK_UP, {ssShift}, "d", "cd"},
        {VK_HOME, {ssShift}, "a", "abc"},
        {VK_END, {ssShift}, "f", "cdef"},
        {VK_DOWN, {ssCtrl}, "f", "cdef"},
        {VK_UP, {}, "e", "e"},
        {'A', {ssCtrl}, "e", "abcdef"}});
  Tree->SetFocusedNode(Node("a"));
  LogSelectionEvents();
  TypeKeys({VK_DOWN});
  TypeKeys({VK_SHIFT, VK_DOWN});
  EXPECT_EQ(TakeLog(), "focusing:b focused:b change:- change:b focusing:c focused:c change:c");
}

TEST_F(TreeKeyboard, WalksAndFoldsTheLevels) {
  AddRows("a[b[c] d]");
  Play({{VK_RIGHT, {}, "a", "a"}, {VK_RIGHT, {}, "b", "b"}, {VK_RIGHT, {}, "c", "c"}, {VK_BACK, {}, "b", "b"}});
  const std::tuple<WORD, TShiftState, const char*, unsigned> steps[] = {{VK_LEFT, {}, "b", 3},
                                                                        {VK_LEFT, {}, "a", 3},
                                                                        {VK_BACK, {}, "a", 3},
                                                                        {VK_OEM_MINUS, {}, "a", 1},
                                                                        {VK_RIGHT, {}, "a", 3},
                                                                        {VK_MULTIPLY, {}, "a", 4},
                                                                        {VK_DIVIDE, {}, "a", 1},
                                                                        {VK_OEM_PLUS, {ssShift}, "a", 3},
                                                                        {VK_ADD, {ssCtrl, ssShift}, "a", 4},
                                                                        {VK_SUBTRACT, {ssCtrl, ssShift}, "a", 1}};
  for (const auto& [key, shift, focus, rows] : steps) {
    SendKey(key, shift);
    EXPECT_EQ(Focus(), focus) << key;
    EXPECT_EQ(Tree->GetVisibleCount(), rows) << key;
  }
}

TEST_F(TreeKeyboard, GridKeysMoveBetweenAllowedCells) {
  AddRows("a b");
  AddColumns({50, 50, 50, 50});
  Enable(toExtendedFocus, toGridExtensions);
  Column(1).SetOptions(Column(1).GetOptions() - coVisible);
  Tree->OnFocusChanging = [](TBaseTree*, TTreeNode*, TTreeNode*, TColumnIndex, TColumnIndex column, bool& allowed) {
    allowed = column != 3;
  };
  const std::tuple<WORD, TShiftState, const char*> steps[] = {
      {VK_DOWN, {}, "a0"}, {VK_TAB, {}, "a2"},  {VK_TAB, {}, "b0"},   {VK_TAB, {ssShift}, "a2"}, {VK_LEFT, {}, "a0"},
      {VK_END, {}, "a2"},  {VK_HOME, {}, "a0"}, {VK_RIGHT, {}, "a2"}, {VK_END, {ssCtrl}, "b2"},  {VK_TAB, {}, "b2"}};
  for (const auto& [key, shift, cell] : steps) {
    SendKey(key, shift);
    EXPECT_EQ(Focus() + std::to_string(Tree->GetFocusedColumn()), cell);
  }
  EXPECT_EQ(Tree->Perform(WM_GETDLGCODE), 0x81);
  Tree->SetWantTabs(true);
  EXPECT_EQ(Tree->Perform(WM_GETDLGCODE), 0x83);
}

TEST_F(TreeKeyboard, CtrlWithPlusAndMinusFitsAndRestoresColumns) {
  AddRows("a[b]");
  AddColumns({120, 120});
  SendKey(VK_ADD, {ssCtrl});
  EXPECT_EQ(Column(0).GetWidth(), 2 * 18 + 4 + 40);
  EXPECT_EQ(Column(1).GetWidth(), 4 + 40);
  SendKey(VK_SUBTRACT, {ssCtrl});
  EXPECT_EQ(Column(1).GetWidth(), 120);
}

TEST_F(TreeKeyboard, OwnerMayChangeOrVetoAKey) {
  AddRows("a b");
  Tree->OnKeyAction = [](TBaseTree*, WORD& key, TShiftState&, bool& doDefault) {
    doDefault = key == 'J';
    key = VK_DOWN;
  };
  Play({{VK_DOWN, {}, "-", ""}, {'J', {}, "a", "a"}});
}

TEST_F(TreeKeyboard, SpaceChecksAtItsReleaseUnlessInterrupted) {
  AddRows("a b");
  Enable(toCheckSupport, toEditable);
  TTreeNode* node = Node("a");
  Tree->SetCheckType(node, ctCheckBox);
  const std::pair<std::function<void()>, TCheckState> cases[] = {
      {[&] { SendKey('X'); }, csUncheckedNormal},
      {[&] { Tree->SetFocusedNode(Node("b")); }, csUncheckedNormal},
      {[&] { Tree->EditNode(node, NoColumn) && Tree->CancelEditNode(); }, csUncheckedNormal},
      {[&] { SendKeyDown(VK_SPACE); }, csCheckedNormal},
  };
  for (const auto& [meanwhile, state] : cases) {
    Tree->SetFocusedNode(node);
    SendKeyDown(VK_SPACE);
    EXPECT_EQ(node->CheckState, csUncheckedPressed);
    meanwhile();
    Tree->Perform(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(node->CheckState, state);
  }
}

TEST_F(TreeKeyboard, HelpComesFromTheNearestNodeOrControl) {
  AddRows("a[b]");
  Form->SetHelpContext(7);
  const TScopedValue help(Application().OnHelp, [this](int context) { Note(std::to_string(context)); });
  Tree->OnGetHelpContext = [this](TBaseTree*, TTreeNode* node, TColumnIndex, int& context) {
    context = NameOf(node) == "a" ? 3 : 0;
  };
  SendKey(VK_F1);
  Tree->SetFocusedNode(Node("b"));
  SendKey(VK_F1);
  EXPECT_EQ(TakeLog(), "7 3");
}

// --- Incremental search ----------------------------------------------------------------------------------------------

class TypeAhead : public TInputTest {
 protected:
  // The focused node after each character.
  std::string Type(std::string_view text) {
    for (const char character : text) {
      SendKeyDown(LOBYTE(::VkKeyScanW(character)));
      Tree->Perform(WM_CHAR, character);
      Note(Focus());
    }
    return TakeLog();
  }
};

TEST_F(TypeAhead, FindsExtendsCyclesAndStepsBack) {
  const struct {
    const char *Start, *Typed, *Visited;
    int Beeps = 0;
    TTreeIncrementalSearch Scope = isAll;
    TTreeSearchStart From = ssFocusedNode;
    TTreeSearchDirection Direction = sdForward;
  } cases[] = {
      {"x", "ac", "ab ac"},
      {"x", "aaa", "ab ac aa"},
      {"ac", "aa", "aa aa"},
      {"x", "ac\b\b", "ab ac ab ab"},
      {"x", "b-", "b b-1"},
      {"x", "azc", "ab ab ac", 1},
      {"x", "x", "x"},
      {"x", "A", "x", 1},
      {"", "z", "-"},
      {"x", "h", "hid"},
      {"x", "h", "x", 1, isVisibleOnly},
      {"x", "h", "hid", 0, isInitializedOnly},
      {"x", "a", "x", 0, isNone},
      {"ac", "aa", "ab aa", 0, isAll, ssAlwaysStartOver},
      {"ac", "aa", "ab ac", 0, isAll, ssLastHit},
      {"ab", "ac", "aa ac", 0, isAll, ssFocusedNode, sdBackward},
  };
  AddRows("ab ac aa b[hid] b-1 x");
  Tree->SetExpanded(Node("b"), false);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Typed);
    Tree->Perform(WM_CANCELMODE);
    Tree->SetFocusedNode(Node(test.Start));
    Tree->SetExpanded(Node("b"), false);
    Tree->Beeps = 0;
    Tree->SetIncrementalSearch(test.Scope);
    Tree->SetIncrementalSearchStart(test.From);
    Tree->SetIncrementalSearchDirection(test.Direction);
    EXPECT_EQ(Type(test.Typed), test.Visited);
    EXPECT_EQ(Tree->Beeps, test.Beeps);
  }
}

TEST_F(TypeAhead, TimesOutAndMakesOnePassAKey) {
  AddRows("a b c");
  Tree->SetIncrementalSearch(isAll);
  Tree->SetIncrementalSearchTimeout(20);
  TypeKeys({'B'});
  EXPECT_EQ(Selection(), "b");
  EXPECT_TRUE(PumpUntil([&] { return !Tree->HasState(tsIncrementalSearching); }));
  EXPECT_EQ(Tree->GetSearchBuffer(), L"");

  WideString asked;
  Tree->OnIncrementalSearch = [&](TBaseTree*, TTreeNode* node, const WideString& text, int& result) {
    asked += FromUtf8(NameOf(node)) + text;
    result = 1;
  };
  SendKeyDown(VK_PROCESSKEY);
  Tree->Perform(WM_CHAR, L'한');
  EXPECT_EQ(asked, L"c한a한b한");
}

}  // namespace
}  // namespace tamsenvue

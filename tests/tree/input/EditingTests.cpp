#include "tests/tree/input/InputFixture.h"
#include "tree/input/StringEditLink.h"

namespace tamsenvue {
namespace {

// Refuses the step that it is told to, and says when it is gone.
class TReluctantLink : public TStringEditLink {
 public:
  TReluctantLink(const std::string& refused, int& alive) : FRefused(refused), FAlive(alive) { ++FAlive; }

  bool STDMETHODCALLTYPE PrepareEdit(TBaseTree* tree, TTreeNode* node, TColumnIndex column) override {
    return TStringEditLink::PrepareEdit(tree, node, column) && FRefused != "prepare";
  }
  bool STDMETHODCALLTYPE BeginEdit() override { return FRefused != "begin" && TStringEditLink::BeginEdit(); }
  bool STDMETHODCALLTYPE EndEdit() override {
    return FRefused != "end" && FRefused != "accept" && TStringEditLink::EndEdit();
  }
  bool STDMETHODCALLTYPE CancelEdit() override { return FRefused != "end" && TStringEditLink::CancelEdit(); }

 private:
  ~TReluctantLink() override { --FAlive; }

  const std::string& FRefused;
  int& FAlive;
};

class TreeEditing : public TInputTest {
 protected:
  TreeEditing() {
    AddRows("a b");
    Enable(toEditable);
    Tree->OnNewText = [this](TBaseTree*, TTreeNode* node, TColumnIndex, const WideString& text) {
      Note(NameOf(node) + "=" + ToUtf8(text));
    };
    Tree->OnEdited = [this](TBaseTree*, TTreeNode*, TColumnIndex) { Note("edited"); };
    Tree->OnEditCancelled = [this](TBaseTree*, TColumnIndex) { Note("cancelled"); };
  }

  TTreeEdit& Box() const { return *static_cast<TStringEditLink*>(Tree->GetEditLink())->GetEdit(); }
  void Enter(std::wstring_view text) const {
    for (const wchar_t character : text) {
      ::SendMessageW(Box().GetHandle(), WM_CHAR, character, 0);
    }
  }
  bool BoxesAreFreed() const {
    return PumpUntil([this] { return Tree->GetControlCount() == 0; });
  }
};

TEST_F(TreeEditing, EachWayOutAcceptsOrCancels) {
  auto* other = AddControl<TEdit>(*Form, {20, 200, 120, 220});
  const std::tuple<bool, std::function<void()>, const char*> endings[] = {
      {true, [] { TypeKeys({VK_RETURN}); }, "a=x edited"},
      {true, [] { TypeKeys({VK_ESCAPE}); }, "cancelled"},
      {true, [&] { other->SetFocus(); }, "a=x edited"},
      {false, [&] { other->SetFocus(); }, "cancelled"},
      {false, [&] { ClickMouse(OnScreen(At(1))); }, "a=x edited"},
      {true, [&] { Tree->SetFocusedNode(Node("b")); }, "a=x edited"},
      {false, [&] { Tree->ResetNode(Node("a")); }, "cancelled"},
      {false, [&] { Tree->SortTree(NoColumn, sdAscending); }, "a=x edited"},
      {true, [&] { Tree->Clear(); }, "cancelled"},
  };
  for (const auto& [autoAccept, end, events] : endings) {
    Tree->GetOptions().Set(toAutoAcceptEditChange, autoAccept);
    ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
    EXPECT_TRUE(Box().Focused());
    TypeKeys({'X'});
    end();
    EXPECT_EQ(TakeLog(), events);
    EXPECT_FALSE(Tree->IsEditing());
    EXPECT_TRUE(BoxesAreFreed());
  }
}

TEST_F(TreeEditing, TheBoxFollowsItsRowAndGoesWithTheFocusedColumn) {
  AddColumns({100, 100});
  ASSERT_TRUE(Tree->EditNode(Node("b"), 0));
  const int top = Box().GetBoundsRect().top;
  Tree->SetNodeHeight(Node("a"), Tree->GetNodeHeight(Node("a")) + 20);
  EXPECT_EQ(Box().GetBoundsRect().top, top + 20);
  Tree->SetFocusedColumn(1);
  EXPECT_EQ(TakeLog(), "cancelled");
  EXPECT_FALSE(Tree->IsEditing());
}

// An edit starts in one change of states, which also ends whatever a press left pending.
TEST_F(TreeEditing, StartsInOneChangeOfStates) {
  std::vector<std::pair<TTreeStates, TTreeStates>> starts;
  Tree->OnStateChange = [&](TBaseTree*, TTreeStates enter, TTreeStates leave) {
    if (enter.Has(tsEditing)) {
      starts.emplace_back(enter, leave);
    }
  };
  ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
  ASSERT_EQ(starts.size(), 1U);
  EXPECT_EQ(starts[0].first, TTreeStates{tsEditing});
  EXPECT_EQ(starts[0].second, (TTreeStates{tsToggleFocusedSelection, tsClearPending, tsOLEDragging, tsOLEDragPending}));
  EXPECT_TRUE(Tree->CancelEditNode());
  EXPECT_TRUE(BoxesAreFreed());
}

TEST_F(TreeEditing, KeepsCharactersBeyondTheCodePageAndStoresOnlyChanges) {
  Tree->OnGetText = [](TBaseTree*, TTreeNode*, TColumnIndex, TStringTreeTextType, WideString& text) { text = L"ก한"; };
  Click(At(0));
  TypeKeys({VK_F2});
  TypeKeys({VK_RETURN});
  EXPECT_EQ(TakeLog(), "edited");
  EXPECT_TRUE(Tree->Focused());

  TypeKeys({VK_F2});
  for (const WORD key : {VK_END, VK_UP, VK_TAB, int{'X'}, VK_RETURN}) {
    TypeKeys({key});
  }
  EXPECT_EQ(TakeLog(), "a=กx한 edited");
}

TEST_F(TreeEditing, MultiLineNodeTakesEnterAsText) {
  Tree->SetMultiline(Node("a"), true);
  Tree->SetNodeHeight(Node("a"), 60);
  ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
  EXPECT_EQ(Box().GetHeight(), 60);
  TypeKeys({'X'});
  TypeKeys({VK_RETURN});
  TypeKeys({VK_CONTROL, VK_RETURN});
  EXPECT_EQ(TakeLog(), "a=x\r\n edited");
}

TEST_F(TreeEditing, BoxFollowsItsTextOrItsGridCell) {
  ASSERT_TRUE(Tree->EditNode(Node("b"), NoColumn));
  EXPECT_EQ(Box().GetBoundsRect(), TRect(22, 18, 62, 36));
  Enter(L"i");
  EXPECT_EQ(Box().GetWidth(), 30);
  Enter(WideString(60, L'W'));
  EXPECT_EQ(Box().GetBoundsRect(), TRect(22, 18, 300, 36));
  Tree->CancelEditNode();

  AddColumns({100, 80});
  Enable(toGridExtensions, toShowHorzGridLines);
  ASSERT_TRUE(Tree->EditNode(Node("b"), 1));
  Enter(L"i");
  EXPECT_EQ(Box().GetBoundsRect(), TRect(104, 18, 180, 35));
  Column(0).SetWidth(110);
  EXPECT_EQ(Box().GetBoundsRect(), TRect(114, 18, 190, 35));
  Column(1).Free();
  EXPECT_FALSE(Tree->IsEditing());
}

TEST_F(TreeEditing, SecondClickEditsTheFocusedColumnAfterTheDelay) {
  AddColumns({100, 100});
  Tree->SetEditDelay(10);
  Tree->OnEditing = [this](TBaseTree*, TTreeNode*, TColumnIndex column, bool&) { Note(Format("may:%d", column)); };
  Click(At(0));
  EXPECT_FALSE(Tree->HasState(tsEditPending));
  Click(At(0));
  SendMouse(WM_LBUTTONDBLCLK, At(0));
  EXPECT_FALSE(Tree->HasState(tsEditPending));

  TakeLog();
  SendMouse(WM_LBUTTONDOWN, At(0));
  SendMouse(WM_LBUTTONUP, At(0, 110));
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_TRUE(PumpUntil([&] { return Tree->IsEditing(); }));
  EXPECT_EQ(TakeLog(), "may:0");
}

TEST_F(TreeEditing, RefusalsLeaveNothingBehind) {
  std::string refused;
  int alive = 0;
  Tree->OnCreateEditor = [&](TBaseTree*, TTreeNode*, TColumnIndex, TComPtr<ITreeEditLink>& link) {
    link = MakeCom<TReluctantLink>(refused, alive);
  };
  for (const char* step : {"prepare", "begin"}) {
    refused = step;
    EXPECT_FALSE(Tree->EditNode(Node("a"), NoColumn));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(BoxesAreFreed());
  }
  refused = "end";
  ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
  Click(At(1));
  EXPECT_TRUE(Tree->IsEditing());
  EXPECT_EQ(Focus(), "a");

  const TComPtr<ITreeEditLink> kept = Tree->GetEditLink();
  Tree->Free();
  EXPECT_EQ(alive, 1);
}

TEST_F(TreeEditing, TheEditEndsWithItsNodeEvenWhenItRefusesToBeAccepted) {
  std::string refused = "accept";
  int alive = 0;
  Tree->OnCreateEditor = [&](TBaseTree*, TTreeNode*, TColumnIndex, TComPtr<ITreeEditLink>& link) {
    link = MakeCom<TReluctantLink>(refused, alive);
  };
  ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
  Enter(L"x");
  Tree->DeleteNode(Node("a"));
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(TakeLog(), "cancelled");
  EXPECT_EQ(Focus(), "-");
  EXPECT_TRUE(BoxesAreFreed());
}

TEST_F(TreeEditing, Errors) {
  EXPECT_THROW(Tree->EditNode(nullptr, NoColumn), EAssertionFailed);
  EXPECT_THROW(Tree->EditNode(Node("a"), 0), EAssertionFailed);

  ASSERT_TRUE(Tree->EditNode(Node("a"), NoColumn));
  Enter(L"x");
  Tree->OnNewText = [](TBaseTree*, TTreeNode*, TColumnIndex, const WideString&) { throw Exception(L"bad"); };
  EXPECT_EQ(ErrorOf([&] { Tree->EndEditNode(); }), L"bad");
  EXPECT_TRUE(Tree->IsEditing());
  EXPECT_TRUE(Tree->CancelEditNode());

  Tree->OnCreateEditor = [](TBaseTree*, TTreeNode*, TColumnIndex, TComPtr<ITreeEditLink>&) {};
  EXPECT_EQ(ErrorOf([&] { Tree->EditNode(Node("a"), NoColumn); }), L"Edit link must not be nil.");
  Enable(toReadOnly);
  EXPECT_FALSE(Tree->EditNode(Node("a"), NoColumn));
}

}  // namespace
}  // namespace tamsenvue

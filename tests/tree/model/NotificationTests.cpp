#include "tests/tree/model/ModelTest.h"

namespace tamsenvue {
namespace {

using TreeNotifications = TModelTest;

TEST_F(TreeNotifications, ABracketHoldsEventsUntilItsOutermostEnd) {
  Tree.Build("ab");
  LogStructureChanges();
  Tree.OnChange = Logger("change:");
  Tree.OnUpdating = [this](TBaseTree*, TTreeUpdateState state) { Log(std::string(EnumName(state))); };
  Tree.BeginUpdate();
  Tree.BeginUpdate();
  Tree.SetSelected(Tree['b'], true);
  Tree.AddChild(Tree['b']);
  Tree.AddChild(Tree['a']);
  Tree.EndUpdate();
  EXPECT_EQ(TakeLog(), "usBegin usUpdate usUpdate");
  Tree.EndUpdate();
  Tree.EndUpdate();
  EXPECT_EQ(TakeLog(), "crAccumulated:a change:b usEnd usEnd");
}

TEST_F(TreeNotifications, AHandlerMayUseABracket) {
  Tree.Build("a");
  Tree.OnChange = [this](TBaseTree*, TTreeNode*) {
    Log("change");
    Tree.BeginUpdate();
    Tree.EndUpdate();
  };
  Tree.OnStructureChange = [this](TBaseTree* tree, TTreeNode* node, TChangeReason) { Tree.OnChange(tree, node); };
  Tree.SetSelected(Tree['a'], true);
  Tree.SetRootNodeCount(2);
  EXPECT_EQ(TakeLog(), "change change");
}

TEST_F(TreeNotifications, DrawingIsOffDuringABracketEvenIfItsEndRaises) {
  Show();
  Tree.OnStructureChange = [](TBaseTree*, TTreeNode*, TChangeReason) { Fail(); };
  Tree.BeginUpdate();
  Tree.AddChild(nullptr);
  EXPECT_FALSE(::IsWindowVisible(Tree.GetHandle()));
  EXPECT_EQ(ErrorOf([&] { Tree.EndUpdate(); }), L"handler");
  EXPECT_TRUE(::IsWindowVisible(Tree.GetHandle()));
}

TEST_F(TreeNotifications, ChangeDelayMakesOneEventOfABurst) {
  Show();
  Tree.Build("ab");
  Tree.SetChangeDelay(10);
  Tree.OnChange = Logger("change:");
  Tree.SetSelected(Tree['a'], true);
  Tree.SetSelected(Tree['b'], true);
  EXPECT_EQ(TakeLog(), "");
  ASSERT_TRUE(PumpUntil([&] { return !Tree.HasState(tsChangePending); }));
  EXPECT_EQ(TakeLog(), "change:b");

  LogStructureChanges();
  Tree.AddChild(Tree['a']);
  Tree.DeleteNode(Tree['a']);
  ASSERT_TRUE(PumpUntil([&] { return !Tree.HasState(tsStructureChangePending); }));
  EXPECT_EQ(TakeLog(), "crAccumulated:-");
}

TEST_F(TreeNotifications, ASynchronousBracketFiresWhatWaitsAndDelaysNothing) {
  Show();
  Tree.Build("a");
  Tree.SetChangeDelay(60000);
  Tree.OnChange = Logger("change:");
  Tree.OnUpdating = [this](TBaseTree*, TTreeUpdateState state) { Log(std::string(EnumName(state))); };
  Tree.SetSelected(Tree['a'], true);
  Tree.BeginSynch();
  Tree.BeginSynch();
  Tree.EndSynch();
  Tree.ClearSelection();
  Tree.EndSynch();
  EXPECT_EQ(TakeLog(), "usBeginSynch change:a usSynch usSynch change:- usEndSynch");
}

TEST_F(TreeNotifications, OnlyARealChangeOfStatesIsReported) {
  Tree.OnStateChange = [this](TBaseTree*, TTreeStates, TTreeStates) { Log("states"); };
  Tree.EnterState(tsHint);
  Tree.DoStateChange({tsHint}, {tsSizing});
  Tree.DoStateChange({tsHint}, {tsHint});
  EXPECT_EQ(TakeLog(), "states states");
  EXPECT_FALSE(Tree.HasState(tsHint));
}

}  // namespace
}  // namespace tamsenvue

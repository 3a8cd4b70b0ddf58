#include "tests/tree/model/ModelTest.h"

namespace tamsenvue {
namespace {

class TreeChecks : public TModelTest {
 protected:
  TreeChecks() {
    Tree.Build("a(b(cd)e)");
    for (TTreeNode* node = Tree.GetFirst(); node != nullptr; node = Tree.GetNext(node)) {
      Tree.SetCheckType(node, node->ChildCount > 0 ? ctTriStateCheckBox : ctCheckBox);
    }
    Tree.OnChecked = Logger("");
  }

  // In tree order: '.' is unchecked, 'x' checked and '~' mixed.
  std::string Marks() {
    std::string marks;
    for (TTreeNode* node = Tree.GetFirst(); node != nullptr; node = Tree.GetNext(node)) {
      marks += "..xx~~"[Ord(node->CheckState)];
    }
    return marks;
  }

  void Refuse(char letter) {
    Tree.OnChecking = [this, letter](TBaseTree*, TTreeNode* node, TCheckState&, bool& allowed) {
      allowed = Tree.Letter(node) != letter;
    };
  }
};

TEST_F(TreeChecks, AParentPassesItsStateDown) {
  Tree.SetCheckState(Tree['a'], csCheckedNormal);
  EXPECT_EQ(Marks(), "xxxxx");
  EXPECT_EQ(TakeLog(), "c d b e a");

  Tree.SetCheckType(Tree.AddChild(Tree['b']), ctCheckBox);
  EXPECT_EQ(Marks(), "xxxxxx");

  Refuse('d');
  Tree.SetCheckState(Tree['a'], csUncheckedNormal);
  EXPECT_EQ(Marks(), "~~.x..");
}

TEST_F(TreeChecks, ParentsFollowTheirChildren) {
  Tree.SetCheckState(Tree['c'], csCheckedNormal);
  EXPECT_EQ(Marks(), "~~x..");
  EXPECT_EQ(TakeLog(), "a b a c");
  Tree.SetCheckState(Tree['d'], csCheckedNormal);
  EXPECT_EQ(Marks(), "~xxx.");
  EXPECT_EQ(Tree.GetFirstChecked(), Tree['b']);
  EXPECT_EQ(Tree.GetNextChecked(Tree['d']), nullptr);

  Tree.ClearChecked();
  EXPECT_EQ(Marks(), ".....");
}

TEST_F(TreeChecks, ANodeMustBeGiven) {
  const std::function<void()> calls[] = {
      [&] { Tree.GetCheckState(nullptr); },
      [&] { Tree.SetCheckState(nullptr, csCheckedNormal); },
      [&] { Tree.GetCheckType(nullptr); },
      [&] { Tree.SetCheckType(nullptr, ctRadioButton); },
  };
  for (const auto& call : calls) {
    EXPECT_TRUE(ErrorOf(call).starts_with(L"Node must not be nil. ("));
  }
  EXPECT_EQ(Marks(), ".....");
}

TEST_F(TreeChecks, RefusalsAreSilent) {
  Refuse('b');
  Tree.SetCheckState(Tree['c'], csCheckedNormal);
  Tree.SetDisabled(Tree['d'], true);
  Tree.SetCheckState(Tree['d'], csCheckedNormal);
  Tree.GetOptions().Set(toReadOnly);
  Tree.SetCheckState(Tree['e'], csCheckedNormal);
  EXPECT_EQ(Marks(), "..x..");
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(TreeChecks, RadioButtonsExcludeEachOther) {
  for (const char letter : {'c', 'd'}) {
    Tree.SetCheckType(Tree[letter], ctRadioButton);
    Tree.SetCheckState(Tree[letter], csCheckedNormal);
  }
  EXPECT_EQ(Marks(), "...x.");
  EXPECT_EQ(TakeLog(), "c d");
}

TEST_F(TreeChecks, AHandlerThatRaisesEndsThePropagation) {
  Tree.OnChecked = [](TBaseTree*, TTreeNode*) { Fail(); };
  EXPECT_EQ(ErrorOf([&] { Tree.SetCheckState(Tree['a'], csCheckedNormal); }), L"handler");
  EXPECT_FALSE(Tree.HasState(tsCheckPropagation));
}

}  // namespace
}  // namespace tamsenvue

// The parts of the model under a host of their own, without a tree or a window: check states, sorting, expanding and
// initialising.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/common/Errors.h"
#include "tests/tree/model/ModelRig.h"

namespace tamsenvue {
namespace {

class ModelParts : public testing::Test {
 protected:
  ~ModelParts() override {
    EXPECT_TRUE(IsConsistent(Rig));
    EXPECT_FALSE(Rig.IsUpdating());
  }

  TModelRig Rig;
};

// A part that refuses what the model asks of every part, as an editor that will not end does.
class TRefusingPart final : public TModelPart {
 public:
  explicit TRefusingPart(const TModelHost& host) : TModelPart(host) {}

  bool FocusLeaving() override { return false; }
  bool SortStarting() override { return false; }
};

// --- Check states ----------------------------------------------------------------------------------------------------

class ModelChecks : public ModelParts {
 protected:
  ModelChecks() {
    Rig.Build("a(b(cd)e)");
    for (TTreeNode* node = Rig.GetFirst(); node != nullptr; node = Rig.GetNext(node)) {
      Rig.Checks.SetCheckType(node, node->ChildCount > 0 ? ctTriStateCheckBox : ctCheckBox);
    }
    Rig.TakeLog();
  }

  // In tree order: '.' is unchecked, 'x' checked and '~' mixed.
  std::string Marks() const {
    std::string marks;
    for (TTreeNode* node = Rig.GetFirstNoInit(); node != nullptr; node = Rig.GetNextNoInit(node)) {
      marks += "..xx~~"[Ord(node->CheckState)];
    }
    return marks;
  }

  void Refuse(char letter) {
    Rig.OnChecking = [this, letter](TTreeNode* node, TCheckState&) { return Rig.Letter(node) != letter; };
  }
};

TEST_F(ModelChecks, AStatePassesDownAndTheParentsFollow) {
  Rig.Checks.SetCheckState(Rig['a'], csCheckedNormal);
  EXPECT_EQ(Marks(), "xxxxx");
  EXPECT_EQ(Rig.TakeLog(), "checked:c checked:d checked:b checked:e checked:a");

  Rig.Checks.SetCheckState(Rig['c'], csUncheckedNormal);
  EXPECT_EQ(Marks(), "~~.xx");
  EXPECT_EQ(Rig.Checks.GetNextChecked(Rig.GetRootNode(), csCheckedNormal), Rig['d']);
  EXPECT_EQ(Rig.Checks.GetNextChecked(Rig['e'], csCheckedNormal), nullptr);

  Rig.Checks.ClearChecked();
  EXPECT_EQ(Marks(), ".....");
  EXPECT_FALSE(Rig.HasState(tsCheckPropagation));
}

TEST_F(ModelChecks, ARefusedChildStopsItsPartOfThePropagation) {
  Refuse('d');
  Rig.Checks.SetCheckState(Rig['a'], csCheckedNormal);
  EXPECT_EQ(Marks(), "~~x.x");

  EXPECT_EQ(Rig.TakeLog(), "checked:c checked:b checked:e checked:a");

  // The node takes its state, but a parent that refuses to follow keeps its own, and the change is not reported.
  Refuse('b');
  Rig.Checks.SetCheckState(Rig['d'], csCheckedNormal);
  EXPECT_EQ(Marks(), "~~xxx");
  EXPECT_EQ(Rig.TakeLog(), "");
}

TEST_F(ModelChecks, ReadOnlyDisabledAndRefusedNodesStayAsTheyAre) {
  Rig['d']->States.Include(vsDisabled);
  Rig.Checks.SetCheckState(Rig['d'], csCheckedNormal);
  Refuse('c');
  Rig.Checks.SetCheckState(Rig['c'], csCheckedNormal);
  Rig.MiscOptions.Include(toReadOnly);
  Rig.Checks.SetCheckState(Rig['e'], csCheckedNormal);
  Rig.Checks.SetCheckType(Rig['e'], ctRadioButton);
  EXPECT_EQ(Marks(), ".....");
  EXPECT_EQ(Rig['e']->CheckType, ctCheckBox);
  EXPECT_EQ(Rig.TakeLog(), "");
}

TEST_F(ModelChecks, RadioButtonsExcludeEachOther) {
  for (const char letter : {'c', 'd'}) {
    Rig.Checks.SetCheckType(Rig[letter], ctRadioButton);
    Rig.Checks.SetCheckState(Rig[letter], csCheckedNormal);
  }
  EXPECT_EQ(Marks(), "...x.");
  EXPECT_EQ(Rig.TakeLog(), "checked:c checked:d");
}

TEST_F(ModelChecks, AHandlerThatRaisesEndsThePropagationWithNoStateBehind) {
  Rig.OnChecking = [this](TTreeNode* node, TCheckState&) {
    if (Rig.Letter(node) == 'd') {
      Fail();
    }
    return true;
  };
  EXPECT_EQ(ErrorOf([&] { Rig.Checks.SetCheckState(Rig['a'], csCheckedNormal); }), L"handler");
  EXPECT_FALSE(Rig.HasState(tsCheckPropagation));
  for (TTreeNode* node = Rig.GetFirstNoInit(); node != nullptr; node = Rig.GetNextNoInit(node)) {
    EXPECT_FALSE(node->Has(vsChecking)) << Rig.Letter(node);
  }
}

// --- Sorting ---------------------------------------------------------------------------------------------------------

class ModelSorting : public ModelParts {
 protected:
  ModelSorting() {
    Rig.OnCompare = [this](TTreeNode* first, TTreeNode* second, TColumnIndex) {
      ++Compared;
      return std::tolower(Rig.Letter(first)) - std::tolower(Rig.Letter(second));
    };
  }

  int Compared = 0;
};

TEST_F(ModelSorting, SortsStablyInBothDirections) {
  Rig.Build("bA(zy)Bca");
  Rig.SortTree(InvalidColumn, sdAscending, true);
  EXPECT_EQ(Rig.Outline(), "bA(zy)Bca");
  EXPECT_EQ(Compared, 0);

  Rig.Sort(nullptr, 0, sdAscending, true);
  EXPECT_EQ(Rig.Outline(), "A(zy)abBc");
  Rig.SortTree(0, sdDescending, true);
  EXPECT_EQ(Rig.Outline(), "cbBA(zy)a");
  EXPECT_EQ(Rig.TakeLog().find("crIgnore"), std::string::npos);
}

TEST_F(ModelSorting, AnOwnerWhoseAnswersContradictEachOtherStillGetsEveryNodeOnce) {
  Rig.Build("hgfedcba");
  for (const int answer : {1, -1}) {
    int call = 0;
    Rig.OnCompare = [&](TTreeNode*, TTreeNode*, TColumnIndex) { return ++call % 3 == 0 ? -answer : answer; };
    Rig.Sort(nullptr, 0, sdAscending, true);
    std::string letters = Rig.Outline();
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "abcdefgh");
  }
}

TEST_F(ModelSorting, APartThatRefusesStopsTheSort) {
  Rig.Build("cba");
  TRefusingPart refusing(Rig);
  Rig.AddPart(refusing);
  Rig.Sort(nullptr, 0, sdAscending, true);
  EXPECT_EQ(Rig.Outline(), "cba");
  EXPECT_EQ(Compared, 0);
}

TEST_F(ModelSorting, AComparerThatRaisesLeavesTheOrderAndMayDeleteAgain) {
  Rig.Build("ca(zy)b");
  Rig.OnCompare = [this](TTreeNode*, TTreeNode*, TColumnIndex) -> int {
    EXPECT_TRUE(Rig.HasState(tsIterating));
    Fail();
  };
  EXPECT_EQ(ErrorOf([&] { Rig.SortTree(0, sdDescending, true); }), L"handler");
  EXPECT_EQ(Rig.Outline(), "ca(zy)b");
  EXPECT_FALSE(Rig.HasState(tsIterating));
  Rig.Structure.DeleteNode(Rig['a'], true);
  EXPECT_EQ(Rig.Outline(), "cb");
}

TEST_F(ModelSorting, AutoSortPlacesEachNewChild) {
  Rig.AutoOptions.Include(toAutoSort);
  Rig.Build("ca(zy)b");
  EXPECT_EQ(Rig.Outline(), "a(yz)bc");
}

// --- Expanding and initialising --------------------------------------------------------------------------------------

using ModelExpanding = ModelParts;

TEST_F(ModelExpanding, AsksAndThenTells) {
  Rig.Build("a(b(c))d");
  Rig.TakeLog();
  Rig.Expander.FullCollapse(Rig.GetRootNode());
  EXPECT_EQ(Rig.TakeLog(), "usBegin collapsed:b collapsed:a usEnd");
  EXPECT_EQ(Rig.GetVisibleCount(), 2U);

  Rig.OnExpanding = [this](TTreeNode* node) { return node != Rig['b']; };
  Rig.Expander.FullExpand(Rig['a']);
  EXPECT_EQ(Rig.TakeLog(), "usBegin expanded:a usEnd");
  EXPECT_EQ(Rig.GetVisibleCount(), 3U);

  Rig.OnCollapsing = [](TTreeNode*) { return false; };
  Rig.ToggleNode(Rig['a']);
  EXPECT_TRUE(Rig['a']->Has(vsExpanded));
  EXPECT_EQ(Rig.TakeLog(), "");
}

TEST_F(ModelExpanding, AHandlerThatRaisesLeavesNoStateBehind) {
  Rig.Build("a(b)");
  Rig.OnCollapsing = Rig.OnExpanding = [](TTreeNode*) -> bool { Fail(); };
  EXPECT_EQ(ErrorOf([&] { Rig.Expander.FullCollapse(Rig.GetRootNode()); }), L"handler");
  EXPECT_EQ(ErrorOf([&] { Rig.ToggleNode(Rig['a']); }), L"handler");
  EXPECT_FALSE(Rig.GetTreeStates().HasAny({tsCollapsing, tsExpanding, tsUpdating}));
  EXPECT_FALSE(Rig['a']->Has(vsToggling));
}

TEST_F(ModelExpanding, ChildrenThatAreFreedOnCollapseAreAskedForAgain) {
  Rig.Build("a(bc)");
  Rig.AutoOptions.Include(toAutoFreeOnCollapse);
  int asked = 0;
  Rig.OnInitChildren = [&](TTreeNode*, std::uint32_t& count) {
    ++asked;
    count = 1;
  };
  Rig.ToggleNode(Rig['a']);
  EXPECT_EQ(Rig.Outline(), "a");
  EXPECT_TRUE(Rig['a']->Has(vsHasChildren));
  Rig.ToggleNode(Rig['a']);
  EXPECT_EQ(Rig.Outline(), "a(?)");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Rig.GetVisibleCount(), 2U);
}

TEST_F(ModelExpanding, ANodeIsInitialisedWhenAWalkFirstReachesIt) {
  Rig.Structure.SetRootNodeCount(3);
  TTreeNode* first = Rig.GetFirstNoInit();
  EXPECT_FALSE(first->Has(vsInitialized));
  EXPECT_EQ(Rig.GetFirst(), first);
  EXPECT_TRUE(first->Has(vsInitialized));
  EXPECT_FALSE(Rig.GetNextNoInit(first)->Has(vsInitialized));
  EXPECT_EQ(Rig.GetVisibleCount(), 3U);
}

}  // namespace
}  // namespace tamsenvue

// The selection, its ranges and the focus of a tree's model, without a tree or a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tree/model/ModelRig.h"
#include "tree/model/ModelPart.h"

namespace tamsenvue {
namespace {

// Seven rows, when nothing is hidden or collapsed: a b c d e f g.
constexpr std::string_view kRows = "abcdefg";

class TModelSelectionTest : public testing::Test {
 protected:
  TModelSelectionTest() {
    Rig.Build("a(bc)de(f)g");
    Rig.SelectionOptions = {toMultiSelect};
    Rig.TakeLog();
  }
  ~TModelSelectionTest() override { EXPECT_TRUE(IsConsistent(Rig)); }

  void Select(std::string_view letters) {
    for (const char letter : letters) {
      Rig.Selected.SetSelected(Rig[letter], true);
    }
  }
  std::vector<TTreeNode*> Nodes(std::string_view letters) const {
    std::vector<TTreeNode*> nodes;
    for (const char letter : letters) {
      nodes.push_back(Rig[letter]);
    }
    return nodes;
  }
  void Disable(std::string_view letters) const {
    for (const char letter : letters) {
      Rig[letter]->States.Include(vsDisabled);
    }
  }
  // What GetNext reads from the top, which must agree with the sorted selection.
  std::string ReadByNext() {
    std::string letters;
    for (TTreeNode* node = Rig.Selected.GetNext(Rig.GetRootNode()); node != nullptr;
         node = Rig.Selected.GetNext(node)) {
      letters += Rig.Letter(node);
    }
    return letters;
  }

  TModelRig Rig;
};

// A part of the tree's that hears the focus move, and may refuse it.
class TFocusWatcher : public TModelPart {
 public:
  explicit TFocusWatcher(const TModelHost& host) : TModelPart(host) {}

  bool FocusLeaving() override {
    ++Asked;
    return !Refuses;
  }
  void FocusSet() override { ++Told; }

  bool Refuses = false;
  int Asked = 0;
  int Told = 0;
};

// --- The selection ---------------------------------------------------------------------------------------------------

using ModelSelection = TModelSelectionTest;

TEST_F(ModelSelection, TellsEachChangeOnceAndOnlyWhenSomethingChanged) {
  Rig.AddToSelection(Rig['a']);
  EXPECT_EQ(Rig.TakeLog(), "change:a");
  Rig.AddToSelection(Rig['a']);
  Rig.RemoveFromSelection(Rig['d']);
  EXPECT_EQ(Rig.TakeLog(), "");

  const std::vector<TTreeNode*> three = Nodes("abc");
  Rig.AddToSelection(three, false);
  EXPECT_EQ(Rig.TakeLog(), "change:-") << "many nodes are one change, though only two are new";
  Rig.RemoveFromSelection(Rig['b']);
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), "ac change:b");

  Disable("d");
  Rig.AddToSelection(Rig['d']);
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), "ac ");
  const std::vector<TTreeNode*> disabled = Nodes("d");
  Rig.AddToSelection(disabled, true);
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), "acd change:d") << "forcing takes a disabled node";

  const int shown = Rig.Shown;
  Rig.ClearSelection();
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), " change:-");
  Rig.ClearSelection();
  EXPECT_EQ(Rig.TakeLog(), "");
  EXPECT_EQ(Rig.Shown, shown) << "without a window there are no rows to repaint";
}

TEST_F(ModelSelection, IsReadInTreeOrderAndTrimsWhatLiesUnderASelectedNode) {
  struct TCase {
    std::string_view Collapsed, Selected, Sorted, Trimmed;
  };
  for (const TCase& test : {
           TCase{"", "gcaf", "acfg", "afg"},
           TCase{"", "fbec", "bcef", "bce"},
           TCase{"", "cba", "abc", "a"},
           TCase{"e", "fe", "ef", "e"},
           TCase{"a", "cd", "cd", "cd"},
           TCase{"", "", "", ""},
       }) {
    SCOPED_TRACE(std::string(test.Selected));
    Rig.Build("a(bc)de(f)g");
    for (const char letter : test.Collapsed) {
      Rig.SetExpanded(Rig[letter], false);
    }
    Select(test.Selected);
    EXPECT_EQ(Rig.Letters(Rig.GetSortedSelection(false)), test.Sorted);
    EXPECT_EQ(Rig.Letters(Rig.GetSortedSelection(true)), test.Trimmed);
    EXPECT_EQ(ReadByNext(), test.Sorted);
    EXPECT_TRUE(IsConsistent(Rig));
  }
}

TEST_F(ModelSelection, WithoutMultiSelectANewNodeTakesTheOldOnesPlace) {
  Rig.SelectionOptions = {};
  Select("a");
  Select("d");
  EXPECT_EQ(Rig.Selection(), "d");
  EXPECT_EQ(Rig.TakeLog(), "change:a change:- change:d");
  EXPECT_EQ(Rig.GetRangeAnchor(), Rig['d']) << "the clear left the anchor at the focus, which is none";

  Rig.SelectAll(false);
  Rig.InvertSelection(false);
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), "d ");
}

TEST_F(ModelSelection, ConstraintsAndDisabledNodesKeepNodesOut) {
  // Each row selects its letters one by one after the selection was cleared, which frees the constraints.
  struct TCase {
    TTreeSelectionOptions Options;
    std::string_view Disabled, Selected, Expected;
  };
  for (const TCase& test : {
           TCase{{toLevelSelectConstraint}, "", "bdf", "bf"},
           TCase{{toLevelSelectConstraint}, "", "dbfg", "dg"},
           TCase{{toSiblingSelectConstraint}, "", "bfc", "bc"},
           TCase{{toSiblingSelectConstraint}, "", "fbc", "f"},
           TCase{{toLevelSelectConstraint, toSiblingSelectConstraint}, "", "gfed", "deg"},
           TCase{{}, "ce", "abcdef", "abdf"},
           TCase{{toLevelSelectConstraint}, "b", "bcf", "cf"},
       }) {
    SCOPED_TRACE(std::string(test.Selected));
    Rig.ClearSelection();
    Rig.SelectionOptions = test.Options + toMultiSelect;
    Rig.Build("a(bc)de(f)g");
    Disable(test.Disabled);
    Select(test.Selected);
    EXPECT_EQ(Rig.Selection(), test.Expected);
  }
}

TEST_F(ModelSelection, ARangeUnderTheLevelConstraintTakesTheLevelOfItsFirstRow) {
  Rig.SelectionOptions += {toLevelSelectConstraint};
  Rig.SelectNodes(Rig['b'], Rig['g'], false);
  EXPECT_EQ(Rig.Selection(), "bcf");
  Rig.SelectNodes(Rig['d'], Rig['a'], false);
  EXPECT_EQ(Rig.Selection(), "ad");
}

TEST_F(ModelSelection, DeletedNodesLeaveIt) {
  Rig.Focus.SetNode(Rig['g']);
  Select("bcfg");
  ASSERT_EQ(Rig.GetRangeAnchor(), Rig['b']);
  Rig.TakeLog();

  Rig.Structure.DeleteNode(Rig['a'], true);
  EXPECT_EQ(Rig.Selection(), "fg");
  EXPECT_EQ(Rig.GetSelectedCount(), 2);
  EXPECT_EQ(Rig.GetRangeAnchor(), Rig['g']) << "the anchor went back to the focus";
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:- crChildDeleted:a") << "children go as one change of their parent";
  Rig.Structure.DeleteNode(Rig['f'], true);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:e change:f") << "the owner hears of it while the node is still there";

  // Gathered for a bulk change, a node that goes before it is made must not come back.
  Rig.Selected.CacheNode(Rig['d']);
  Rig.Selected.CacheNode(Rig['e']);
  Rig.Structure.DeleteNode(Rig['d'], true);
  EXPECT_TRUE(Rig.Selected.AddCached());
  EXPECT_EQ(Rig.Selection(), "eg");
}

TEST_F(ModelSelection, ANodeSelectedAgainOnItsWayOutIsDroppedAsItIsFreed) {
  // As a handler that reacts to a deletion by selecting what it last saw.
  class TReselector : public TModelPart {
   public:
    TReselector(const TModelHost& host, TNodeSelection& selection, TTreeNode* node)
        : TModelPart(host), FSelection(selection), FNode(node) {}
    void NodeDeleting() override { FSelection.Include({&FNode, 1}, true); }

   private:
    TNodeSelection& FSelection;
    TTreeNode* FNode;
  } reselector(Rig, Rig.Selected, Rig['f']);
  Rig.AddPart(reselector);
  Select("f");

  Rig.Structure.DeleteNode(Rig['f'], true);
  EXPECT_EQ(Rig.Outline(), "a(bc)deg");
  EXPECT_EQ(Rig.GetSelectedCount(), 0);
}

TEST_F(ModelSelection, ClearingEndsADeferredClear) {
  Select("d");
  Rig.Selected.DeferClear();
  EXPECT_TRUE(Rig.Selected.IsClearDeferred());
  Rig.ClearSelection();
  EXPECT_FALSE(Rig.States.Has(tsClearPending));
}

// --- Ranges ----------------------------------------------------------------------------------------------------------

class ModelRanges : public TModelSelectionTest {
 protected:
  // As the mouse applies a click: a plain one clears first, and the focus moves before the selection.
  std::string Click(char letter, TShiftState shift, bool dragPending = false) {
    TTreeNode* lastFocused = Rig.GetFocusedNode();
    if (shift.IsEmpty()) {
      Rig.ClearSelection();
    }
    Rig.DoFocusNode(Rig[letter], false);
    Rig.HandleClickSelection(lastFocused, Rig[letter], shift, dragPending);
    return Rig.Selection() + " " + Rig.Letter(Rig.GetRangeAnchor());
  }

  std::string Between(std::size_t first, std::size_t last) const {
    return std::string(kRows.substr(std::min(first, last), std::max(first, last) - std::min(first, last) + 1));
  }
};

TEST_F(ModelRanges, ClicksExtendFromTheAnchorAndCtrlMovesIt) {
  // Each click with what it leaves selected, and the anchor.
  EXPECT_EQ(Click('d', {}), "d d");
  EXPECT_EQ(Click('f', {ssShift}), "def d");
  EXPECT_EQ(Click('b', {ssShift}), "bcd d");
  EXPECT_EQ(Click('g', {ssCtrl}), "bcdg g");
  EXPECT_EQ(Click('e', {ssCtrl, ssShift}), "bcdefg g");
  EXPECT_EQ(Click('c', {ssCtrl}), "bdefg c");
  EXPECT_EQ(Click('a', {ssShift}), "abc c");
  EXPECT_EQ(Click('f', {}), "f f");

  // The anchor went with its node: a range then starts at the top.
  Rig.SetRangeAnchor(nullptr);
  EXPECT_EQ(Click('c', {ssShift}), "abc a");
}

TEST_F(ModelRanges, ACtrlClickThatMayStartADragLeavesTheToggleToTheRelease) {
  Click('b', {});
  EXPECT_EQ(Click('d', {ssCtrl}, true), "b d");
  EXPECT_TRUE(Rig.Selected.IsToggleDeferred());
  Rig.Selected.DropDeferredToggle();
}

TEST_F(ModelRanges, UnderTheSiblingConstraintCtrlLeavesTheAnchor) {
  Rig.SelectionOptions += {toSiblingSelectConstraint};
  EXPECT_EQ(Click('b', {}), "b b");
  EXPECT_EQ(Click('c', {ssCtrl}), "bc b");
  EXPECT_EQ(Click('d', {ssCtrl}), "bc b") << "d is no sibling of the anchor";
  EXPECT_EQ(Click('b', {ssCtrl}), "c b");
}

TEST_F(ModelRanges, SelectsTheRowsBetweenItsEnds) {
  // c has no row, nor has f under the collapsed e: rows a b d e g.
  Rig.SetVisible(Rig['c'], false);
  Rig.SetExpanded(Rig['e'], false);
  struct TCase {
    char Start, End;
    bool AddOnly;
    std::string_view Expected;
  };
  for (const TCase& test : {
           TCase{'a', 'd', false, "abd"},
           TCase{'g', 'b', false, "bdeg"},
           TCase{'c', 'g', false, "bdeg"},
           TCase{'g', 'f', false, "g"},
           TCase{'b', 'f', false, "bde"},
           TCase{'-', 'b', false, "ab"},
           TCase{'d', 'a', true, "abdg"},
           TCase{'e', 'e', true, "eg"},
       }) {
    SCOPED_TRACE((std::string{test.Start, test.End}));
    Rig.InternalClearSelection();
    Select("g");
    Rig.SelectNodes(Rig[test.Start], Rig[test.End], test.AddOnly);
    EXPECT_EQ(Rig.Selection(), test.Expected);
  }
}

TEST_F(ModelRanges, AnAnchorInTheNewRangeStaysTheAnchor) {
  Rig.Focus.SetNode(Rig['a']);
  Click('d', {});
  Rig.SelectNodes(Rig['d'], Rig['g'], false);
  EXPECT_EQ(Rig.Letter(Rig.GetRangeAnchor()), 'd');
  Rig.SelectNodes(Rig['e'], Rig['g'], false);
  EXPECT_EQ(Rig.Letter(Rig.GetRangeAnchor()), 'd') << "the focus, as with an empty selection";

  Disable("f");
  Rig.SelectNodes(Rig['b'], Rig['g'], false);
  EXPECT_EQ(Rig.Selection(), "bcdeg");
}

TEST_F(ModelRanges, TogglingTheFreeEndLeavesTheRowsFromTheAnchorToIt) {
  for (std::size_t anchor = 0; anchor < kRows.size(); ++anchor) {
    for (std::size_t from = 0; from < kRows.size(); ++from) {
      for (std::size_t to = 0; to < kRows.size(); ++to) {
        SCOPED_TRACE((std::string{kRows[anchor], kRows[from], kRows[to]}));
        Rig.SelectNodes(Rig[kRows[anchor]], Rig[kRows[from]], false);
        Rig.SetRangeAnchor(Rig[kRows[anchor]]);
        Rig.ToggleSelection(Rig[kRows[from]], Rig[kRows[to]]);
        ASSERT_EQ(Rig.Selection(), Between(anchor, to));
      }
    }
  }
  EXPECT_TRUE(IsConsistent(Rig));

  // Ends that are one change nothing, not even an anchor that a Ctrl+click took out.
  Rig.InternalClearSelection();
  Select("b");
  Rig.SetRangeAnchor(Rig['d']);
  Rig.ToggleSelection(Rig['e'], Rig['e']);
  EXPECT_EQ(Rig.Selection(), "b");

  // Without an anchor, the start stands in.
  Rig.InternalClearSelection();
  Rig.SetRangeAnchor(nullptr);
  Rig.ToggleSelection(nullptr, Rig['c']);
  EXPECT_EQ(Rig.Selection(), "abc");
}

TEST_F(ModelRanges, UnselectsTheRowsBetweenItsEndsSilently) {
  Rig.SetVisible(Rig['c'], false);
  Rig.SelectAll(false);
  Rig.TakeLog();
  Rig.UnselectNodes(Rig['f'], Rig['b']);
  EXPECT_EQ(Rig.Selection(), "acg") << "c has no row";
  Rig.UnselectNodes(nullptr, Rig['a']);
  EXPECT_EQ(Rig.Selection() + " " + Rig.TakeLog(), "cg ");
}

TEST_F(ModelRanges, SelectsAndInvertsAllOrTheRowsAsOneChange) {
  // Only d, e and g have rows.
  Rig.SetVisible(Rig['a'], false);
  Rig.SetExpanded(Rig['e'], false);
  Select("d");
  Rig.TakeLog();

  struct TStep {
    bool Select, VisibleOnly;
    std::string_view Expected, Log;
  };
  for (const TStep& step : {
           TStep{false, true, "eg", "change:-"},
           TStep{true, true, "deg", "change:d"},
           TStep{true, true, "deg", ""},
           TStep{false, true, "", "change:-"},
           TStep{true, false, "abcdefg", "change:-"},
           TStep{false, false, "", "change:-"},
           TStep{false, false, "abcdefg", "change:-"},
           TStep{true, false, "abcdefg", ""},
       }) {
    SCOPED_TRACE(std::string(step.Expected));
    step.Select ? Rig.SelectAll(step.VisibleOnly) : Rig.InvertSelection(step.VisibleOnly);
    EXPECT_EQ(Rig.Selection(), step.Expected);
    EXPECT_EQ(Rig.TakeLog(), step.Log);
  }
}

// --- The focus -------------------------------------------------------------------------------------------------------

class ModelFocus : public TModelSelectionTest {
 protected:
  ModelFocus() {
    Rig.AddPart(Watcher);
    Rig.OnFocusChanging = [this](TTreeNode* oldNode, TTreeNode* newNode) {
      Asked += std::string{Rig.Letter(oldNode), Rig.Letter(newNode), ' '};
      return Rig.Letter(newNode) != Refused;
    };
  }

  TFocusWatcher Watcher{Rig};
  // The letter of a node that the owner keeps the focus from.
  char Refused = 0;
  // What the owner was asked, old and new node, each followed by a blank.
  std::string Asked;
};

TEST_F(ModelFocus, MovesAndScrollsTheFocusedNodeIntoView) {
  Rig.Focus.SetNode(Rig['d']);
  EXPECT_EQ(Rig.TakeLog(), "scroll:d focus:d");
  EXPECT_EQ(Rig.GetRangeAnchor(), Rig['d']) << "with nothing selected the anchor follows the focus";
  Rig.Focus.SetNode(Rig['d']);
  EXPECT_EQ(Rig.TakeLog(), "scroll:d") << "the node is shown again, but nothing changed";

  {
    const auto update = UpdateScope(Rig);
    Rig.Focus.SetNode(Rig['f']);
  }
  EXPECT_EQ(Rig.TakeLog(), "usBegin focus:f usEnd") << "nothing scrolls while an update runs";
  Rig.Focus.SetNode(Rig.GetRootNode());
  EXPECT_EQ(Rig.TakeLog(), "focus:-");
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Asked, "-d df f- ");
  EXPECT_EQ(Watcher.Asked, 4);
  EXPECT_EQ(Watcher.Told, 0);
}

TEST_F(ModelFocus, APartThatRefusesStopsTheMoveBeforeTheOwnerIsAsked) {
  TFocusWatcher later(Rig);
  Rig.AddPart(later);
  Rig.Focus.SetNode(Rig['d']);
  Rig.TakeLog();
  Asked.clear();

  Watcher.Refuses = true;
  Rig.Focus.SetNode(Rig['g']);
  Rig.Focus.SetNodeAndColumn(Rig['b'], 1);
  Rig.DoFocusNode(Rig['b'], false);
  EXPECT_EQ(Rig.Letter(Rig.GetFocusedNode()), 'd');
  EXPECT_EQ(Rig.GetFocusedColumn(), NoColumn);
  EXPECT_EQ(Rig.TakeLog() + Asked, "");
  EXPECT_EQ(later.Asked, 1) << "only before the refusals";
  EXPECT_EQ(Watcher.Told, 0);

  Watcher.Refuses = false;
  Rig.Focus.SetNode(Rig['g']);
  EXPECT_EQ(Rig.TakeLog() + " " + Asked, "scroll:g focus:g dg ");
}

TEST_F(ModelFocus, TheOwnerMayRefuseWhenItIsAsked) {
  Rig.Focus.SetNode(Rig['d']);
  Rig.TakeLog();
  Refused = 'g';

  Rig.Focus.SetNode(Rig['g']);
  EXPECT_EQ(Rig.Letter(Rig.GetFocusedNode()), 'd');
  EXPECT_EQ(Rig.TakeLog(), "scroll:d") << "the node that keeps the focus stays in view";
  Rig.Focus.SetNodeAndColumn(Rig['g'], 2);
  EXPECT_EQ(Rig.GetFocusedColumn(), NoColumn) << "the column goes back with the node";
  EXPECT_EQ(Watcher.Told, 0);

  Rig.DoFocusNode(Rig['g'], false);
  EXPECT_EQ(Rig.Letter(Rig.GetFocusedNode()), 'g') << "a move that does not ask is not refused";
  EXPECT_EQ(Asked, "-d dg dg ");
}

TEST_F(ModelFocus, TheOwnersCodeSettingTheFocusIsToldToTheParts) {
  Rig.Focus.SetNodeAndColumn(Rig['b'], 1);
  EXPECT_EQ(Rig.TakeLog(), "scroll:b focus:b");
  EXPECT_EQ(Rig.GetFocusedColumn(), 1);
  EXPECT_EQ(Watcher.Told, 1);

  Rig.Focus.SetNodeAndColumn(Rig['b'], 1);
  EXPECT_EQ(Rig.TakeLog(), "scroll:b") << "told, though nothing changed";
  EXPECT_EQ(Watcher.Told, 2);

  Rig.Focus.SetColumn(2);
  EXPECT_EQ(Rig.TakeLog(), "scroll:b focus:b");
  Rig.Focus.SetColumn(2);
  EXPECT_EQ(Watcher.Told, 3);
  EXPECT_EQ(Rig.TakeLog(), "");

  Refused = 'b';
  Rig.Focus.SetColumn(3);
  EXPECT_EQ(Rig.GetFocusedColumn(), 2);
  EXPECT_EQ(Watcher.Told, 3) << "the owner refused the column";
  EXPECT_EQ(Rig.TakeLog(), "");
}

TEST_F(ModelFocus, GoesWithItsNodeEvenWhenAPartWouldKeepIt) {
  Rig.Focus.SetNode(Rig['f']);
  Rig.Structure.DeleteNode(Rig['e'], true);
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Rig.TakeLog(), "scroll:f focus:f crChildDeleted:- focus:- crChildDeleted:e");

  Rig.Focus.SetNode(Rig['b']);
  Watcher.Refuses = true;
  Rig.Structure.DeleteNode(Rig['b'], true);
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Rig.GetRangeAnchor(), nullptr);

  Watcher.Refuses = false;
  Rig.Focus.SetNode(Rig['g']);
  Rig.TakeLog();
  Rig.Clear();
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Rig.TakeLog().find("focus"), std::string::npos) << "clearing takes the focus without an event";
}

TEST_F(ModelFocus, AutoExpandOpensTheFocusedNodeAndClosesTheSiblingItLeaves) {
  Rig.AutoOptions += {toAutoExpand};
  Rig.SetExpanded(Rig['a'], false);
  Rig.SetExpanded(Rig['e'], false);
  Rig.TakeLog();
  Rig.Focus.SetNode(Rig['a']);
  EXPECT_EQ(Rig.TakeLog(), "expanded:a scroll:c scroll:a focus:a") << "the expansion shows the children first";
  Rig.Focus.SetNode(Rig['e']);
  EXPECT_EQ(Rig.Outline(), "a(bc)de(f)g");
  EXPECT_FALSE(Rig['a']->Has(vsExpanded));
  EXPECT_TRUE(Rig['e']->Has(vsExpanded));
}

}  // namespace
}  // namespace tamsenvue

// The reader and writer of tree streams, the structure editor and the change notifier, under the model's rig.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/Errors.h"
#include "framework/streaming/Stream.h"
#include "tests/tree/model/ModelChecks.h"
#include "tests/tree/model/ModelRig.h"
#include "tests/tree/model/StreamBytes.h"
#include "tree/model/NodeWriter.h"
#include "tree/model/StreamFormat.h"

namespace tamsenvue {
namespace {

// --- Streams, byte by byte -------------------------------------------------------------------------------------------

TBytes Saved(TModelRig& rig) {
  TMemoryStream stream;
  TNodeWriter(rig, stream).Save(rig.GetRootNode());
  return stream.GetBytes();
}

void Load(TModelRig& rig, const TBytes& bytes) {
  TCustomMemoryStream stream(bytes);
  rig.Reader.Load(stream);
}

// Hears the model's events, and refuses or raises where a test asks it to.
class TTestPart final : public TModelPart {
 public:
  explicit TTestPart(const TModelHost& host) : TModelPart(host) {}

  // The deletion at which NodeDeleting raises, counted from 1; 0 never raises.
  int RaiseAtDeletion = 0;
  bool RefuseFocusLeaving = false;

  bool FocusLeaving() override { return !RefuseFocusLeaving; }
  void NodeDeleting() override {
    if (RaiseAtDeletion > 0 && --RaiseAtDeletion == 0) {
      Fail();
    }
  }
};

// Whatever a test did, the rig adds up, and once cleared it holds no node: one that was made and never linked would
// stay counted in the store.
class TRigTest : public testing::Test {
 protected:
  ~TRigTest() override {
    EXPECT_TRUE(IsConsistent(Rig));
    Rig.SetOption(toReadOnly, false);
    Rig.Clear();
    EXPECT_TRUE(Rig.Store.IsEmpty()) << "a node is left over";
  }

  TModelRig Rig;
  TTestPart Part{Rig};
};

// --- TNodeReader and TNodeWriter -------------------------------------------------------------------------------------

using ModelStreams = TRigTest;

TEST_F(ModelStreams, AnotherRigGetsBackTheOutlineStatesHeightsAndLetters) {
  Rig.SelectionOptions = Rig.SelectionOptions + toMultiSelect;
  Rig.Build("a(bc(d))e(f)");
  Rig.Store.SetVisible(Rig['b'], false);
  Rig.DetermineHiddenChildrenFlag(Rig['a']);
  Rig.SetExpanded(Rig['e'], false);
  Rig.SetNodeHeight(Rig['f'], 40);
  Rig['c']->CheckType = ctCheckBox;
  Rig['c']->CheckState = csCheckedNormal;
  Rig['c']->States += {vsCutOrCopy, vsHeightMeasured};
  Rig.AddToSelection(Rig['d']);
  const TBytes saved = Saved(Rig);

  TModelRig copy;
  copy.SelectionOptions = Rig.SelectionOptions;
  copy.Build("xy");
  copy.TakeLog();
  Load(copy, saved);
  EXPECT_EQ(copy.Outline(), "a(bc(d))e(f)");
  EXPECT_EQ(copy.GetVisibleCount(), 4U) << "b is hidden and f collapsed";
  EXPECT_TRUE(copy['c']->Has(vsExpanded));
  EXPECT_FALSE(copy['e']->Has(vsExpanded));
  EXPECT_FALSE(copy['b']->Has(vsVisible));
  EXPECT_EQ(copy['f']->NodeHeight, 40);
  EXPECT_EQ(copy['c']->CheckType, ctCheckBox);
  EXPECT_EQ(copy['c']->CheckState, csCheckedNormal);
  EXPECT_FALSE(copy['c']->States.HasAny({vsCutOrCopy, vsHeightMeasured})) << "they belong to the writing tree";
  EXPECT_EQ(copy.Selection(), "d");
  EXPECT_TRUE(IsConsistent(copy));
  EXPECT_EQ(Saved(copy), saved);

  // Without multiple selection nothing is selected from a stream.
  copy.SelectionOptions = {};
  Load(copy, saved);
  EXPECT_EQ(copy.Selection(), "");
  EXPECT_EQ(copy.Outline(), "a(bc(d))e(f)");
}

TEST_F(ModelStreams, AddsTheCountedNodesBelowATarget) {
  Rig.Build("a");
  Rig.TakeLog();
  TMemoryStream stream(Magic(2) + Number(1) + Leaf('x') + Leaf('y'));
  Rig.Reader.Add(stream, Rig['a']);
  EXPECT_EQ(Rig.Outline(), "a(x)");
  EXPECT_EQ(stream.GetRemaining(), std::ssize(Leaf('y'))) << "the count stops the reading";
  EXPECT_EQ(Rig.TakeLog(), "usBegin copied:a usEnd");

  stream.SetPosition(0);
  Rig.Reader.Add(stream, Rig.GetRootNode());
  EXPECT_EQ(Rig.Outline(), "a(x)x");
  EXPECT_EQ(Rig.TakeLog(), "usBegin copied:- usEnd");
}

TEST_F(ModelStreams, AReadOnlyRigReadsNothing) {
  Rig.Build("a(b)");
  const TBytes saved = Saved(Rig);
  Rig.Build("c");
  Rig.SetOption(toReadOnly, true);
  Load(Rig, saved);
  TMemoryStream stream(saved);
  Rig.Reader.Add(stream, Rig['c']);
  EXPECT_EQ(Rig.Outline(), "c");
}

// However much or little of its chunk the owner reads, the next chunk is read from its own place.
TEST_F(ModelStreams, TheOwnerReadsItsDataFromItsOwnChunk) {
  Load(Rig, OneNode(Chunk(kUserChunk, {'a', 'z', 'z'}) + Chunk(99, {1, 2, 3}) + Base(0, kPlainNode)));
  EXPECT_EQ(Rig.Outline(), "a");
  EXPECT_EQ(Rig['a']->NodeHeight, 18);

  // For the owner's chunk a negative size means that it is empty; the owner is not asked then.
  Load(Rig, OneNode(Base(0, kPlainNode) + Number(kUserChunk) + Number(-5)));
  EXPECT_EQ(Rig.Outline(), "?");
}

// Each damage gives its error, and leaves the nodes read so far linked and counted.
TEST_F(ModelStreams, DamageGivesTheTreesErrorWithItsCode) {
  const struct {
    const char* Damage;
    TBytes Bytes;
    TTreeErrorCode Code;
  } cases[] = {
      {"a short magic", {0x45, 0x20}, TTreeErrorCode::StreamTooSmall},
      {"a wrong magic", TBytes(16, 'x'), TTreeErrorCode::WrongStreamFormat},
      {"a later version", Magic(3) + Number(0), TTreeErrorCode::WrongStreamVersion},
      {"fewer nodes than counted", Magic(2) + Number(3) + Leaf('a') + Leaf('b'), TTreeErrorCode::StreamTooSmall},
      {"no node chunk", Magic(2) + Number(1) + Base(0, kPlainNode), TTreeErrorCode::MissingAnchorChunk},
      {"half a node's header", Magic(2) + Number(1) + Number(kNodeChunk), TTreeErrorCode::MissingAnchorChunk},
      {"a child that is no node", OneNode(Base(1, kExpandedNode, Chunk(7, {}))), TTreeErrorCode::MissingAnchorChunk},
      {"a node larger than the stream", Magic(2) + Number(1) + Number(kNodeChunk) + Number(100),
       TTreeErrorCode::DataAfterNodeEnd},
      {"a negative node size", Magic(2) + Number(1) + Number(kNodeChunk) + Number(-8),
       TTreeErrorCode::DataAfterNodeEnd},
      {"a chunk size that leads back", OneNode(Number(99) + Number(-8)), TTreeErrorCode::DataAfterNodeEnd},
      {"a chunk larger than its node", OneNode(Number(99) + Number(1)) + Number(0), TTreeErrorCode::DataAfterNodeEnd},
      {"a base chunk too short for its fields", OneNode(Chunk(kBaseChunk, Number(0))),
       TTreeErrorCode::DataAfterNodeEnd},
      {"a negative child count", OneNode(Base(-1, kPlainNode)), TTreeErrorCode::DataAfterNodeEnd},
      {"a child count beyond the chunk", OneNode(Base(INT32_MAX, kExpandedNode, Leaf('a'))),
       TTreeErrorCode::DataAfterNodeEnd},
      {"a child past the count", OneNode(Base(1, kExpandedNode, Leaf('a') + Leaf('b'))),
       TTreeErrorCode::DataAfterNodeEnd},
      {"two base chunks", OneNode(Base(1, kExpandedNode, Leaf('a')) + Base(0, kPlainNode)),
       TTreeErrorCode::DataAfterNodeEnd},
  };
  for (const auto& c : cases) {
    Rig.Build("pq(r)");
    EXPECT_EQ(TreeErrorOf([&] { Load(Rig, c.Bytes); }), Ord(c.Code)) << c.Damage;
    EXPECT_TRUE(IsConsistent(Rig)) << c.Damage;
    EXPECT_EQ(Rig.Notifier.GetUpdateCount(), 0U) << c.Damage;
  }

  // A child that reaches past its parent is refused before anything of it is read, though the stream goes on.
  const TBytes beyond = Chunk(kUserChunk, {'z'});
  const TBytes reaching = OneNode(Base(1, kExpandedNode, Number(kNodeChunk) + Number(std::ssize(beyond)))) + beyond;
  EXPECT_EQ(TreeErrorOf([&] { Load(Rig, reaching); }), Ord(TTreeErrorCode::DataAfterNodeEnd));
  EXPECT_EQ(Rig.Outline(), "?(?)");
}

TEST_F(ModelStreams, AStreamCutAnywhereRaisesTheTreesError) {
  Rig.Build("a(bc(d))e");
  const TBytes sound = Saved(Rig);
  const std::size_t magic = sizeof(TTreeStreamMagic);
  const std::size_t firstNode = magic + 4;
  const std::size_t secondNode = sound.size() - Leaf('e').size();
  const struct {
    const char* Cut;
    std::size_t Size;
    TTreeErrorCode Code;
  } cases[] = {
      {"nothing", 0, TTreeErrorCode::StreamTooSmall},
      {"within the magic", magic - 1, TTreeErrorCode::StreamTooSmall},
      {"before the first node", firstNode, TTreeErrorCode::StreamTooSmall},
      {"within a node's header", firstNode + 5, TTreeErrorCode::MissingAnchorChunk},
      {"within a node", firstNode + 30, TTreeErrorCode::DataAfterNodeEnd},
      {"between the nodes at the top", secondNode, TTreeErrorCode::StreamTooSmall},
      {"one byte short", sound.size() - 1, TTreeErrorCode::DataAfterNodeEnd},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TreeErrorOf([&] { Load(Rig, TBytes(sound.begin(), sound.begin() + c.Size)); }), Ord(c.Code)) << c.Cut;
    EXPECT_TRUE(IsConsistent(Rig)) << c.Cut;
  }
  for (std::size_t size = 0; size < sound.size(); ++size) {
    const auto load = [&] { Load(Rig, TBytes(sound.begin(), sound.begin() + size)); };
    // The count is read as a plain value: a cut within it raises the stream's read error, not the tree's.
    if (size >= magic && size < firstNode) {
      EXPECT_THROW(load(), EReadError) << size;
    } else {
      EXPECT_NE(TreeErrorOf(load), 0) << size;
    }
    ASSERT_TRUE(IsConsistent(Rig)) << size;
  }
  Load(Rig, sound);
  EXPECT_EQ(Rig.Outline(), "a(bc(d))e");
}

// The reader takes no deeper node than the writer writes, so both stay within the stack.
TEST_F(ModelStreams, NestingEndsAtTheDeepestLevelThatIsRead) {
  EXPECT_EQ(TreeErrorOf([&] { Load(Rig, Chain(kMaxStreamLevel + 1)); }), Ord(TTreeErrorCode::DataAfterNodeEnd));
  EXPECT_TRUE(IsConsistent(Rig));

  const TBytes deepest = Chain(kMaxStreamLevel);
  Load(Rig, deepest);
  EXPECT_EQ(Rig.GetRootNode()->TotalCount, kMaxStreamLevel + 2U);
  Load(Rig, Saved(Rig));
  EXPECT_EQ(Rig.GetRootNode()->TotalCount, kMaxStreamLevel + 2U);

  TTreeNode* bottom = Rig.GetRootNode();
  while (bottom->LastChild != nullptr) {
    bottom = bottom->LastChild;
  }
  Rig.Structure.AddChild(bottom, nullptr);
  EXPECT_EQ(TreeErrorOf([&] { Saved(Rig); }), Ord(TTreeErrorCode::DataAfterNodeEnd));
}

// --- TStructureEditor ------------------------------------------------------------------------------------------------

using ModelStructure = TRigTest;

TEST_F(ModelStructure, TellsTheOwnerOfEachChangeWithItsNodeAndReason) {
  Rig.Build("a(bc)d");
  Rig.TakeLog();
  Rig.Structure.AddChild(Rig.GetRootNode(), nullptr);
  Rig.Structure.InsertNode(Rig['d'], amInsertBefore, nullptr);
  EXPECT_EQ(Rig.TakeLog(), "crChildAdded:- crNodeAdded:?");
  EXPECT_EQ(Rig.Outline(), "a(bc)?d?");

  Rig.SetChildCount(Rig['a'], 1);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:a crChildAdded:a");
  Rig.Structure.DeleteNode(Rig['d'], true);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:-");

  // The last change was to the children of a node that is gone.
  Rig.BeginUpdate();
  Rig.Structure.DeleteNode(Rig['a'], true);
  Rig.EndUpdate();
  EXPECT_EQ(Rig.TakeLog(), "usBegin crAccumulated:- usEnd");
  EXPECT_EQ(Rig.Outline(), "??");
}

TEST_F(ModelStructure, InsertsAtEachPlace) {
  const struct {
    char At;
    TTreeNodeAttachMode Mode;
    const char* Outline;
  } cases[] = {
      {'/', amInsertBefore, "?a(bc)d"}, {'/', amInsertAfter, "a(bc)d?"},    {'c', amInsertBefore, "a(b?c)d"},
      {'a', amInsertAfter, "a(bc)?d"},  {'d', amAddChildLast, "a(bc)d(?)"}, {'a', amAddChildFirst, "a(?bc)d"},
      {'a', amNoWhere, "a(bc)d"},
  };
  for (const auto& c : cases) {
    Rig.Build("a(bc)d");
    TTreeNode* at = c.At == '/' ? Rig.GetRootNode() : Rig[c.At];
    TTreeNode* inserted = Rig.Structure.InsertNode(at, c.Mode, nullptr);
    EXPECT_EQ(Rig.Outline(), c.Outline);
    EXPECT_EQ(inserted == nullptr, c.Mode == amNoWhere) << c.Outline;
    EXPECT_TRUE(IsConsistent(Rig)) << c.Outline;
  }
}

TEST_F(ModelStructure, ChildCountsGrowWithBlankNodesAndShrinkFromTheEnd) {
  Rig.Build("a(bcd)");
  Rig.SetChildCount(Rig['a'], 4);
  EXPECT_EQ(Rig.Outline(), "a(bcd?)");
  Rig.SetChildCount(Rig['a'], 2);
  EXPECT_EQ(Rig.Outline(), "a(bc)");
  Rig.SetChildCount(Rig['a'], 0);
  EXPECT_EQ(Rig.Outline(), "a");
  EXPECT_FALSE(Rig['a']->Has(vsExpanded));
  EXPECT_EQ(Rig.GetVisibleCount(), 1U);

  Rig.TakeLog();
  Rig.Structure.SetRootNodeCount(3);
  EXPECT_EQ(Rig.Outline(), "a??");
  EXPECT_EQ(Rig.Structure.GetRootNodeCount(), 3U);
  EXPECT_EQ(Rig.TakeLog(), "usBegin crChildAdded:- usEnd") << "one bracket, one event";
  Rig.Structure.SetRootNodeCount(3);
  EXPECT_EQ(Rig.TakeLog(), "");
  Rig.Structure.SetRootNodeCount(0);
  EXPECT_EQ(Rig.Outline(), "");
  EXPECT_EQ(Rig.GetVisibleCount(), 0U);
}

// Walking or sorting code holds pointers to nodes: a delete in its middle is a fault in the code, and fails at once.
TEST_F(ModelStructure, NothingIsDeletedWhileNodesAreWalked) {
  Rig.Build("a(b)c");
  {
    const auto walking = Rig.Structure.ForbidDeleting();
    { const auto inner = Rig.Structure.ForbidDeleting(); }
    EXPECT_TRUE(Rig.HasState(tsIterating)) << "the outer walk still runs";
    EXPECT_THROW(Rig.Structure.DeleteNode(Rig['c'], true), EAssertionFailed);
    EXPECT_THROW(Rig.Structure.DeleteChildren(Rig['a'], false), EAssertionFailed);
    EXPECT_THROW(Rig.SetChildCount(Rig['a'], 0), EAssertionFailed);
    EXPECT_THROW(Rig.Clear(), EAssertionFailed);
    EXPECT_EQ(Rig.Outline(), "a(b)c");
    EXPECT_TRUE(IsConsistent(Rig));
  }
  EXPECT_FALSE(Rig.HasState(tsIterating));
  Rig.Structure.DeleteNode(Rig['c'], true);
  EXPECT_EQ(Rig.Outline(), "a(b)");
}

TEST_F(ModelStructure, AReadOnlyRigKeepsItsNodesButStillInserts) {
  Rig.Build("a(b)c");
  Rig.AddToSelection(Rig['c']);
  Rig.SetOption(toReadOnly, true);
  Rig.TakeLog();

  EXPECT_EQ(Rig.Structure.AddChild(Rig['a'], nullptr), nullptr);
  Rig.Structure.DeleteNode(Rig['b'], true);
  Rig.Structure.DeleteChildren(Rig['a'], true);
  Rig.Structure.DeleteSelectedNodes();
  Rig.Structure.DeleteNodes(std::vector{Rig['a']});
  Rig.SetChildCount(Rig['a'], 4);
  Rig.Structure.SetRootNodeCount(1);
  Rig.Clear();
  EXPECT_EQ(Rig.Outline(), "a(b)c");
  EXPECT_EQ(Rig.Selection(), "c");
  EXPECT_EQ(Rig.TakeLog(), "usBegin usEnd");

  Rig.Structure.InsertNode(Rig.GetRootNode(), amAddChildLast, nullptr);
  EXPECT_EQ(Rig.Outline(), "a(b)c?");
  EXPECT_TRUE(Rig.HasOption(toReadOnly));
}

TEST_F(ModelStructure, DeletingTheFocusedOrSelectedNodesLetsGoOfThem) {
  Rig.SelectionOptions = Rig.SelectionOptions + toMultiSelect;
  Rig.Build("a(bc)de");
  Rig.Focus.SetNode(Rig['c']);
  Rig.AddToSelection(Rig['d']);
  Rig.TakeLog();
  Rig.Structure.DeleteNode(Rig['a'], true);
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:- focus:- crChildDeleted:a");

  // The owner hears of the selection while the node is still there.
  Rig.Structure.DeleteNode(Rig['d'], true);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:- change:d");
  EXPECT_EQ(Rig.Selection(), "");

  // A part that holds on to the focus cannot keep a node from going.
  Rig.Focus.SetNode(Rig['e']);
  Rig.AddPart(Part);
  Part.RefuseFocusLeaving = true;
  Rig.TakeLog();
  Rig.Structure.DeleteNode(Rig['e'], true);
  EXPECT_EQ(Rig.GetFocusedNode(), nullptr);
  EXPECT_EQ(Rig.TakeLog(), "crChildDeleted:- focus:-");
  EXPECT_EQ(Rig.Outline(), "");
}

TEST_F(ModelStructure, DeletesTheSelectionOnceEvenWhereItOverlaps) {
  Rig.SelectionOptions = Rig.SelectionOptions + toMultiSelect;
  Rig.Build("a(bc)d(e)f");
  Rig.AddToSelection(std::vector{Rig['a'], Rig['b'], Rig['e'], Rig['f']}, false);
  Rig.TakeLog();
  Rig.Structure.DeleteSelectedNodes();
  EXPECT_EQ(Rig.Outline(), "d");
  EXPECT_EQ(Rig.Selection(), "");
  EXPECT_EQ(Rig.TakeLog(), "usBegin crAccumulated:- usEnd");
}

// Nodes go children first, each list from its end; what a raising handler did not reach stays, and adds up.
TEST_F(ModelStructure, AHandlerThatRaisesWhileChildrenGoLeavesTheRestWhole) {
  Rig.Build("a(b(x)c(y)d)e");
  Rig.AddPart(Part);
  Part.RaiseAtDeletion = 4;
  EXPECT_THROW(Rig.Structure.DeleteNode(Rig['a'], true), Exception);
  EXPECT_EQ(Rig.Outline(), "a(b(x))e");
  EXPECT_EQ(Rig.Notifier.GetUpdateCount(), 0U);
  EXPECT_FALSE(Rig['a']->States.HasAny({vsClearing, vsDeleting}));
  EXPECT_FALSE(Rig['b']->States.HasAny({vsClearing, vsDeleting}));
}

// --- TChangeNotifier -------------------------------------------------------------------------------------------------

using ModelNotifier = TRigTest;

TEST_F(ModelNotifier, BracketsNestAndTheOutermostEndFiresWhatWaitedOnce) {
  Rig.Build("ab");
  Rig.TakeLog();
  Rig.BeginUpdate();
  Rig.BeginUpdate();
  Rig.AddToSelection(Rig['a']);
  Rig.AddToSelection(Rig['b']);
  Rig.Structure.AddChild(Rig['b'], nullptr);
  Rig.Structure.AddChild(Rig['a'], nullptr);
  Rig.EndUpdate();
  EXPECT_EQ(Rig.TakeLog(), "usBegin usUpdate usUpdate");
  EXPECT_TRUE(Rig.HasState(tsUpdating));

  Rig.EndUpdate();
  EXPECT_EQ(Rig.TakeLog(), "crAccumulated:a change:b usEnd");
  EXPECT_FALSE(Rig.GetTreeStates().HasAny({tsUpdating, tsChangePending, tsStructureChangePending}));

  // One end too many is heard, and counts nothing below zero.
  Rig.EndUpdate();
  EXPECT_EQ(Rig.TakeLog(), "usEnd");
  Rig.BeginUpdate();
  EXPECT_EQ(Rig.TakeLog(), "usBegin");
  Rig.EndUpdate();
}

TEST_F(ModelNotifier, AChangeAloneInABracketKeepsItsReason) {
  const struct {
    const char* Name;
    std::function<void(TModelRig&)> Change;
    const char* Heard;
  } cases[] = {
      {"nothing", [](TModelRig&) {}, "usBegin usEnd"},
      {"a child", [](TModelRig& rig) { rig.Structure.AddChild(rig['a'], nullptr); }, "usBegin crChildAdded:a usEnd"},
      {"an insertion", [](TModelRig& rig) { rig.Structure.InsertNode(rig['a'], amInsertAfter, nullptr); },
       "usBegin crNodeAdded:? usEnd"},
      {"children", [](TModelRig& rig) { rig.SetChildCount(rig['a'], 3); }, "usBegin crChildAdded:a usEnd"},
      {"two",
       [](TModelRig& rig) {
         rig.Structure.AddChild(rig['a'], nullptr);
         rig.Structure.AddChild(rig.GetRootNode(), nullptr);
       },
       "usBegin crAccumulated:- usEnd"},
      {"a selection", [](TModelRig& rig) { rig.AddToSelection(rig['a']); }, "usBegin change:a usEnd"},
  };
  for (const auto& c : cases) {
    Rig.Build("a(b)");
    Rig.TakeLog();
    Rig.BeginUpdate();
    c.Change(Rig);
    Rig.EndUpdate();
    EXPECT_EQ(Rig.TakeLog(), c.Heard) << c.Name;
  }
}

// Without a window there is no timer to wait for.
TEST_F(ModelNotifier, AChangeDelayWithoutAWindowDelaysNothing) {
  Rig.Build("a");
  Rig.Notifier.SetChangeDelay(500);
  Rig.TakeLog();
  Rig.AddToSelection(Rig['a']);
  Rig.Structure.AddChild(Rig['a'], nullptr);
  EXPECT_EQ(Rig.TakeLog(), "change:a crChildAdded:a");
  EXPECT_FALSE(Rig.GetTreeStates().HasAny({tsChangePending, tsStructureChangePending}));
}

TEST_F(ModelNotifier, AHandlerThatRaisesInsideAnUpdateLeavesNoBracketOpen) {
  Rig.Build("a(b)c");
  Rig.AddPart(Part);

  // Clear brackets its work, and holds the events of each deleted level.
  Part.RaiseAtDeletion = 1;
  EXPECT_THROW(Rig.Clear(), Exception);
  EXPECT_EQ(Rig.Notifier.GetUpdateCount(), 0U);
  EXPECT_FALSE(Rig.HasState(tsUpdating));
  EXPECT_EQ(Rig.Outline(), "a(b)c");

  // The owner's comparison raises as the end of a bracket sorts what was added.
  Rig.AutoOptions = Rig.AutoOptions + toAutoSort;
  Rig.OnCompare = [](TTreeNode*, TTreeNode*, TColumnIndex) -> int { Fail(); };
  Rig.BeginUpdate();
  Rig.Structure.AddChild(Rig.GetRootNode(), nullptr);
  EXPECT_THROW(Rig.EndUpdate(), Exception);
  EXPECT_EQ(Rig.Notifier.GetUpdateCount(), 0U);
  EXPECT_FALSE(Rig.HasState(tsUpdating));

  Rig.OnCompare = nullptr;
  Rig.TakeLog();
  Rig.BeginUpdate();
  Rig.EndUpdate();
  EXPECT_EQ(Rig.TakeLog(), "usBegin usEnd");
}

}  // namespace
}  // namespace tamsenvue

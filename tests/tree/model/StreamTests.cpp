#include <random>

#include "framework/streaming/Stream.h"
#include "tests/tree/model/ModelTest.h"
#include "tests/tree/model/StreamBytes.h"
#include "tree/model/StreamFormat.h"

namespace tamsenvue {
namespace {

class TreeStreams : public TModelTest {
 protected:
  TBytes Saved(TTreeNode* node = nullptr) {
    TMemoryStream stream;
    Tree.SaveToStream(stream, node);
    return stream.GetBytes();
  }

  void Load(const TBytes& bytes) {
    TCustomMemoryStream stream(bytes);
    Tree.LoadFromStream(stream);
  }
};

TEST_F(TreeStreams, WritesExactlyTheseBytes) {
  EXPECT_EQ(Saved(), Magic(2) + Number(0));

  Tree.Build("a(b)c");
  Tree.SetNodeHeight(Tree['c'], 300);
  Tree.SetCheckType(Tree['c'], ctRadioButton);
  Tree.SetCheckState(Tree['c'], csCheckedNormal);
  Tree['c']->States += {vsCutOrCopy, vsHeightMeasured};
  const TBytes a = Chunk(1, Base(1, kExpandedNode, Leaf('b')) + Chunk(4, {'a'}));
  EXPECT_EQ(Saved(), Magic(2) + Number(2) + a + Chunk(1, Base(0, kPlainNode, {}, 300, {2, 3}) + Chunk(4, {'c'})));

  Tree.OnSaveNode = nullptr;
  const TBytes b{1, 0, 0, 0,  25, 0, 0, 0,    2, 0,  0, 0, 17, 0, 0, 0, 0,
                 0, 0, 0, 18, 0,  0, 0, 0x81, 0, 50, 0, 0, 0,  0, 0, 0};
  EXPECT_EQ(Saved(Tree['b']), Magic(2) + Number(1) + b);
}

TEST_F(TreeStreams, WritingIntoALongerStreamLeavesItsRest) {
  Tree.Build("a");
  Tree.OnSaveNode = nullptr;
  const TBytes saved = Saved();
  for (const std::size_t rest : {3, 20}) {
    TMemoryStream stream(TBytes(saved.size() + rest, 0xEE));
    Tree.SaveToStream(stream);
    EXPECT_EQ(stream.GetBytes(), saved + TBytes(rest, 0xEE));
  }
}

TEST_F(TreeStreams, AFileBringsBackStatesHeightsAndTheSelection) {
  Tree.GetOptions().Set(toMultiSelect);
  Tree.Build("a(bc(d))e(f)");
  Tree.SetVisible(Tree['b'], false);
  Tree.SetExpanded(Tree['e'], false);
  Tree.SetNodeHeight(Tree['f'], 40);
  Tree.SetSelected(Tree['d'], true);
  const TBytes saved = Saved();
  const TTempFolder folder;
  Tree.SaveToFile(folder.File(L"tree"));

  Tree.Build("x");
  Tree.LoadFromFile(folder.File(L"tree"));
  EXPECT_EQ(Saved(), saved);
  EXPECT_EQ(Tree.GetSelectedCount(), 1);
  EXPECT_EQ(Tree.GetContentHeight(), 4 * 18);

  Tree.GetOptions().Set(toMultiSelect, false);
  Load(saved);
  EXPECT_EQ(Tree.Selection(), "");
}

TEST_F(TreeStreams, AddsBelowATargetAndStopsAfterTheCountedNodes) {
  Tree.Build("a");
  Tree.OnNodeCopied = Logger("copied:");
  TMemoryStream stream(Magic(2) + Number(1) + Leaf('x') + Leaf('y'));
  Tree.AddFromStream(stream, Tree['a']);
  stream.SetPosition(0);
  Tree.AddFromStream(stream, nullptr);
  EXPECT_EQ(Tree.Outline(), "a(x)x");
  EXPECT_EQ(TakeLog(), "copied:a copied:-");
  EXPECT_THROW(Tree.AddFromStream(*std::make_unique<TMemoryStream>(), nullptr), EReadError);
}

TEST_F(TreeStreams, LoadsVersion1) {
  Tree.GetOptions().Set(toMultiSelect);
  const auto node = [](std::uint8_t letter, std::uint8_t states, int count, const TBytes& children) {
    return Chunk(1, Chunk(2, Number(count) + Number(20) + TBytes{states, 50, 0, 0} + children) + Chunk(4, {letter}));
  };
  for (const std::uint8_t version : {0, 1}) {
    Load(Magic(version) + node('a', 0x61, 1, node('b', 0x81, 0, {})) + node('c', 0x01, 0, {}));
    EXPECT_EQ(Tree.Outline(), "a(b)c");
    EXPECT_EQ(Tree.Selection(), "b");
    EXPECT_EQ(Tree.GetContentHeight(), 60);
  }
}

TEST_F(TreeStreams, PassesOverWhatItCannotUse) {
  const TBytes emptyUserChunk = Number(4) + Number(-5);
  Load(OneNode(Chunk(99, {1, 2, 3}) + Base(0, 0xFFFF, {}, 18, {6, 5}) + emptyUserChunk + Chunk(4, {'a', 'z', 'z'})));
  EXPECT_EQ(Tree.Outline(), "a");
  EXPECT_EQ(Tree['a']->CheckState, csUncheckedNormal);
  EXPECT_EQ(Tree['a']->CheckType, ctNone);
  EXPECT_FALSE(Tree['a']->States.HasAny({vsDeleting, vsToggling, vsClearing, vsInitialUserData}));
}

TEST_F(TreeStreams, AnUninitialisedNodeTravelsWithoutChildren) {
  Tree.GetOptions().Set(toInitOnSave, false);
  Tree.SetChildCount(Tree.AddChild(nullptr), 3);
  Load(Saved());
  EXPECT_EQ(Tree.Outline(), "?");
  Load(OneNode(Base(3, 0x00C0)));
  EXPECT_TRUE(Tree.GetFirstNoInit()->HasPendingChildren());
}

TEST_F(TreeStreams, DamageGivesItsErrorCode) {
  const struct {
    const char* Damage;
    TBytes Bytes;
    int Code;
  } cases[] = {
      {"short magic", {0x45, 0x20}, 2004},
      {"wrong magic", TBytes(16, 'x'), 2002},
      {"future version", Magic(3) + Number(0), 2003},
      {"fewer nodes than counted", Magic(2) + Number(2) + Leaf('a'), 2004},
      {"no node chunk", Magic(2) + Number(1) + Base(0, kPlainNode), 2005},
      {"half a header", Magic(2) + Number(1) + Number(1), 2005},
      {"a child that is no node", OneNode(Base(1, kExpandedNode, Chunk(7, {}))), 2005},
      {"a node beyond the stream", Magic(2) + Number(1) + Number(1) + Number(100), 2006},
      {"a size that leads back", OneNode(Number(99) + Number(-8)), 2006},
      {"a chunk beyond its node", OneNode(Number(4) + Number(1)) + Number(0), 2006},
      {"a short body", OneNode(Chunk(2, Number(0))), 2006},
      {"a negative count", OneNode(Base(-1, kPlainNode)), 2006},
      {"a huge count", OneNode(Base(INT32_MAX, kExpandedNode, Leaf('a'))), 2006},
      {"uncounted children", OneNode(Base(1, kExpandedNode, Leaf('a') + Leaf('b'))), 2006},
      {"two base chunks", OneNode(Base(1, kExpandedNode, Leaf('a')) + Base(0, kPlainNode)), 2006},
      {"too deep", Chain(kMaxStreamLevel + 1), 2006},
      {"just deep enough", Chain(kMaxStreamLevel), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TreeErrorOf([&] { Load(c.Bytes); }), c.Code) << c.Damage;
    EXPECT_TRUE(IsConsistent(Tree)) << c.Damage;
  }
  EXPECT_THROW(Load(OneNode(Base(0, kPlainNode, {}, 65536))), ERangeError);
}

// The owner gives each node its data before the stream fills it, and gets it back when the node goes, also for a node
// that was never initialised and for what a damaged stream left.
TEST_F(TreeStreams, HandsEachArrivingNodeToItsOwnerFirst) {
  std::string seen;
  Tree.OnLoadingNode = [&](TBaseTree*, TTreeNode* node) {
    seen += node->Has(vsInitialized) ? '!' : '.';
    Tree.SetLetter(node, 'n');
  };
  int freed = 0;
  Tree.OnFreeNode = [&](TBaseTree*, TTreeNode*) { ++freed; };

  Load(OneNode(Base(2, kExpandedNode, Chunk(1, Base(0, 0x0080)) + Leaf('b'))));
  EXPECT_EQ(Tree.Outline(), "n(nb)");
  EXPECT_EQ(seen, "...");
  EXPECT_EQ(TreeErrorOf([&] { Load(OneNode(Base(0, 0x0080) + Chunk(4, {'c'}) + Number(4) + Number(9))); }), 2006);
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(Tree.Outline(), "c");
  Tree.Clear();
  EXPECT_EQ(freed, 4);
}

TEST_F(TreeStreams, ATreeTooDeepToBeReadIsNotWritten) {
  TTreeNode* bottom = Tree.AddChild(nullptr);
  TTreeNode* chain = bottom;
  for (int level = 1; level <= kMaxStreamLevel + 1; ++level) {
    TTreeNode* above = Tree.AddChild(nullptr);
    Tree.MoveTo(chain, above, amAddChildLast, false);
    chain = above;
  }
  EXPECT_EQ(TreeErrorOf([&] { Saved(); }), 2006);
  Tree.DeleteNode(bottom);
  EXPECT_EQ(TreeErrorOf([&] { Load(Saved()); }), 0);
  EXPECT_EQ(Tree.GetRootNode()->TotalCount, kMaxStreamLevel + 2U);
}

TEST_F(TreeStreams, NoDamageLeavesTheTreeInconsistent) {
  Tree.GetOptions().Set(toMultiSelect);
  Tree.Build("a(bc(de))f(g)");
  Tree.SelectAll(false);
  const TBytes sound = Saved();
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    TBytes damaged = sound;
    damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    ErrorOf([&] { Load(damaged); });
    ASSERT_TRUE(IsConsistent(Tree)) << "round " << round;
  }
}

}  // namespace
}  // namespace tamsenvue

#include "tree/TreeParts.h"

#include <gtest/gtest.h>

#include "tree/StringTree.h"

namespace tamsenvue {
namespace {

// Claims the editor's states, and so may change no others.
class TPlantedOwner final : public TTreeViewPart {
 public:
  explicit TPlantedOwner(TBaseTree& tree) : TTreeViewPart(tree, TTreeEditor::kOwnStates) {}

  using TTreePart::ChangeStates;
  using TTreePart::EnterState;
  using TTreePart::Owned;
  using TTreePart::StateScope;
};

TEST(TreeStates, EachHasOneOwnerAndTheCheckFindsASecondOrAMissingOne) {
  EXPECT_TRUE(AreDisjoint(TTreeParts::kStateOwners));
  EXPECT_EQ(UnionOf(TTreeParts::kStateOwners), TTreeStates::All());

  auto owners = TTreeParts::kStateOwners;
  owners.back() += {tsEditing};
  EXPECT_FALSE(AreDisjoint(owners));
  owners = TTreeParts::kStateOwners;
  owners.front() -= {tsNeedScale};
  EXPECT_NE(UnionOf(owners), TTreeStates::All());
}

TEST(TreeStates, APartThatChangesAnotherOwnersStateFailsInTheCheckedBuild) {
#ifndef TAMSENVUE_CHECKED
  GTEST_SKIP() << "Only the checked build holds a part to its states";
#endif
  const auto tree = MakeOwned<TStringTree>(nullptr);
  const TPlantedOwner part(*tree);
  part.EnterState(tsEditPending);
  {
    const auto editing = part.StateScope(tsEditing);
    EXPECT_TRUE(tree->GetTreeStates().HasAll({tsEditing, tsEditPending}));
  }

  TTreeStateChange change;
  EXPECT_THROW(part.EnterState(tsHint), EAssertionFailed);
  EXPECT_THROW(part.ChangeStates({tsEditing}, {tsLeftButtonDown}), EAssertionFailed);
  EXPECT_THROW(const auto painting = part.StateScope(tsPainting), EAssertionFailed);
  EXPECT_THROW(change.Leave += part.Owned({tsEditPending, tsOLEDragPending}), EAssertionFailed);
  EXPECT_EQ(tree->GetTreeStates(), TTreeStates{tsEditPending});
}

}  // namespace
}  // namespace tamsenvue

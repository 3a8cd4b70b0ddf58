// What check states add up to, without a tree.
#include <gtest/gtest.h>

#include <array>

#include "tree/model/CheckRules.h"

namespace tamsenvue {
namespace {

TEST(CheckRulesTest, AClickTogglesABoxAndSetsARadioButton) {
  struct TCase {
    TCheckType Type;
    TCheckState Before;
    TCheckState After;
  };
  const TCase cases[] = {
      {ctCheckBox, csCheckedNormal, csUncheckedNormal},     {ctCheckBox, csUncheckedNormal, csCheckedNormal},
      {ctTriStateCheckBox, csMixedNormal, csCheckedNormal}, {ctTriStateCheckBox, csCheckedNormal, csUncheckedNormal},
      {ctRadioButton, csUncheckedNormal, csCheckedNormal},  {ctRadioButton, csCheckedNormal, csCheckedNormal},
      {ctButton, csCheckedNormal, csUncheckedNormal},       {ctNone, csUncheckedNormal, csMixedNormal},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(NextCheckState(c.Type, c.Before), c.After)
        << static_cast<int>(c.Type) << " " << static_cast<int>(c.Before);
  }
}

// Three siblings under one parent: two boxes and a radio button, which counts for nothing.
struct TSiblingsFixture : testing::Test {
  TTreeNode Parent;
  std::array<TTreeNode, 3> Children;

  TSiblingsFixture() {
    Parent.FirstChild = &Children[0];
    for (std::size_t i = 0; i < Children.size(); ++i) {
      Children[i].Parent = &Parent;
      Children[i].NextSibling = i + 1 < Children.size() ? &Children[i + 1] : nullptr;
    }
    Children[0].CheckType = ctCheckBox;
    Children[1].CheckType = ctTriStateCheckBox;
    Children[2].CheckType = ctRadioButton;
    Children[2].CheckState = csCheckedNormal;
  }
};

TEST_F(TSiblingsFixture, SiblingsAddUpToCheckedOnlyWhenEveryBoxIs) {
  EXPECT_EQ(StateOfSiblings(&Children[0], csUncheckedNormal), csUncheckedNormal);
  EXPECT_EQ(StateOfSiblings(&Children[0], csCheckedNormal), csMixedNormal);
  Children[1].CheckState = csCheckedPressed;
  EXPECT_EQ(StateOfSiblings(&Children[0], csCheckedNormal), csCheckedNormal);
  // The new state stands in for the node's own, and a mixed box marks the parent too.
  Children[0].CheckState = csCheckedNormal;
  EXPECT_EQ(StateOfSiblings(&Children[1], csUncheckedNormal), csMixedNormal);
  EXPECT_EQ(StateOfSiblings(&Children[0], csMixedNormal), csMixedNormal);
}

TEST(CheckRulesTest, ChildrenThatDisagreeAddUpToMixed) {
  struct TCase {
    TSet<TCheckState> Taken;
    TCheckState Given;
    TCheckState Result;
  };
  const TCase cases[] = {
      {{}, csUncheckedNormal, csUncheckedNormal},
      {{csCheckedNormal}, csUncheckedNormal, csCheckedNormal},
      {{csUncheckedNormal}, csCheckedNormal, csCheckedNormal},
      {{csCheckedNormal, csUncheckedNormal}, csCheckedNormal, csMixedNormal},
      {{csMixedNormal}, csUncheckedNormal, csMixedNormal},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(StateOfChildren(c.Taken, c.Given), c.Result) << c.Taken.ToBits();
  }
}

}  // namespace
}  // namespace tamsenvue

#include "tests/tree/paint/PaintFixture.h"

namespace tamsenvue {
namespace {

class TreeImages : public TPaintFixture {
 protected:
  // Images of 2 x 2 pixels, each of one colour.
  TImageList* MakeList(const std::vector<TColor>& colors) {
    auto* list = Create<TImageList>(Form.get());
    list->SetWidth(2);
    list->SetHeight(2);
    for (const TColor color : colors) {
      list->AddMasked(*FilledBitmap(2, 2, color), clFuchsia);
    }
    return list;
  }

  std::string MiddleLine() { return Pixels({0, 9, 18, 10}).front(); }
};

TEST_F(TreeImages, ChoosesTheCheckImageByTypeAndState) {
  std::vector<TColor> numbered;
  numbered.reserve(kCheckImageCount);
  for (int index = 0; index < kCheckImageCount; ++index) {
    numbered.push_back(RGBToColor(index, 0, 0));
  }
  Enable(toCheckSupport);
  Tree->SetCustomCheckImages(MakeList(numbered));
  Tree->SetCheckImageKind(ckCustom);
  Tree->SetRootNodeCount(1);
  TTreeNode* node = Row(0);
  const auto shown = [&] { return static_cast<int>(PixelAt(*Paint({0, 0, 8, 18}), 4, 9)); };

  const std::tuple<TCheckType, TCheckState, int, int> cases[] = {
      {ctCheckBox, csUncheckedNormal, 9, 12},      {ctCheckBox, csCheckedPressed, 15, 16},
      {ctTriStateCheckBox, csMixedNormal, 17, 20}, {ctRadioButton, csUncheckedPressed, 3, 4},
      {ctRadioButton, csCheckedNormal, 5, 8},      {ctRadioButton, csMixedPressed, 19, 20},
      {ctButton, csCheckedNormal, 21, 24},         {ctButton, csUncheckedPressed, 23, 24}};
  for (const auto& [type, state, enabled, disabled] : cases) {
    node->CheckType = type;
    node->CheckState = state;
    for (const bool isDisabled : {false, true}) {
      Tree->SetDisabled(node, isDisabled);
      EXPECT_EQ(shown(), isDisabled ? disabled : enabled) << EnumName(type) << ' ' << EnumName(state);
    }
  }
}

TEST_F(TreeImages, EveryKindHasACompleteListThatShowsTheCheck) {
  Enable(toCheckSupport);
  Tree->SetRootNodeCount(1);
  Tree->SetCheckType(Row(0), ctCheckBox);
  const auto showsCheck = [&] {
    Tree->SetCheckState(Row(0), csUncheckedNormal);
    const TBytes unchecked = Paint({0, 0, 24, 18})->GetDIB();
    Tree->SetCheckState(Row(0), csCheckedNormal);
    return Paint({0, 0, 24, 18})->GetDIB() != unchecked && Pixels({0, 2, 24, 3}).front().find(' ') == std::string::npos;
  };
  for (const auto kind : {ckLightCheck, ckDarkCheck, ckLightTick, ckDarkTick, ckFlat, ckXP, ckSystem, ckSystemFlat}) {
    Tree->SetCheckImageKind(kind);
    EXPECT_EQ(Tree->GetCheckImages()->GetCount(), kCheckImageCount) << EnumName(kind);
    EXPECT_TRUE(showsCheck()) << EnumName(kind);
  }
  Enable(toThemeAware);
  EXPECT_TRUE(showsCheck());
  Tree->SetCheckImageKind(ckCustom);
  EXPECT_FALSE(showsCheck());

  // The frame of the light boxes is drawn in the colour that stands for the system's shadow.
  Tree->GetOptions().Set(toThemeAware, false);
  Tree->SetCheckImageKind(ckLightCheck);
  EXPECT_EQ(PixelAt(*Paint({0, 0, 24, 18}), 5, 9), ColorToRGB(clBtnShadow));
}

TEST_F(TreeImages, LinesImagesUpFromTheLeadingEdge) {
  Enable(toCheckSupport);
  Tree->SetCustomCheckImages(MakeList(std::vector(kCheckImageCount, clBlack)));
  Tree->SetCheckImageKind(ckCustom);
  Tree->SetStateImages(MakeList({clRed}));
  Tree->SetImages(MakeList({clLime, clYellow}));
  Tree->OnGetImageIndex = [](TBaseTree*, TTreeNode*, TTreeImageKind kind, TColumnIndex, bool&, int& index) {
    index = kind == ikOverlay ? kNoImage : kind == ikSelected ? 1 : 0;
  };
  AddColumns({18});
  Tree->SetRootNodeCount(1);
  EXPECT_EQ(MiddleLine(), "....RR..GG........");
  Tree->SetCheckType(Row(0), ctCheckBox);
  EXPECT_EQ(MiddleLine(), "....##..RR..GG....");
  Columns()[0].SetBiDiMode(bdRightToLeft);
  Enable(toAlwaysHideSelection);
  Tree->SetSelected(Row(0), true);
  EXPECT_EQ(MiddleLine(), "....YY..RR..##....");
}

TEST_F(TreeImages, DrawsOverlaysGhostsAndImagesOfOtherLists) {
  std::vector colors(16, clLime);
  colors[1] = clRed;
  colors[15] = clYellow;
  Tree->SetImages(MakeList(colors));
  Tree->GetImages()->Overlay(1, 0);
  Tree->SetRootNodeCount(1);
  int overlay = 0;
  bool ghost = false;
  TCustomImageList* other = nullptr;
  Tree->OnGetImageIndexEx = [&](TBaseTree*, TTreeNode*, TTreeImageKind kind, TColumnIndex, bool& ghosted, int& index,
                                TCustomImageList*& list) {
    index = kind == ikOverlay ? overlay : 0;
    ghosted = ghost;
    list = other;
  };
  EXPECT_EQ(MiddleLine()[4], 'R');
  overlay = 15;
  EXPECT_EQ(MiddleLine()[4], 'Y');
  overlay = kNoImage;
  other = MakeList({clBlack});
  ghost = true;
  EXPECT_EQ(MiddleLine()[4], '#');
  Enable(toUseBlendedImages, toGhostedIfUnfocused);
  const TPicturePixels ghosted = Pixels({4, 8, 6, 10});
  EXPECT_NE(ghosted, (TPicturePixels{"##", "##"}));
  EXPECT_NE(ghosted, (TPicturePixels{"..", ".."}));
}

TEST_F(TreeImages, FollowsItsListsAndForgetsFreedOnes) {
  auto list = MakeOwned<TImageList>(nullptr);
  Tree->SetImages(list.get());
  Tree->SetStateImages(list.get());
  Tree->SetCustomCheckImages(list.get());
  Tree->SetCheckImageKind(ckCustom);
  Tree->SetImages(nullptr);
  TakeUpdateRect();
  list->AddMasked(*FilledBitmap(16, 16, clRed), clFuchsia);
  EXPECT_EQ(TakeUpdateRect(), Tree->GetClientRect());

  list.reset();
  EXPECT_EQ(Tree->GetStateImages(), nullptr);
  EXPECT_EQ(Tree->GetCustomCheckImages(), nullptr);
  EXPECT_EQ(Tree->GetCheckImageKind(), ckLightCheck);
}

}  // namespace
}  // namespace tamsenvue

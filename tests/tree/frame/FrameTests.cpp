#include "framework/controls/Actions.h"
#include "framework/controls/Menus.h"
#include "framework/streaming/FormText.h"
#include "tests/tree/model/ModelTest.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

using TreeFrame = TModelTest;

TOwned<TStringTree> TreeFromText(std::string_view properties) {
  auto tree = MakeOwned<TStringTree>(nullptr);
  ReadFormText("TStringTree {\n" + std::string(properties) + "\n}", *tree);
  return tree;
}

TEST(TreeForm, DefaultsAreNotWritten) {
  const TBytes bytes = StreamedBytes(*MakeOwned<TStringTree>(nullptr));
  const std::string text(bytes.begin(), bytes.end());
  for (const char* name : {"Colors.", "TreeOptions.", "ScrollBarOptions.", "Delay", "Duration", "NodeDataSize",
                           "NodeCount", "NodeHeight", "BorderStyle", "Alignment", "TabStop", "ParentColor", "Indent"}) {
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  }
}

TEST(TreeForm, SettingsColumnsAndTheNodeCountSurviveAStreamAndAssign) {
  const auto source = MakeOwned<TStringTree>(nullptr);
  source->SetRootNodeCount(4);
  source->SetNodeDataSize(12);
  source->SetDefaultNodeHeight(24);
  source->SetBorderStyle(bsNone);
  source->SetColor(clYellow);
  source->GetColors().SetHotColor(clRed);
  source->GetHeader().GetColumns().Add()->SetWidth(77);
  source->GetOptions().Set(toReadOnly);

  const auto streamed = MakeOwned<TStringTree>(nullptr);
  const TBytes bytes = CopyThroughStream(*source, *streamed);
  const auto assigned = MakeOwned<TStringTree>(nullptr);
  assigned->Assign(source.get());
  for (TStringTree* copy : {streamed.get(), assigned.get()}) {
    EXPECT_EQ(StreamedBytes(*copy), bytes);
    EXPECT_EQ(copy->GetContentHeight(), 4 * 24);
    EXPECT_EQ(copy->GetColors().GetHotColor(), clRed);
    EXPECT_EQ(copy->GetHeader().GetColumns()[0].GetWidth(), 77);
    EXPECT_TRUE(copy->HasOption(toReadOnly));
  }
  EXPECT_THROW(assigned->Assign(source.get()), EConvertError);
  EXPECT_THROW(source->GetColors().GetColor(15), ERangeError);
}

TEST(TreeForm, AnimationStaysOffThroughAStream) {
  const auto source = MakeOwned<TStringTree>(nullptr);
  source->SetAnimationDuration(300);
  source->GetOptions().Set(toAnimatedToggle, false);
  const auto copy = MakeOwned<TStringTree>(nullptr);
  CopyThroughStream(*source, *copy);
  EXPECT_FALSE(copy->HasOption(toAnimatedToggle));
}

TEST(TreeForm, TheOldOptionSetReplacesAllFive) {
  const auto tree = TreeFromText("Options = [voShowRoot, voMultiSelect, voReadOnly, voUnknown]");
  const TCustomTreeOptions& options = tree->GetOptions();
  EXPECT_EQ(options.GetPaintOptions(), TTreePaintOptions{toShowRoot});
  EXPECT_EQ(options.GetSelectionOptions(), TTreeSelectionOptions{toMultiSelect});
  EXPECT_TRUE(options.GetAutoOptions().IsEmpty() && options.GetMiscOptions().IsEmpty());
  EXPECT_TRUE(TreeFromText("Options = 5")->HasOption(toShowButtons));
}

TEST_F(TreeFrame, TheWindowFollowsTheSettings) {
  Show();
  const auto hasEdge = [&] { return (::GetWindowLongW(Tree.GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0; };
  const auto hasBorder = [&] { return (::GetWindowLongW(Tree.GetHandle(), GWL_STYLE) & WS_BORDER) != 0; };
  EXPECT_TRUE(hasEdge() && !hasBorder());
  Tree.SetCtl3D(false);
  EXPECT_TRUE(!hasEdge() && hasBorder());
  Tree.SetBorderStyle(bsNone);
  EXPECT_TRUE(!hasEdge() && !hasBorder());

  EXPECT_NE(Tree.GetClassStyle() & CS_HREDRAW, 0U);
  Tree.GetOptions().Set(toFullRepaintOnResize, false);
  EXPECT_EQ(Tree.GetClassStyle() & CS_HREDRAW, 0U);

  EXPECT_TRUE(Tree.HasState(tsUseThemes));
  Tree.GetOptions().Set(toThemeAware, false);
  Tree.Perform(WM_THEMECHANGED);
  EXPECT_FALSE(Tree.HasState(tsUseThemes));
  EXPECT_EQ(Tree.Perform(CM_DENYSUBCLASSING), 1);
}

TEST_F(TreeFrame, TheHeaderCountsAsBorderAndFollowsTheFont) {
  Show();
  TTreeHeader& header = Tree.GetHeader();
  header.SetOptions({hoVisible});
  EXPECT_EQ(Tree.Perform(WM_NCHITTEST, 0, Tree.ClientToScreen({20, -5}).ToLParam()), HTBORDER);
  EXPECT_EQ(Tree.Perform(WM_NCHITTEST, 0, Tree.ClientToScreen({20, 5}).ToLParam()), HTCLIENT);

  header.SetParentFont(true);
  Tree.GetFont().SetColor(clRed);
  EXPECT_EQ(header.GetFont().GetColor(), clRed);
}

TEST_F(TreeFrame, ForgetsComponentsThatAreFreed) {
  auto images = MakeOwned<TImageList>(nullptr);
  auto menu = MakeOwned<TPopupMenu>(nullptr);
  Tree.SetImages(images.get());
  Tree.GetHeader().SetImages(images.get());
  Tree.GetHeader().SetPopupMenu(menu.get());
  images.reset();
  menu.reset();
  EXPECT_EQ(Tree.GetImages(), nullptr);
  EXPECT_EQ(Tree.GetHeader().GetImages(), nullptr);
  EXPECT_EQ(Tree.GetHeader().GetPopupMenu(), nullptr);
}

TEST_F(TreeFrame, ScalesItsRowsOnlyWhenAskedTo) {
  Tree.ChangeScale(2, 1);
  EXPECT_EQ(Tree.GetDefaultNodeHeight(), 18);
  Tree.GetOptions().Set(toAutoChangeScale);
  Tree.ChangeScale(3, 2);
  EXPECT_EQ(Tree.GetDefaultNodeHeight(), 27);
}

// A height that the stream gives is to be scaled while the tree is loaded, and only then.
TEST(TreeForm, AStreamedHeightAwaitsScalingUntilTheTreeIsLoaded) {
  const auto tree = MakeOwned<TStringTree>(nullptr);
  int scalesAwaited = 0;
  tree->OnStateChange = [&](TBaseTree*, TTreeStates enter, TTreeStates) { scalesAwaited += enter.Has(tsNeedScale); };
  ReadFormText("TStringTree {\nDefaultNodeHeight = 24\n}", *tree);
  EXPECT_EQ(scalesAwaited, 1);
  EXPECT_FALSE(tree->HasState(tsNeedScale));
}

TEST_F(TreeFrame, WithoutExtendedFocusTheMainColumnHasIt) {
  Tree.GetHeader().GetColumns().Add();
  Tree.GetHeader().GetColumns().Add();
  Tree.GetOptions().Set(toExtendedFocus);
  Tree.SetFocusedColumn(1);
  Tree.GetOptions().Set(toExtendedFocus, false);
  EXPECT_EQ(Tree.GetFocusedColumn(), 0);
}

TEST_F(TreeFrame, TakesTheStandardEditActions) {
  Show();
  Tree.SetFocus();
  Tree.Build("ab");
  const auto selectAll = MakeOwned<TEditSelectAll>(nullptr);
  const auto remove = MakeOwned<TEditDelete>(nullptr);
  const auto copy = MakeOwned<TEditCopy>(nullptr);
  const auto isEnabled = [&](TCustomAction& action) { return Tree.UpdateAction(action) && action.GetEnabled(); };
  EXPECT_FALSE(isEnabled(*selectAll) || isEnabled(*remove));

  Tree.GetOptions().Set(toMultiSelect);
  EXPECT_TRUE(isEnabled(*selectAll) && Tree.ExecuteAction(*selectAll));
  EXPECT_TRUE(isEnabled(*remove));
  EXPECT_FALSE(isEnabled(*copy)) << "there is no clipboard format";

  Tree.GetOptions().Set(toReadOnly);
  EXPECT_FALSE(Tree.ExecuteAction(*remove));
  Tree.GetOptions().Set(toReadOnly, false);
  EXPECT_TRUE(Tree.ExecuteAction(*remove));
  EXPECT_EQ(Tree.Outline(), "");
}

TEST_F(TreeFrame, CannotTakeTheFocusOnAHiddenForm) {
  Show();
  EXPECT_TRUE(Tree.CanFocus());
  Form->Hide();
  EXPECT_FALSE(Tree.CanFocus());
}

}  // namespace
}  // namespace tamsenvue

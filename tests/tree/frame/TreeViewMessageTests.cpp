#include <cstring>

#include "tests/tree/model/ModelTest.h"
#include "tree/StringTree.h"

namespace tamsenvue {
namespace {

using TreeViewMessages = TModelTest;

TVITEMA ItemOf(const void* node, UINT mask) {
  return {.mask = mask | TVIF_HANDLE, .hItem = static_cast<HTREEITEM>(const_cast<void*>(node))};
}

TEST_F(TreeViewMessages, NavigatesByHandles) {
  Tree.Build("a(bc)d(e)");
  Tree.SetExpanded(Tree['d'], false);
  Tree.SetFocusedNode(Tree['c']);
  const auto answers = [&](TTreeNode* from) {
    std::string letters;
    for (WPARAM code = TVGN_ROOT; code <= TVGN_LASTVISIBLE + 1; ++code) {
      letters += Tree.Letter(reinterpret_cast<TTreeNode*>(Tree.Perform(TVM_GETNEXTITEM, code, ToLParam(from))));
    }
    return letters;
  };
  EXPECT_EQ(answers(Tree['c']), "a-ba-adb-cd-");
  EXPECT_EQ(answers(Tree['a']), "ad--bab--cd-");
  EXPECT_EQ(answers(nullptr), "a----a---cd-");
}

TEST_F(TreeViewMessages, DescribesAnItem) {
  Show();
  Tree.Build("xa(bc)");
  Tree.SetFocusedNode(Tree['a']);
  Tree.SetSelected(Tree['a'], true);
  Tree.OnGetImageIndex = [](TBaseTree*, TTreeNode*, TTreeImageKind kind, TColumnIndex, bool&, int& index) {
    index = kind == ikNormal ? 7 : kind == ikState ? 2 : index;
  };
  TVITEMA item = ItemOf(Tree['a'], TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE);
  ASSERT_TRUE(Tree.Perform(TVM_GETITEMA, 0, ToLParam(&item)));
  EXPECT_EQ(item.cChildren, 2);
  EXPECT_EQ(item.iImage, 7);
  EXPECT_EQ(item.iSelectedImage, -1);
  EXPECT_EQ(item.stateMask, 0xFF2FU);
  EXPECT_EQ(item.state, 0x3023U);

  TRect bounds;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the message finds the item's handle at the start of the rectangle
  std::memcpy(&bounds.left, &item.hItem, sizeof item.hItem);
  ASSERT_TRUE(Tree.Perform(TVM_GETITEMRECT, FALSE, ToLParam(&bounds)));
  EXPECT_EQ(bounds.top, 18);
}

TEST_F(TreeViewMessages, TextIsCutBetweenCharacters) {
  Show();
  auto* tree = AddControl<TStringTree>(*Form, {0, 0, 100, 50});
  tree->SetDefaultText(L"abc\uD55C");
  TVITEMA item = ItemOf(tree->AddChild(nullptr), TVIF_TEXT);
  const std::pair<int, std::string> cases[] = {{0, "untouched"}, {1, ""}, {4, "abc"}, {5, "abc"}, {6, "abc\xC7\xD1"}};
  for (const auto& [size, expected] : cases) {
    char buffer[] = "untouched";
    item.pszText = buffer;
    item.cchTextMax = size;
    EXPECT_TRUE(tree->Perform(TVM_GETITEMA, 0, ToLParam(&item)));
    EXPECT_EQ(buffer, expected);
  }
}

TEST_F(TreeViewMessages, ForeignHandlesAndPointersAreRefused) {
  const auto other = MakeOwned<TLetterTree>(nullptr);
  other->Build("x");
  Tree.Build("abc");
  TTreeNode* deleted = Tree['b'];
  Tree.DeleteNode(deleted);
  void* wild = reinterpret_cast<void*>(0x1234);

  for (void* handle : std::initializer_list<void*>{nullptr, wild, deleted, Tree.GetRootNode(), (*other)['x'],
                                                   &Tree['a']->PrevSibling}) {
    TVITEMA item = ItemOf(handle, TVIF_CHILDREN);
    void* rectangle[4] = {handle};
    EXPECT_EQ(Tree.Perform(TVM_GETITEMA, 0, ToLParam(&item)), 0);
    EXPECT_EQ(Tree.Perform(TVM_GETITEMRECT, 0, ToLParam(rectangle)), 0);
    EXPECT_EQ(Tree.Perform(TVM_GETNEXTITEM, TVGN_NEXT, ToLParam(handle)), 0);
  }
  for (void* pointer : {wild, static_cast<void*>(const_cast<char*>("memory that can be read, but not written"))}) {
    TVITEMA item = ItemOf(Tree['a'], TVIF_TEXT);
    item.pszText = static_cast<char*>(pointer);
    item.cchTextMax = 8;
    EXPECT_EQ(Tree.Perform(TVM_GETITEMA, 0, ToLParam(&item)), 0);
    EXPECT_EQ(Tree.Perform(TVM_GETITEMA, 0, ToLParam(pointer)), 0);
    EXPECT_EQ(Tree.Perform(TVM_GETITEMRECT, 0, ToLParam(pointer)), 0);
  }
}

}  // namespace
}  // namespace tamsenvue

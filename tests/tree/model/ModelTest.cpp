#include "tests/tree/model/ModelTest.h"

#include "framework/streaming/Stream.h"
#include "tests/tree/model/Consistency.h"

namespace tamsenvue {
namespace {

std::string OutlineOf(const TLetterTree& tree, const TTreeNode* parent) {
  std::string outline;
  for (const TTreeNode* child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
    outline += tree.Letter(child);
    outline += child->ChildCount > 0 ? "(" + OutlineOf(tree, child) + ")" : "";
  }
  return outline;
}

}  // namespace

TLetterTree::TLetterTree(TComponent* owner) : TBaseTree(owner) {
  OnSaveNode = [this](TBaseTree*, TTreeNode* node, TStream& stream) { stream.WriteValue(Letter(node)); };
  OnLoadNode = [this](TBaseTree*, TTreeNode* node, TStream& stream) { SetLetter(node, stream.ReadValue<char>()); };
}

void TLetterTree::AfterConstruction() {
  inherited::AfterConstruction();
  SetNodeDataSize(sizeof(void*));
}

void TLetterTree::Build(std::string_view outline) {
  const auto update = UpdateScope(*this);
  Clear();
  TTreeNode* parent = GetRootNode();
  for (const char letter : outline) {
    if (letter == '(') {
      parent = parent->LastChild;
    } else if (letter == ')') {
      SetExpanded(parent, true);
      parent = parent->Parent;
    } else {
      SetLetter(AddChild(parent), letter);
      EnsureInitialized(parent->LastChild);
    }
  }
}

std::string TLetterTree::Outline() const {
  return OutlineOf(*this, GetRootNode());
}

TTreeNode* TLetterTree::operator[](char letter) const {
  TTreeNode* node = GetFirstNoInit();
  while (node != nullptr && Letter(node) != letter) {
    node = GetNextNoInit(node);
  }
  return node;
}

char TLetterTree::Letter(const TTreeNode* node) const {
  if (node == nullptr || node->IsRoot()) {
    return node == nullptr ? '-' : '/';
  }
  const char letter = *GetNodeData<char>(node);
  return letter != 0 ? letter : '?';
}

std::string TLetterTree::Letters(const std::vector<TTreeNode*>& nodes) const {
  std::string letters;
  for (const TTreeNode* node : nodes) {
    letters += Letter(node);
  }
  return letters;
}

testing::AssertionResult IsConsistent(const TBaseTree& tree) {
  return IsConsistentBelow(tree.GetRootNode(), tree.GetVisibleCount(), tree.GetSelectedCount());
}

int TreeErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const ETreeError& error) {
    return error.GetHelpContext();
  }
  return 0;
}

void Fail() {
  throw Exception(L"handler");
}

TModelTest::~TModelTest() {
  EXPECT_TRUE(IsConsistent(Tree));
  EXPECT_EQ(Tree.GetUpdateCount(), 0U);
  FOwnedTree.reset();
}

void TModelTest::Show() {
  Form = ShowTestForm();
  Tree.SetParent(Form.get());
}

TTreeChangeEvent TModelTest::Logger(std::string tag) {
  return [this, tag = std::move(tag)](TBaseTree*, TTreeNode* node) { Log(tag + Tree.Letter(node)); };
}

void TModelTest::LogStructureChanges() {
  Tree.OnStructureChange = [this](TBaseTree*, TTreeNode* node, TChangeReason reason) {
    Log(std::string(EnumName(reason)) + ':' + Tree.Letter(node));
  };
}

std::string TModelTest::TakeLog() {
  return std::exchange(FLog, {});
}

}  // namespace tamsenvue

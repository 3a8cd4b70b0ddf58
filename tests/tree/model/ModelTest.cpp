#include "tests/tree/model/ModelTest.h"

#include "framework/streaming/Stream.h"

namespace tamsenvue {

TLetterTree::TLetterTree(TComponent* owner) : TBaseTree(owner) {
  OnSaveNode = [this](TBaseTree*, TTreeNode* node, TStream& stream) { stream.WriteValue(Letter(node)); };
  OnLoadNode = [this](TBaseTree*, TTreeNode* node, TStream& stream) { SetLetter(node, stream.ReadValue<char>()); };
}

void TLetterTree::AfterConstruction() {
  inherited::AfterConstruction();
  SetNodeDataSize(sizeof(void*));
}

testing::AssertionResult IsConsistent(const TBaseTree& tree) {
  return IsConsistentBelow(tree.GetRootNode(), tree.GetVisibleCount(), tree.GetSelectedCount());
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

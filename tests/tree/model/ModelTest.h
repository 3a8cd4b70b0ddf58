// A tree whose nodes are named by single letters, for the tests of the model.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/Desktop.h"
#include "tests/tree/model/LetterOutline.h"
#include "tests/tree/model/ModelChecks.h"
#include "tree/BaseTree.h"

namespace tamsenvue {

// The letter is the node's data, and travels through streams. Blank nodes read as '?', null as '-', the root as '/'.
class TLetterTree : public TBaseTree {
  DECLARE_CLASS(TLetterTree, TBaseTree);

 public:
  explicit TLetterTree(TComponent* owner);

  // Replaces the nodes by those of the outline (see LetterOutline.h).
  void Build(std::string_view outline) { BuildOutline(*this, outline); }
  std::string Outline() const { return OutlineOf(*this, GetRootNode()); }
  TTreeNode* operator[](char letter) const { return FindLetter(*this, letter); }
  char Letter(const TTreeNode* node) const { return LetterOf(node, GetNodeData(node)); }
  void SetLetter(TTreeNode* node, char letter) { *GetNodeData<char>(node) = letter; }
  std::string Letters(const std::vector<TTreeNode*>& nodes) const { return LettersOf(*this, nodes); }
  std::string Selection() const { return Letters(GetSortedSelection(false)); }

  using TBaseTree::AllocateInternalDataArea;
  using TBaseTree::GetRangeAnchor;
  using TBaseTree::HandleClickSelection;
  using TBaseTree::SelectNodes;
  using TBaseTree::SetRangeAnchor;
  using TBaseTree::ToggleSelection;
  using TBaseTree::UnselectNodes;

 protected:
  void AfterConstruction() override;
};

// Recounts everything that the tree keeps up to date: links, indexes, totals, rows and the selection.
testing::AssertionResult IsConsistent(const TBaseTree& tree);

// The tree has no window until a test calls Show. It must be consistent at the end of every test.
class TModelTest : public testing::Test {
 protected:
  ~TModelTest() override;

  void Show();
  // A handler that writes the tag and the node's letter to the log.
  TTreeChangeEvent Logger(std::string tag);
  void LogStructureChanges();
  // Empties the log; its entries are parted by blanks.
  std::string TakeLog();
  void Log(const std::string& entry) { FLog += (FLog.empty() ? "" : " ") + entry; }

  std::string FLog;
  TOwned<TLetterTree> FOwnedTree = MakeOwned<TLetterTree>(nullptr);
  TLetterTree& Tree = *FOwnedTree;
  TOwned<TForm> Form;
};

}  // namespace tamsenvue

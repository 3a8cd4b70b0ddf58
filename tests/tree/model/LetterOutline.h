// The outlines in which the tests of the model name a tree's nodes by single letters: "a(bc)d" has two nodes at the
// top, and two below the first. They serve the whole tree and the model's rig alike, each of which keeps a node's
// letter at the start of its data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Scope.h"
#include "tree/model/Node.h"

namespace tamsenvue {

// The letter stored in `data`, the node's; blank nodes read as '?', null as '-', the root as '/'.
inline char LetterOf(const TTreeNode* node, const void* data) {
  if (node == nullptr || node->IsRoot()) {
    return node == nullptr ? '-' : '/';
  }
  const char letter = *static_cast<const char*>(data);
  return letter != 0 ? letter : '?';
}

// Replaces the tree's nodes by the outline's; all are initialised and expanded.
template <class Tree>
void BuildOutline(Tree& tree, std::string_view outline) {
  const auto update = UpdateScope(tree);
  tree.Clear();
  TTreeNode* parent = tree.GetRootNode();
  for (const char letter : outline) {
    if (letter == '(') {
      parent = parent->LastChild;
    } else if (letter == ')') {
      tree.SetExpanded(parent, true);
      parent = parent->Parent;
    } else {
      tree.SetLetter(tree.AddChild(parent), letter);
      tree.EnsureInitialized(parent->LastChild);
    }
  }
}

// The outline of the parent's children.
template <class Tree>
std::string OutlineOf(const Tree& tree, const TTreeNode* parent) {
  std::string outline;
  for (const TTreeNode* child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
    outline += tree.Letter(child);
    outline += child->ChildCount > 0 ? "(" + OutlineOf(tree, child) + ")" : "";
  }
  return outline;
}

// The first node in tree order with the letter, or null.
template <class Tree>
TTreeNode* FindLetter(const Tree& tree, char letter) {
  TTreeNode* node = tree.GetFirstNoInit();
  while (node != nullptr && tree.Letter(node) != letter) {
    node = tree.GetNextNoInit(node);
  }
  return node;
}

template <class Tree>
std::string LettersOf(const Tree& tree, const std::vector<TTreeNode*>& nodes) {
  std::string letters;
  for (const TTreeNode* node : nodes) {
    letters += tree.Letter(node);
  }
  return letters;
}

}  // namespace tamsenvue

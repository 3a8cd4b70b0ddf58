#pragma once

#include "framework/core/Messages.h"
#include "tree/TreeViewPart.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// Answers the queries of the system's tree view, with nodes as item handles, for tools such as screen readers.
// Any process can send these with any values, so a handle is used only if it is a node of this tree, and a pointer only
// if it leads to writable memory; otherwise the answer is 0.
class TTreeViewMessages : public TTreeViewPart {
 public:
  TTreeViewMessages(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks)
      : TTreeViewPart(tree), FPaintHooks(paintHooks) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  bool TVMGetItem(void* address);
  bool TVMGetItemRect(void* address, bool textOnly);
  TTreeNode* TVMGetNextItem(WPARAM code, TTreeNode* node);

  // Null unless the handle is a node of this tree.
  TTreeNode* NodeOf(void* handle) const;
  TTreeNode* Relative(WPARAM code, TTreeNode* node);
  int ImageOf(TTreeNode* node, TTreeImageKind kind);
  UINT ItemState(TTreeNode* node);
  void CopyText(TTreeNode* node, char* buffer, std::size_t size);
};

}  // namespace tamsenvue

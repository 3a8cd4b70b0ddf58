#pragma once

#include "tree/TreeViewPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

// Asks the window to repaint rows and columns, also for the model.
class TNodeInvalidator : public TTreeViewPart, public TModelView {
 public:
  using TTreeViewPart::TTreeViewPart;

  void ShowNode(TTreeNode* node) override;
  void ShowRowsFrom(TTreeNode* node) override { InvalidateToBottom(node); }
  void ShowInitializedRowsFrom(TTreeNode* node) override;
  void ShowRow(const TRect& row) override;
  void ShowAll() override;
  void ShowFrame() override;
  void UpdateScrollBars(bool repaint) override;
  void SlideRows(const TRect& area, bool expand, std::uint32_t distance, std::uint32_t duration) override;

  TRect InvalidateNode(TTreeNode* node);
  void InvalidateChildren(TTreeNode* node, bool recursive);
  void InvalidateColumn(TColumnIndex column);
  void InvalidateToBottom(TTreeNode* node);
  void RepaintNode(TTreeNode* node);

 private:
  bool CanInvalidate() const;
  void Invalidate(const TRect& area);
  // The rows of the node and of all its descendants.
  void InvalidateSubtree(TTreeNode* node);

  // While a whole subtree is invalidated at once, no node needs to look for its own row.
  bool FInsideSubtree = false;
};

}  // namespace tamsenvue

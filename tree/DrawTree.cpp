#include "tree/DrawTree.h"

#include "framework/core/Numbers.h"
#include "tree/TreeProperties.h"

namespace tamsenvue {

void TCustomDrawTree::Publish(TPropertyTable<TCustomDrawTree>& table) {
  using T = TCustomDrawTree;
  table.Declare("OnDrawHint", &T::OnDrawHint);
  table.Declare("OnDrawNode", &T::OnDrawNode);
  table.Declare("OnGetHintSize", &T::OnGetHintSize);
  table.Declare("OnGetNodeWidth", &T::OnGetNodeWidth);
}

int TCustomDrawTree::DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas) {
  int width = CheckedMul(2, GetTextMargin());
  OnGetNodeWidth(this, canvas != nullptr ? *canvas : GetCanvas(), node, column, width);
  return width;
}

void TCustomDrawTree::DoPaintNode(TTreePaintInfo& paintInfo) {
  OnDrawNode(this, paintInfo);
}

void TCustomDrawTree::DoGetHintSize(TTreeNode* node, TColumnIndex column, TRect& bounds) {
  OnGetHintSize(this, node, column, bounds);
}

void TCustomDrawTree::DoDrawHint(TCanvas& canvas, TTreeNode* node, const TRect& bounds, TColumnIndex column) {
  OnDrawHint(this, canvas, node, bounds, column);
}

void TDrawTree::Publish(TPropertyTable<TDrawTree>& table) {
  ExposeTreeProperties(table);
  table.Expose({"OnDrawHint", "OnDrawNode", "OnGetHintSize", "OnGetNodeWidth"});
}

TTreeOptionsClass TDrawTree::GetOptionsClass() const {
  return &TCustomTreeOptions::Make<TTreeOptions>;
}

}  // namespace tamsenvue

#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

using TTreeDrawNodeEvent = TEvent<void(TBaseTree* sender, const TTreePaintInfo& paintInfo)>;
// `nodeWidth` arrives as the two text margins.
using TTreeGetNodeWidthEvent =
    TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, TColumnIndex column, int& nodeWidth)>;
// The size includes the shadow. No hint is shown while `bounds` stays empty.
using TTreeGetHintSizeEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, TRect& bounds)>;
using TTreeDrawHintEvent =
    TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, const TRect& bounds, TColumnIndex column)>;

// The tree that knows no text: its owner paints and measures every cell and every hint.
class TCustomDrawTree : public TBaseTree {
  DECLARE_CLASS(TCustomDrawTree, TBaseTree);

 public:
  using TBaseTree::TBaseTree;

  TTreeDrawHintEvent OnDrawHint;
  TTreeDrawNodeEvent OnDrawNode;
  TTreeGetHintSizeEvent OnGetHintSize;
  TTreeGetNodeWidthEvent OnGetNodeWidth;

 protected:
  static void Publish(TPropertyTable<TCustomDrawTree>& table);

  int DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas = nullptr) override;
  void DoPaintNode(TTreePaintInfo& paintInfo) override;
  bool OwnerDrawsHints() const override { return true; }
  void DoGetHintSize(TTreeNode* node, TColumnIndex column, TRect& bounds) override;
  void DoDrawHint(TCanvas& canvas, TTreeNode* node, const TRect& bounds, TColumnIndex column) override;
};

// The draw tree with its properties published, as a form names it.
class TDrawTree : public TCustomDrawTree {
  DECLARE_CLASS(TDrawTree, TCustomDrawTree);

 public:
  using TCustomDrawTree::TCustomDrawTree;

  TTreeOptions& GetOptions() const { return static_cast<TTreeOptions&>(inherited::GetOptions()); }

 protected:
  static void Publish(TPropertyTable<TDrawTree>& table);

  TTreeOptionsClass GetOptionsClass() const override;
};

}  // namespace tamsenvue

#pragma once

#include "tree/StringTree.h"
#include "tree/TreeViewPart.h"

namespace tamsenvue {

// Measures and paints the text of a string tree's cells.
class TCellText : public TTreeViewPart {
 public:
  explicit TCellText(TBaseTree& tree) : TTreeViewPart(tree) {}

  bool HandleMessage(TMessage& message) override;

  // With both text margins. Each node remembers that of its main column.
  int GetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas);
  void ForgetWidth(const TTreeNode* node);
  void ForgetAllWidths();
  int ComputeNodeHeight(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text);
  // Lets the owner change the font, and returns the height of a line in it.
  int ChooseFont(TTreeNode* node, TColumnIndex column, TFont& font);
  // Widens the cell over the empty ones that follow it, and returns the column after those.
  TColumnIndex SpanEmptyColumns(TTreePaintInfo& paintInfo);
  void Paint(TTreePaintInfo& paintInfo);

 private:
  TCustomStringTree& Tree() const { return static_cast<TCustomStringTree&>(FTree); }
  // The tree's own canvas, or the screen's while it has no window.
  void WithMeasuringCanvas(const std::function<void(TCanvas&)>& measure);
  void MeasureFont(HFONT font);
  std::uint32_t* GetCachedWidth(const TTreeNode* node) const;
  bool IsHighlighted(const TTreeNode* node) const;
  // Asks the owner, who may change the font; returns whether it did.
  bool FinishFont(const TTreePaintInfo& paintInfo, TStringTreeTextType textType);
  void PaintNormalText(TTreePaintInfo& paintInfo, WideString text);
  void PaintStaticText(const TTreePaintInfo& paintInfo, const WideString& text);

  // In the tree's font.
  int FTextHeight = 0;
  int FEllipsisWidth = 0;
  // The text margin that the remembered widths include.
  int FMeasuredTextMargin = TPaintSettings().TextMargin;
};

}  // namespace tamsenvue

#pragma once

#include <cstdint>

#include "tree/model/TreeTypes.h"

namespace tamsenvue {

// What the model asks of the view that shows it, once what it holds has changed: the view decides how and when to
// show it. The painting parts answer it; nothing here paints before the next WM_PAINT unless it says so.
class TModelView {
 public:
  // The node's row, through the tree's InvalidateNode, which a descendant may extend.
  virtual void ShowNode(TTreeNode* node) = 0;
  // The node's row and all rows below it; null for the whole client area.
  virtual void ShowRowsFrom(TTreeNode* node) = 0;
  // Like ShowRowsFrom, but the whole client area for a node that is not initialised.
  virtual void ShowInitializedRowsFrom(TTreeNode* node) = 0;
  // One row, by its rectangle in the client area.
  virtual void ShowRow(const TRect& row) = 0;
  virtual void ShowAll() = 0;
  virtual void ShowFrame() = 0;
  // The scroll bars follow the rows' heights and widths.
  virtual void UpdateScrollBars(bool repaint) = 0;
  // Paints what waits, then slides the rows in `area` down to make room for `distance` pixels of new rows, or up over
  // them, in `duration` milliseconds.
  virtual void SlideRows(const TRect& area, bool expand, std::uint32_t distance, std::uint32_t duration) = 0;

 protected:
  ~TModelView() = default;
};

}  // namespace tamsenvue

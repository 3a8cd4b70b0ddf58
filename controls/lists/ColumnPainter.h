#pragma once

#include "controls/lists/HeaderListBox.h"

namespace tamsenvue {

// Paints one row of a list box with a header, on the canvas that its list has prepared.
class TColumnPainter {
 public:
  explicit TColumnPainter(TOdcListBox& box) : FBox(box), FLook(box.GetLook()), FCanvas(box.GetCanvas()) {}

  void PaintRow(int index, const TRect& bounds, TOwnerDrawState state);

 private:
  void PaintBackground(int index, const TRect& bounds, TOwnerDrawState state);
  UINT GetTextFormat() const;
  void DrawColumns(const WideString& row, const TRect& bounds);
  void DrawVerticalLines(int left);

  TOdcListBox& FBox;
  const TOdcColumnLook& FLook;
  TCanvas& FCanvas;
};

}  // namespace tamsenvue

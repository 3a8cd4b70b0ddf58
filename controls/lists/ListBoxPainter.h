#pragma once

#include "controls/lists/ListBox.h"

namespace tamsenvue {

// Paints the rows, the background and the border of an owner-drawn list box.
class TListBoxPainter {
 public:
  explicit TListBoxPainter(TOdcCustomListBox& list) : FList(list), FLook(list.GetLook()), FCanvas(list.GetCanvas()) {}

  // Prepares the list's canvas, and draws all of a row but its content, which is left to the list's DrawItem.
  void PaintRow(const DRAWITEMSTRUCT& item);
  void DrawRowText(const WideString& text, const TRect& bounds);
  bool Erase(HDC dc);
  void DrawBorder();

 private:
  TColor GetBackColor() const { return FList.GetEnabled() ? FList.GetColor() : FLook.DisabledColor; }
  bool RestoreBack(TCanvas& canvas, const TRect& bounds);
  void PaintRowBackground(const TRect& bounds, bool selected);
  void DrawGridLine(const TRect& bounds);
  void DrawFocus(TRect bounds);
  void DrawThemedBorder(TCanvas& canvas, const TRect& bounds);

  TOdcCustomListBox& FList;
  const TOdcListBoxLook& FLook;
  TControlCanvas& FCanvas;
};

// Draws connected lines, one pixel wide. The last point is left out.
void OdcDrawLines(TCanvas& canvas, std::initializer_list<TPoint> points, TColor color, TPenStyle style = psSolid);

}  // namespace tamsenvue

// Where the characters of an edit stand, and how they are painted.
#pragma once

#include <vector>

#include "controls/edit/EditModel.h"
#include "framework/controls/ControlTypes.h"
#include "framework/graphics/Canvas.h"
#include "support/appearance/Caption3D.h"

namespace tamsenvue {

// How the text of an edit is drawn: font, effects, place and alignment.
struct TEditLook {
  const TFont& Font;
  const TOdc3DCaption& Effects;
  TRect TextRect;
  TAlignment Alignment = taLeftJustify;
};

// The selected range of an edit and its colours.
struct TEditHighlight {
  TEditRange Range;
  TColor Back = clHighlight;
  TColor Text = clHighlightText;
  int RowHeight = 0;
};

// One line of text, measured once. A scroll offset is the number of pixels by which the line is shifted to the left.
// The text and what the look refers to must outlast the line.
class TEditLine {
 public:
  TEditLine(std::string_view text, const TEditLook& look);

  // The position whose edge is nearest to a client x.
  int PositionAt(int x, int scrollOffset) const;
  int CaretX(int position, int scrollOffset) const;
  // The offset, starting from the present one, at which the caret is inside the text rectangle.
  int ScrollOffsetFor(int caret, int scrollOffset) const;

  void Paint(TCanvas& canvas, int scrollOffset, bool enabled, const TEditHighlight& highlight) const;

 private:
  int GetWidth() const { return FEdges.back(); }
  int GetOrigin() const;
  int EdgeOf(int position) const;
  int GetCaretShift() const;
  TPoint GetHighlightShift() const;
  void PaintHighlight(TCanvas& canvas, int left, const TEditHighlight& highlight) const;

  std::string_view FText;
  TEditLook FLook;
  // For each position, the width of the text before it.
  std::vector<int> FEdges;
};

}  // namespace tamsenvue

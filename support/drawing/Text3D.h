// Drawing and measuring text with the effects of a TOdc3DCaption. A null caption object means plain text; `format`
// holds DT_* flags.
#pragma once

#include <string_view>

#include "framework/graphics/Canvas.h"
#include "support/appearance/Caption3D.h"

namespace tamsenvue {

// Reads dtEnabled, dt3DDisabled and dtClip; the latter clips to `clip`, or to `bounds`. With a caption object the
// canvas is left with a clear brush and the font, colour and rotation included, of the front text. Returns the height
// of plain text, and otherwise 0.
int OdcDrawTextExt(TCanvas& canvas, std::wstring_view text, const TOdc3DCaption* caption, const TRect& bounds,
                   UINT format, TOdcDrawTextStyles styles, const TRect* clip = nullptr);
int OdcDrawText(TCanvas& canvas, std::wstring_view text, const TOdc3DCaption* caption, const TRect& bounds,
                UINT format);

// Gives `bounds` the size that the text needs; wrapped text is broken at the width that it has. A TOdcFxCaption
// receives the position at which to draw. `scratch` is lent a screen DC, and is left without any.
void OdcDrawTextCalcExt(TCanvas& scratch, std::wstring_view text, TOdc3DCaption* caption, TRect& bounds,
                        const TFont& font, bool wordWrap, bool showAccelChar, int margin, UINT format);
void OdcDrawTextCalc(std::wstring_view text, TOdc3DCaption* caption, TRect& bounds, const TFont& font, bool wordWrap,
                     bool showAccelChar, int margin, UINT format);

// A rectangle of the item's size, placed in the area.
TRect OdcAlignRect(TOdcAlignment alignment, const TRect& item, const TRect& area);
TRect OdcAlignTextRect(TOdcAlignment alignment, std::wstring_view text, TOdc3DCaption* caption, const TRect& bounds,
                       const TFont& font, bool wordWrap, bool showAccelChar, UINT format);
// The horizontal and the vertical DT_* flag of an alignment.
UINT OdcAlignmentFormat(TOdcAlignment alignment);

// The extent of one line with its highlight and shadow. Without a caption object the width is 0.
int OdcGet3DTextWidth(std::wstring_view text, const TOdc3DCaption* caption, const TFont& font);
int OdcGet3DTextHeight(const TOdc3DCaption* caption, const TFont& font);

int OdcGetFontHeight(const TFont& font);
bool OdcIsTrueTypeFont(const TFont& font);
bool OdcIsTrueTypeFontCheck(TCanvas& canvas);

}  // namespace tamsenvue

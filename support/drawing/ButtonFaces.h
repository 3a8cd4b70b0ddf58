// The background and the edges of a button, in every style and state.
#pragma once

#include <cstdint>

#include "framework/graphics/Canvas.h"
#include "support/drawing/ButtonTypes.h"

namespace tamsenvue {

class TWinControl;

using TOdcFaceFlags = std::uint16_t;

// ubsWin31: paints the four corner pixels in clBtnFace.
inline constexpr TOdcFaceFlags kFaceCorners = 0x0001;
// A focus rectangle, and an outer frame while the button is up.
inline constexpr TOdcFaceFlags kFaceFocused = 0x0002;
// ubsWin40: standard frames, and with them a sunken edge while the button is down.
inline constexpr TOdcFaceFlags kFaceStandardFrames = 0x0004;
inline constexpr TOdcFaceFlags kFaceSunkenEdge = 0x0008;
// An outer frame while the button is up, or the theme's default look.
inline constexpr TOdcFaceFlags kFaceDefault = 0x0020;
// For themed and Office faces.
inline constexpr TOdcFaceFlags kFaceHot = 0x0040;
// A themed tool button is a split button; with both flags, its drop-down half.
inline constexpr TOdcFaceFlags kFaceSplit = 0x0080;
inline constexpr TOdcFaceFlags kFaceDropDown = 0x0100;
inline constexpr TOdcFaceFlags kFaceThemed = 0x0200;

// Draws any face and moves `bounds` to the room for the content. True when the face came from the theme of the
// control's window; without that theme the plain face is drawn.
bool OdcDrawBtnFaceExt(TWinControl* control, TCanvas& canvas, bool hot, TRect& bounds, TOdcUserButtonStyle style,
                       TOdcButtonState state, TOdcFaceFlags flags, TColor faceColor);

// The same for the faces that are made of edges and lines. Always true.
bool OdcDrawBtnFace(TCanvas& canvas, bool hot, TRect& bounds, TOdcUserButtonStyle style, TOdcButtonState state,
                    TOdcFaceFlags flags, TColor faceColor);

}  // namespace tamsenvue

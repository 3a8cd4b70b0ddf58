// The sizes of the parts of a window's frame, and the room that they leave for the caption.
#pragma once

#include "framework/core/Geometry.h"
#include "framework/core/Set.h"

namespace tamsenvue {

// "Bitmap" is a button of the caption bar.
int OdcNCBITMAPWIDTH();
int OdcNCBITMAPHEIGHT();
int OdcNCCAPTIONHEIGHT();
int OdcNCDLGBORDERWIDTH();
int OdcNCDLGBORDERHEIGHT();
int OdcNCFIXBORDERWIDTH();
int OdcNCFIXBORDERHEIGHT();
int OdcNCSIZEBORDERWIDTH();
int OdcNCSIZEBORDERHEIGHT();
int OdcNCBORDERWIDTH();
int OdcNCBORDERHEIGHT();
// Before version 4 of Windows these are the sizes of the normal caption bar.
int OdcNCSMALLCAPTIONHEIGHT();
int OdcNCSMALLBITMAPWIDTH();
int OdcNCSMALLBITMAPHEIGHT();
int OdcNCCAPTIONICONWIDTH();
int OdcNCCAPTIONICONHEIGHT();

// The caller may set ncEndAtText (the bar ends where the text does), ncKeepIconArea (it starts there too) and
// ncFixedFrame; the other three are answers.
DECLARE_ENUM(TOdcNCFlag, ncEndAtText, ncKeepIconArea, ncSmallCaption, ncIconArea, ncIconic, ncFixedFrame);
using TOdcNCFlags = TSet<TOdcNCFlag>;

// The caption bar, and the part of it between the icon and the buttons, in window coordinates.
void OdcNCCalcDrawingArea(HWND window, TRect& captionRect, TRect& drawRect, TOdcNCFlags& flags);

}  // namespace tamsenvue

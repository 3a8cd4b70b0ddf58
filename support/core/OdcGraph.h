// The vocabulary of the drawing routines and the appearance objects. Forms store these names.
#pragma once

#include <algorithm>

#include "framework/core/Set.h"
#include "framework/graphics/Color.h"

namespace tamsenvue {

// The values that an integer setting may have.
struct TOdcRange {
  int Min;
  int Max;

  constexpr bool Contains(int value) const { return value >= Min && value <= Max; }
  constexpr int Clamp(int value) const { return std::clamp(value, Min, Max); }
};

using TOdcAngle = int;
inline constexpr TOdcRange kOdcAngleRange{0, 360};
using TOdcDDArrowSize = int;
inline constexpr TOdcRange kOdcDDArrowSizeRange{2, 10};
using TOdcBevelWidth = int;
inline constexpr TOdcRange kOdcBevelWidthRange{0, 50};
using TOdcBorderWidth = int;
inline constexpr TOdcRange kOdcBorderWidthRange{0, 255};
using TOdcColorCount = int;
inline constexpr TOdcRange kOdcColorCountRange{2, 236};
using TOdcPercent = int;
inline constexpr TOdcRange kOdcPercentRange{0, 100};
using TOdcShadowDepth = int;
inline constexpr TOdcRange kOdcShadowDepthRange{0, 40};

// Frames.
DECLARE_ENUM(TOdcFrameSide, fsBottom, fsLeft, fsRight, fsTop);
using TOdcFrameSides = TSet<TOdcFrameSide>;
DECLARE_ENUM(TOdcShadowStyle, hssNone, hssSolid, hssTracing);
DECLARE_ENUM(TOdcBevelStyle, bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow);
DECLARE_ENUM(TOdcBevelMode, bmCustom, bmStandard, bmEdge, bmWindows);
DECLARE_ENUM(TOdcBorderStyle, lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt,
             lsLoweredExt, lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised,
             lsDoubleLowered);
DECLARE_ENUM(TOdcEdgeStyle, etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised,
             etSunken);

// Layout.
DECLARE_ENUM(TOdcOrientation, toHorizontal, toVertical);
DECLARE_ENUM(TOdcDirection, tdRight, tdDown, tdLeft, tdUp);
DECLARE_ENUM(TOdcTextArrange, taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft);
DECLARE_ENUM(TOdcAlignment, agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
             agBottomCenter, agBottomRight);
DECLARE_ENUM(TOdcThemeSize, tsMin, tsTrue, tsDraw);

// Fills and bitmaps.
DECLARE_ENUM(TOdcFillStyle, sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient);
DECLARE_ENUM(TOdcTileMode, tmNone, tmCenter, tmStretch, tmTile);
DECLARE_ENUM(TOdcGradientStyle, gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight,
             gstBottomLeft, gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal);
DECLARE_ENUM(TOdcTransparentMode, tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor);
DECLARE_ENUM(TOdcBitmapStyle, sbNone, sbAutosize, sbCenter, sbStretch, sbTile, sbKeepAspRatio, sbKeepWidth,
             sbKeepHeight);
DECLARE_ENUM(TOdcSavePixelFormat, spfDefault, spfMono, spf4bit, spf8bit, spf16bit);

// Text.
DECLARE_ENUM(TOdcDrawTextStyle, dtDisabled, dtEnabled, dt3DDisabled, dtClip, dtAccelChar, dtAutoSize, dtRectText,
             dtRectGlyph, dtRectGlyphText, dtCalculate, dtGhostGlyph, dtRectClip);
using TOdcDrawTextStyles = TSet<TOdcDrawTextStyle>;
DECLARE_ENUM(TOdcGlyphTextFocusStyle, fcControl, fcText, fcGlyph, fcGlyphText, fcNone);
DECLARE_ENUM(TOdcThreeDStyle, tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken,
             tdPColorRaised, tdShadow, tdOutline, tdExtrude, tdExtrudeEnh);
DECLARE_ENUM(TOdcThreeDOrientation, toBottomLeft, toBottomRight, toTopLeft, toTopRight);
DECLARE_ENUM(TOdcDisabledStyle, dsAuto, dsStandard, ds3d, dsNone);

// Meters and lights.
DECLARE_ENUM(TOdcMeterDirection, mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse);
DECLARE_ENUM(TOdcMeterTextOptions, toNoText, toCaption, toPercent);
DECLARE_ENUM(TOdcLightColor, lcNone, lcBlue, lcRed, lcGreen, lcYellow, lcMarine, lcPurple);

// The draw-text flag that asks for the rectangle which the focus frame goes around; none for the whole control.
TOdcDrawTextStyles OdcConvertFocusStyle(TOdcGlyphTextFocusStyle style);

// The colours of a light that is on and off.
void OdcGetLightColors(TOdcLightColor light, TColor& bright, TColor& dark);

}  // namespace tamsenvue

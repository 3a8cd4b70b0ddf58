// Small routines that the windowless, the windowed and the system-based controls of the library all need.
#pragma once

#include "framework/controls/Control.h"
#include "framework/graphics/Canvas.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {

class TOdcBitmapEffectObject;
class TOdcFillObject;
class TOdcFxCaption;
class TOdcImageClient;

// The font that is taken when a rotated caption has one that cannot rotate.
inline constexpr wchar_t kRotatableFontName[] = L"Arial";

// Whether the component is being loaded or destroyed, so that its changes call for no repainting.
bool OdcIsInFlux(const TComponent& component);
void OdcSetOpaque(TControl& control, bool opaque);
TOdcBoundsChangeStates OdcCompareBounds(const TRect& before, const TRect& after);

void OdcFillSolid(TCanvas& canvas, const TRect& bounds, TColor color);
// Marks a control that would otherwise be invisible at design time.
void OdcDrawDashedFrame(TCanvas& canvas, const TRect& bounds);
// A dotted frame in the colour; with clDefault, the system's focus rectangle.
void OdcDrawFocus(TCanvas& canvas, const TRect& bounds, TColor color);
// Fills `dest` with the part of a back bitmap that starts at `source`.
void OdcCopyBackground(TCanvas& canvas, const TRect& dest, const TBitmap& background, TPoint source);

// Only TrueType fonts rotate. When `font` and `effects` disagree, the one that is not `changed` gives way.
void OdcReconcileRotation(TFont& font, TOdcFxCaption& effects, const TObject* changed);

// Gives the fill the client's image, or none, as its list bitmap.
void OdcShowListImage(const TOdcImageClient& images, TOdcFillObject& fill);
// Drops the effect's reference to an image list that is being freed.
void OdcForgetEffectImages(TOdcBitmapEffectObject& effect, const TComponent* removed);

}  // namespace tamsenvue

// The vocabulary that all controls share.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/Messages.h"
#include "framework/core/Set.h"
#include "framework/core/Strings.h"
#include "framework/streaming/PropertyInfo.h"

namespace tamsenvue {

DECLARE_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
DECLARE_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;
DECLARE_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
DECLARE_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly);
DECLARE_ENUM(TBorderStyle, bsNone, bsSingle);
DECLARE_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);
DECLARE_QUALIFIED_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
DECLARE_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat);
DECLARE_ENUM(TBevelEdge, beLeft, beTop, beRight, beBottom);
using TBevelEdges = TSet<TBevelEdge>;
DECLARE_ENUM(TImeMode, imDontCare, imDisable, imClose, imOpen);

DECLARE_ENUM(TControlStyleFlag, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
             csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
             csDisplayDragImage, csReflector);
using TControlStyle = TSet<TControlStyleFlag>;
DECLARE_ENUM(TControlStateFlag, csLButtonDown, csClicked, csCreating, csPaintCopy, csCustomPaint, csRecreating,
             csDestroyingHandle);
using TControlState = TSet<TControlStateFlag>;

DECLARE_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);
DECLARE_ENUM(TShiftFlag, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TSet<TShiftFlag>;

// From the MK_* flags of a mouse message; Alt comes from the keyboard state.
TShiftState KeysToShiftState(WPARAM keys);
// From the LParam of a key message, which gives Alt; Shift and Ctrl come from the keyboard state.
TShiftState KeyDataToShiftState(LPARAM keyData);

// Swaps left and right.
void ChangeBiDiModeAlignment(TAlignment& alignment);
// DT_LEFT, DT_RIGHT or DT_CENTER.
UINT AlignmentFlags(TAlignment alignment);
// Whether the character is the one that "&" marks in the caption, ignoring case.
bool IsAccel(wchar_t character, std::wstring_view caption);
// The part of a hint before "|".
WideString GetShortHint(std::wstring_view hint);

// An index into the screen's cursors. Positive ones are free for programs to define.
enum class TCursor : std::int16_t {};
inline constexpr TCursor crDefault{0};
inline constexpr TCursor crNone{-1};
inline constexpr TCursor crArrow{-2};
inline constexpr TCursor crCross{-3};
inline constexpr TCursor crIBeam{-4};
inline constexpr TCursor crSizeAll{-5};
inline constexpr TCursor crSizeNS{-6};
inline constexpr TCursor crSizeWE{-7};
inline constexpr TCursor crHourGlass{-8};
inline constexpr TCursor crDrag{-9};
inline constexpr TCursor crNoDrop{-10};
inline constexpr TCursor crHandPoint{-11};
std::span<const TIdentifier> IdentifiersOf(TCursor);

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = IDOK;
inline constexpr TModalResult mrCancel = IDCANCEL;
inline constexpr TModalResult mrYes = IDYES;
inline constexpr TModalResult mrNo = IDNO;
inline constexpr TModalResult mrAll = mrNo + 1;

DECLARE_ENUM(TDragMode, dmManual, dmAutomatic);
DECLARE_ENUM(TDragKind, dkDrag, dkDock);
DECLARE_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);

class TDragObject;

using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, int x, int y)>;
// The wheel's position is in screen coordinates.
using TMouseWheelEvent = TEvent<void(TObject* sender, TShiftState shift, int delta, TPoint position, bool& handled)>;
using TMouseWheelUpDownEvent = TEvent<void(TObject* sender, TShiftState shift, TPoint position, bool& handled)>;
using TContextPopupEvent = TEvent<void(TObject* sender, TPoint position, bool& handled)>;
// Setting the key to 0 swallows it.
using TKeyEvent = TEvent<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, wchar_t& key)>;
// A handler may hand over a drag object made with Create; it is freed when the drag ends.
using TStartDragEvent = TEvent<void(TObject* sender, TDragObject*& dragObject)>;
using TEndDragEvent = TEvent<void(TObject* sender, TObject* target, int x, int y)>;
using TDragOverEvent = TEvent<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = TEvent<void(TObject* sender, TObject* source, int x, int y)>;

}  // namespace tamsenvue

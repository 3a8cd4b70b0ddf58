// The small types and the messages that the library and its controls share.
#pragma once

#include "framework/core/Messages.h"
#include "framework/core/Set.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TStrings;

DECLARE_ENUM(TOdcBoundsChangeState, bcSize, bcPos);
using TOdcBoundsChangeStates = TSet<TOdcBoundsChangeState>;
DECLARE_ENUM(TOdcDockPosition, dpBottom, dpLeft, dpRight, dpTop);
DECLARE_ENUM(TOdcEditMode, emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll);
using TOdcEditModes = TSet<TOdcEditMode>;
DECLARE_ENUM(TOdcCharCase, ccNormal, ccLowerCase, ccUpperCase);
DECLARE_ENUM(TOdcTimerMode, tmNormal, tmGlobalTimer, tmHiTimer, tmThreaded);

using TOdcHTMLString = WideString;
using TOdcDateTimeFormat = WideString;

using TOdcStandardEvent = TEvent<void(TObject* sender, bool& cancel)>;
using TOdcFMDragDropEvent = TEvent<void(TObject* sender, int fileCount, int x, int y, TStrings& fileList)>;

inline constexpr UINT CM_ODCTRANSPARENCYCHANGED = CM_BASE + 0xCD;
inline constexpr UINT CM_ODCBACKGROUNDCHANGED = CM_BASE + 0xCE;  // To the children.
inline constexpr UINT CM_ODCAFTERENTER = CM_BASE + 0xCF;         // Posted by a windowed control to itself.
inline constexpr UINT CM_ODCAFTEREXIT = CM_BASE + 0xD0;          // Likewise.
inline constexpr UINT CM_ODCBEVELCHANGED = CM_BASE + 0xD1;
inline constexpr UINT CM_ODCSCROLLED = CM_BASE + 0xD4;      // A scroll box has scrolled.
inline constexpr UINT CM_ODCTHEMECHANGED = CM_BASE + 0xD6;  // Down the children: the library's theme switch changed.
inline constexpr UINT CM_ODCLABELCHANGED = CM_BASE + 0xD9;  // From a bound label to the control that owns it.

}  // namespace tamsenvue

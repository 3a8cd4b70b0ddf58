// The message record, and the numbers of the framework's own messages.
#pragma once

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// One window message as the controls handle it; a handler writes its answer into Result.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  TPoint Point() const { return TPoint::FromLParam(LParam); }

  template <class T>
  T* LParamAs() const {
    return reinterpret_cast<T*>(LParam);
  }
  template <class Handle>
  Handle WParamAs() const {
    return reinterpret_cast<Handle>(WParam);
  }
};

using TWndMethod = TEvent<void(TMessage& message)>;

template <class T>
LPARAM ToLParam(T* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}

template <class T>
WPARAM ToWParam(T* pointer) {
  return reinterpret_cast<WPARAM>(pointer);
}

// Control messages. They travel through Perform; only those marked "posted" are also taken from the window's queue,
// since the others carry pointers and any process can send to a window.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_CANCELMODE = CM_BASE + 0x04;  // To the active control: LParam, another TControl, was pressed.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 0x05;   // WParam is the key. Broadcast; a result of 1 consumes it.
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 0x06;  // WParam is the character. Likewise.
inline constexpr UINT CM_FOCUSCHANGED = CM_BASE + 0x07;  // Broadcast. LParam is the TWinControl that took the focus.
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 0x08;
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 0x09;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 0x0B;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 0x0C;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 0x0D;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 0x0E;
inline constexpr UINT CM_CTL3DCHANGED = CM_BASE + 0x10;
inline constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 0x11;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 0x12;
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 0x13;
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 0x14;
inline constexpr UINT CM_BUTTONPRESSED = CM_BASE + 0x18;  // WParam is the group index, LParam the button.
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 0x19;
inline constexpr UINT CM_ENTER = CM_BASE + 0x1A;
inline constexpr UINT CM_EXIT = CM_BASE + 0x1B;
inline constexpr UINT CM_DESIGNHITTEST =
    CM_BASE + 0x1C;                                 // LParam is a client point. 1: take the mouse while designing.
inline constexpr UINT CM_RELEASE = CM_BASE + 0x21;  // Posted: the control frees itself.
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 0x22;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 0x23;
inline constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 0x24;
inline constexpr UINT CM_DRAG = CM_BASE + 0x2F;      // WParam is a TDragMessage, LParam a TDragRec.
inline constexpr UINT CM_HINTSHOW = CM_BASE + 0x30;  // LParam is a THintInfo. A result other than 0 shows no hint.
inline constexpr UINT CM_RECREATEWND = CM_BASE + 0x33;
inline constexpr UINT CM_CHANGED = CM_BASE + 0x37;  // Up the parents. LParam is the TControl whose value changed.
inline constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 0x3C;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 0x3D;
inline constexpr UINT CM_HINTSHOWPAUSE =
    CM_BASE + 0x41;                                    // WParam: a hint is showing. LParam is an int, the pause in ms.
inline constexpr UINT CM_MOUSEWHEEL = CM_BASE + 0x43;  // The parameters of WM_MOUSEWHEEL. A result of 1 consumes it.
// Numbers from here on are free for control libraries, and may be posted.
inline constexpr UINT CM_USER = CM_BASE + 0x80;

// What a control's window tells its parent window comes back to the control under these numbers.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;

}  // namespace tamsenvue

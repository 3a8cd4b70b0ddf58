// The vocabulary of the tree's mouse, keyboard, editing and timers.
#pragma once

#include <cstdint>

#include "framework/core/Com.h"
#include "tree/ColumnTypes.h"

namespace tamsenvue {

class TPopupMenu;
class TTreeNode;

// hiOnItemIndent is never reported: a point in the indentation is just hiOnItem.
DECLARE_ENUM(THitPosition, hiAbove, hiBelow, hiNowhere, hiOnItem, hiOnItemButton, hiOnItemCheckbox, hiOnItemIndent,
             hiOnItemLabel, hiOnItemLeft, hiOnItemRight, hiOnNormalIcon, hiOnStateIcon, hiToLeft, hiToRight);
using THitPositions = TSet<THitPosition>;

// What lies under a point.
struct THitInfo {
  TTreeNode* HitNode = nullptr;
  THitPositions HitPositions;
  // NoColumn without columns, and InvalidColumn beside them.
  TColumnIndex HitColumn = NoColumn;
};

// The ids of the timers of a tree's window.
enum class TTreeTimer : UINT_PTR { Expand = 1, Edit, Header, Scroll, Change, StructureChange, Search };

inline bool IsTimerMessage(const TMessage& message, TTreeTimer timer) {
  return message.Msg == WM_TIMER && message.WParam == static_cast<UINT_PTR>(timer);
}

DECLARE_QUALIFIED_ENUM(TScrollDirection, sdLeft, sdUp, sdRight, sdDown);
using TScrollDirections = TSet<TScrollDirection>;

DECLARE_ENUM(TTreeIncrementalSearch, isAll, isNone, isInitializedOnly, isVisibleOnly);
DECLARE_ENUM(TTreeSearchDirection, sdForward, sdBackward);
DECLARE_ENUM(TTreeSearchStart, ssAlwaysStartOver, ssLastHit, ssFocusedNode);

// The settings that the parts read but need not react to. Times are in milliseconds.
struct TInputSettings {
  std::uint32_t AutoScrollDelay = 1000;
  int AutoScrollInterval = 1;
  std::uint32_t EditDelay = 1000;
  TCursor HotCursor = crDefault;
  TTreeSearchDirection SearchDirection = sdForward;
  TTreeSearchStart SearchStart = ssFocusedNode;
  std::uint32_t SearchTimeout = 1000;
  bool WantTabs = false;
};

// How a tree drives an in-place editor. An answer of false refuses.
struct ITreeEditLink : IUnknown {
  // Shows the editor and gives it the focus.
  virtual bool STDMETHODCALLTYPE BeginEdit() = 0;
  // These drop the editor, without and with saving its content.
  virtual bool STDMETHODCALLTYPE CancelEdit() = 0;
  virtual bool STDMETHODCALLTYPE EndEdit() = 0;
  // Binds the editor to a cell and fills it.
  virtual bool STDMETHODCALLTYPE PrepareEdit(TBaseTree* tree, TTreeNode* node, TColumnIndex column) = 0;
  virtual TRect STDMETHODCALLTYPE GetBounds() = 0;
  virtual void STDMETHODCALLTYPE ProcessMessage(TMessage& message) = 0;
  virtual void STDMETHODCALLTYPE SetBounds(TRect bounds) = 0;
};

using TTreeColumnIsEmptyEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, bool& isEmpty)>;
using TTreeHotNodeChangeEvent = TEvent<void(TBaseTree* sender, TTreeNode* oldNode, TTreeNode* newNode)>;
using TTreeGetCursorEvent = TEvent<void(TBaseTree* sender, TCursor& cursor)>;
using TTreePopupEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, TPoint position,
                                    bool& askParent, TPopupMenu*& popupMenu)>;
using TTreeKeyActionEvent = TEvent<void(TBaseTree* sender, WORD& charCode, TShiftState& shift, bool& doDefault)>;
using TTreeHelpContextEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, int& helpContext)>;
using TTreeCreateEditorEvent =
    TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, TComPtr<ITreeEditLink>& editLink)>;
using TTreeEditChangingEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, bool& allowed)>;
using TTreeEditChangeEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column)>;
using TTreeEditCancelEvent = TEvent<void(TBaseTree* sender, TColumnIndex column)>;
// A result of 0 is a match.
using TTreeIncrementalSearchEvent =
    TEvent<void(TBaseTree* sender, TTreeNode* node, const WideString& searchText, int& result)>;

}  // namespace tamsenvue

__CRT_UUID_DECL(tamsenvue::ITreeEditLink, 0xA9510396, 0x65F0, 0x4E5A, 0xB5, 0xE9, 0x8E, 0xAC, 0x3B, 0x4B, 0x34, 0x8B)

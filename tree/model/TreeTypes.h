// The states, errors and event types of a tree and its nodes.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/Errors.h"
#include "tree/ColumnTypes.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TStream;

// Grouped by their owners, the only ones who set and clear them (see TTreePart).
DECLARE_ENUM(TTreeState,
             // The tree's own calls: animation, scaling while it is loaded, themes and making its window.
             tsCancelHintAnimation, tsInAnimation, tsNeedScale, tsUseThemes, tsWindowCreating,
             // TPositionCache: the worker's validation of the positions.
             tsStopValidation, tsUseCache, tsValidating, tsValidationNeeded,
             // TChangeNotifier: the update and synchronous brackets, and the events held back.
             tsChangePending, tsStructureChangePending, tsSynchMode, tsUpdateHiddenChildrenNeeded, tsUpdating,
             // TStructureEditor: walks that forbid deleting, and the child count that waits for the load to end.
             tsIterating, tsNeedRootCountUpdate,
             // TExpander.
             tsCollapsing, tsExpanding,
             // TCheckStates.
             tsCheckPropagation,
             // TNodeSelection: what a press defers to its release.
             tsToggleFocusedSelection, tsClearPending,
             // TTreePainter.
             tsPainting,
             // TTreeScroller.
             tsSizing, tsThumbTracking,
             // TTreeMouse: the buttons, double clicks and the shown popup menu.
             tsLeftButtonDown, tsLeftDblClick, tsMiddleButtonDown, tsMiddleDblClick, tsRightButtonDown, tsRightDblClick,
             tsPopupMenuShown,
             // TCheckPress.
             tsKeyCheckPending, tsMouseCheckPending,
             // TRubberBand.
             tsDrawSelPending, tsDrawSelecting,
             // TAutoScroller.
             tsScrolling, tsScrollPending,
             // TWheelPanner.
             tsWheelPanning, tsWheelScrolling,
             // TTypeAhead.
             tsIncrementalSearching, tsIncrementalSearchPending,
             // TTreeEditor.
             tsEditing, tsEditPending,
             // TTreeHints.
             tsHint,
             // TTreeClipboard.
             tsClipboardFlushing, tsCopyPending, tsCutPending,
             // TTreeDragSource: the drags that this tree starts.
             tsOLEDragging, tsOLEDragPending, tsUserDragObject, tsFrameworkDragPending,
             // TFrameworkDrop.
             tsFrameworkDragging);
using TTreeStates = TSet<TTreeState>;
// The mouse's, which the others may ask for.
inline constexpr TTreeStates kButtonStates{tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown};

// States that are entered and left in one change, which OnStateChange hears of once. Each part adds the states it
// owns; the tree then makes the change.
struct TTreeStateChange {
  TTreeStates Enter;
  TTreeStates Leave;
};

// crAccumulated stands for several changes that are reported as one.
DECLARE_ENUM(TChangeReason, crIgnore, crAccumulated, crChildAdded, crChildDeleted, crNodeAdded, crNodeCopied,
             crNodeMoved);
DECLARE_ENUM(TTreeUpdateState, usBegin, usBeginSynch, usSynch, usUpdate, usEnd, usEndSynch);

// Its help context is a TTreeErrorCode.
DECLARE_EXCEPTION(ETreeError, Exception);

enum class TTreeErrorCode {
  EditLinkIsNil = 2000,
  WrongMoveTarget,
  WrongStreamFormat,
  WrongStreamVersion,
  StreamTooSmall,
  MissingAnchorChunk,
  DataAfterNodeEnd,
  ClipboardFailed,
  NoUserDataSpace,
};

[[noreturn]] void RaiseTreeError(const WideString& message, int code);
// With the code's own message.
[[noreturn]] void RaiseTreeError(TTreeErrorCode code);

// The same area with left <= right and top <= bottom.
TRect NormalizeRect(const TRect& rect);

// Sent to every control that a theme manager is about to take over; an answer of 1 refuses.
inline constexpr UINT CM_DENYSUBCLASSING = CM_BASE + 2000;

// One step of an animation; false ends it. The last call has a step size of 0.
using TTreeAnimationCallback = std::function<bool(int step, int stepSize)>;
using TTreeGetNodeProc = std::function<void(TBaseTree* sender, TTreeNode* node, void* data, bool& abort)>;

using TTreeChangeEvent = TEvent<void(TBaseTree* sender, TTreeNode* node)>;
using TTreeChangingEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, bool& allowed)>;
using TTreeStructureChangeEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TChangeReason reason)>;
using TTreeUpdatingEvent = TEvent<void(TBaseTree* sender, TTreeUpdateState state)>;
using TTreeStateChangeEvent = TEvent<void(TBaseTree* sender, TTreeStates enter, TTreeStates leave)>;
using TTreeGetNodeDataSizeEvent = TEvent<void(TBaseTree* sender, int& nodeDataSize)>;
using TTreeInitNodeEvent =
    TEvent<void(TBaseTree* sender, TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initialStates)>;
using TTreeInitChildrenEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, std::uint32_t& childCount)>;
using TTreeNodeTransferEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TTreeNode* target, bool& allowed)>;
using TTreeMeasureItemEvent = TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, int& nodeHeight)>;
using TTreeCheckChangingEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TCheckState& newState, bool& allowed)>;
using TTreeFocusChangingEvent = TEvent<void(TBaseTree* sender, TTreeNode* oldNode, TTreeNode* newNode,
                                            TColumnIndex oldColumn, TColumnIndex newColumn, bool& allowed)>;
using TTreeFocusChangeEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column)>;
// A negative result puts the first node first.
using TTreeCompareEvent =
    TEvent<void(TBaseTree* sender, TTreeNode* node1, TTreeNode* node2, TColumnIndex column, int& result)>;
using TTreeNodeStreamEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TStream& stream)>;

}  // namespace tamsenvue

// The vocabulary of a tree's clipboard, dragging and hints.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Com.h"
#include "framework/core/Set.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

// Where a drop would land, seen from the node under the pointer.
DECLARE_ENUM(TDropMode, dmNowhere, dmAbove, dmOnNode, dmBelow);
DECLARE_ENUM(TTreeDragImageKind, diComplete, diMainColumnOnly, diNoImage);
// Through OLE, which reaches other programs, or through the framework.
DECLARE_ENUM(TTreeDragType, dtOLE, dtFramework);
// The bits of the set are the DROPEFFECT values.
DECLARE_ENUM(TDragOperation, doCopy, doMove, doLink);
using TDragOperations = TSet<TDragOperation>;

using TFormatEtcArray = std::vector<FORMATETC>;
using TFormatArray = std::vector<CLIPFORMAT>;

// The settings that the parts read but need not react to.
struct TExchangeSettings {
  std::uint32_t AutoExpandDelay = 1000;
  TTreeNodeAttachMode DefaultPasteMode = amAddChildLast;
  int DragHeight = 350;
  int DragWidth = 200;
  TTreeDragImageKind DragImageKind = diComplete;
  TDragOperations DragOperations{doCopy, doMove};
  TTreeDragType DragType = dtOLE;
  WideString AccessibleName;
};

// Stands between a tree and OLE's drag loop. Its object is also an IDropSource and an IDropTarget.
struct ITreeDragManager : IUnknown {
  // Has the shell take its drag image away.
  virtual void STDMETHODCALLTYPE ForceDragLeave() = 0;
  // That of the drag which is over the tree; without one, a new one for the tree's selection.
  virtual TComPtr<IDataObject> STDMETHODCALLTYPE GetDataObject() = 0;
  // Null unless the drag that is over the tree comes from a tree of this process.
  virtual TBaseTree* STDMETHODCALLTYPE GetDragSource() = 0;
  virtual bool STDMETHODCALLTYPE GetDropTargetHelperSupported() = 0;
  virtual bool STDMETHODCALLTYPE GetIsDropTarget() = 0;
};

using TTreeGetUserClipboardFormatsEvent = TEvent<void(TBaseTree* sender, TFormatEtcArray& formats)>;
using TTreeRenderOLEDataEvent =
    TEvent<void(TBaseTree* sender, const FORMATETC& format, STGMEDIUM& medium, bool forClipboard, HRESULT& result)>;
using TTreeCreateDataObjectEvent = TEvent<void(TBaseTree* sender, TComPtr<IDataObject>& dataObject)>;
using TTreeCreateDragManagerEvent = TEvent<void(TBaseTree* sender, TComPtr<ITreeDragManager>& dragManager)>;
using TTreeDragAllowedEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, bool& allowed)>;
// The points of these two are in client coordinates. A drag through the framework has no data object.
using TTreeDragOverEvent = TEvent<void(TBaseTree* sender, TObject* source, TShiftState shift, TDragState state,
                                       TPoint point, TDropMode mode, DWORD& effect, bool& accept)>;
using TTreeDragDropEvent =
    TEvent<void(TBaseTree* sender, TObject* source, IDataObject* dataObject, const TFormatArray& formats,
                TShiftState shift, TPoint point, DWORD& effect, TDropMode mode)>;

DECLARE_ENUM(THintAnimationType, hatNone, hatFade, hatSlide, hatSystemDefault);
DECLARE_ENUM(TTreeHintMode, hmDefault, hmHint, hmHintAndDefault, hmTooltip);
// By default a tooltip wraps if its node does.
DECLARE_ENUM(TTreeTooltipLineBreakStyle, hlbDefault, hlbForceSingleLine, hlbForceMultiLine);

}  // namespace tamsenvue

__CRT_UUID_DECL(tamsenvue::ITreeDragManager, 0xEFF789B6, 0x9492, 0x4A74, 0x90, 0x4C, 0x50, 0x59, 0xB3, 0x05, 0xB0, 0xA6)

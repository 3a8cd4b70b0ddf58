#include "tree/exchange/DragManager.h"

#include "tree/BaseTree.h"
#include "tree/exchange/DataObject.h"

namespace tamsenvue {

TTreeDragManager::TTreeDragManager(TBaseTree& owner)
    : FOwner(&owner), FDropTargetHelper(ShellDrag().CreateTargetHelper()) {}

template <class Work>
HRESULT TTreeDragManager::WithOwner(DWORD* effect, Work work) {
  if (effect == nullptr) {
    return E_INVALIDARG;
  }
  TBaseTree* owner = FOwner.Get();
  const TLifeGuard alive(owner);
  const HRESULT result = owner != nullptr ? GuardCom([&] { return work(*owner); }, E_UNEXPECTED) : E_UNEXPECTED;
  if (FAILED(result)) {
    *effect = DROPEFFECT_NONE;
  }
  return result;
}

void TTreeDragManager::ForceDragLeave() {
  if (UsesHelper()) {
    FDropTargetHelper->DragLeave();
  }
}

TComPtr<IDataObject> TTreeDragManager::GetDataObject() {
  TBaseTree* owner = FOwner.Get();
  if (FDataObject || owner == nullptr) {
    return FDataObject;
  }
  const TComPtr<IDataObject> ownersObject = owner->DoCreateDataObject();
  return ownersObject ? ownersObject : TComPtr<IDataObject>(MakeCom<TTreeDataObject>(*owner, false));
}

HRESULT TTreeDragManager::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
  constexpr DWORD kBothButtons = MK_LBUTTON | MK_RBUTTON;
  const DWORD buttons = keyState & kBothButtons;
  if (escapePressed != FALSE || buttons == kBothButtons || FOwner.Get() == nullptr) {
    return DRAGDROP_S_CANCEL;
  }
  return buttons == 0 ? DRAGDROP_S_DROP : S_OK;
}

HRESULT TTreeDragManager::GiveFeedback(DWORD /*effect*/) {
  return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT TTreeDragManager::DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) {
  return WithOwner(effect, [&](TBaseTree& owner) {
    TPoint position(point.x, point.y);
    FDataObject = dataObject;
    FIsDropTarget = true;
    FFullDragging = ShellDrag().FullDragging();
    if (!FFullDragging) {
      // The source may have locked the screen to draw its image.
      ::LockWindowUpdate(nullptr);
    }
    if (UsesHelper()) {
      FDropTargetHelper->DragEnter(owner.GetHandle(), dataObject, &position, *effect);
    }
    FDragSource = TWeakTree(owner.GetTreeFromDataObject(dataObject));
    return owner.DragEnter(keyState, position, *effect);
  });
}

HRESULT TTreeDragManager::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
  return WithOwner(effect, [&](TBaseTree& owner) {
    TPoint position(point.x, point.y);
    if (UsesHelper()) {
      FDropTargetHelper->DragOver(&position, *effect);
    }
    return owner.DragOver(FDragSource.Get(), keyState, dsDragMove, position, *effect);
  });
}

HRESULT TTreeDragManager::DragLeave() {
  const TComPtr<IDropTarget> self(this);
  ForceDragLeave();
  DWORD effect = DROPEFFECT_NONE;
  WithOwner(&effect, [](TBaseTree& owner) {
    owner.DragLeave();
    return S_OK;
  });
  ForgetDrag();
  return S_OK;
}

HRESULT TTreeDragManager::Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) {
  const TComPtr<IDropTarget> self(this);
  const HRESULT result = WithOwner(effect, [&](TBaseTree& owner) {
    TPoint position(point.x, point.y);
    if (UsesHelper()) {
      FDropTargetHelper->Drop(dataObject, &position, *effect);
    }
    return owner.DragDrop(dataObject, keyState, position, *effect);
  });
  ForgetDrag();
  return result;
}

void TTreeDragManager::ForgetDrag() {
  FIsDropTarget = false;
  FDragSource = {};
  FDataObject.Reset();
}

}  // namespace tamsenvue

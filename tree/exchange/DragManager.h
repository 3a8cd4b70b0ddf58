#pragma once

#include "tree/exchange/ExchangeTypes.h"
#include "tree/exchange/ShellDrag.h"
#include "tree/exchange/TreeReference.h"

namespace tamsenvue {

// What OLE's drag loop talks to. It keeps the shell's drag image informed, and hands the rest on to its tree; if it
// outlives that, it refuses every drag.
class TTreeDragManager : public TInterfacedObject<ITreeDragManager, IDropSource, IDropTarget> {
 public:
  explicit TTreeDragManager(TBaseTree& owner);

  void STDMETHODCALLTYPE ForceDragLeave() override;
  TComPtr<IDataObject> STDMETHODCALLTYPE GetDataObject() override;
  TBaseTree* STDMETHODCALLTYPE GetDragSource() override { return FDragSource.Get(); }
  bool STDMETHODCALLTYPE GetDropTargetHelperSupported() override { return static_cast<bool>(FDropTargetHelper); }
  bool STDMETHODCALLTYPE GetIsDropTarget() override { return FIsDropTarget; }

  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;

 private:
  // Runs `work` with the tree. Whatever fails leaves the effect at none.
  template <class Work>
  HRESULT WithOwner(DWORD* effect, Work work);
  bool UsesHelper() const { return FDropTargetHelper && FFullDragging; }
  void ForgetDrag();

  TWeakTree FOwner;
  TWeakTree FDragSource;
  TComPtr<IDataObject> FDataObject;
  TComPtr<IDropTargetHelper> FDropTargetHelper;
  bool FIsDropTarget = false;
  bool FFullDragging = false;
};

}  // namespace tamsenvue

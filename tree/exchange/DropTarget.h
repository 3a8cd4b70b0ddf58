#pragma once

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/exchange/ExchangeTypes.h"
#include "tree/input/InputHooks.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TTreeDragImage;
class TTreeMouse;

// The tree's side of a drag that is over it: which node it is on, and what a drop there would do.
// Points are in screen coordinates unless they are called client points.
class TTreeDropTarget : public TTreeViewPart {
 public:
  TTreeDropTarget(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TPaintHooks& paintHooks,
                  const TBaseTree::TInputHooks& inputHooks, const TBaseTree::TExchangeHooks& exchangeHooks,
                  TTreeMouse& mouse)
      : TTreeViewPart(tree),
        FModelHooks(modelHooks),
        FPaintHooks(paintHooks),
        FInputHooks(inputHooks),
        FExchangeHooks(exchangeHooks),
        FMouse(mouse) {}

  static DWORD SuggestEffect(bool fromSameTree, TShiftState shift, DWORD allowed);

  ITreeDragManager& GetManager();
  bool IsDropTarget() const { return FManager && FManager->GetIsDropTarget(); }
  TTreeNode* GetNode() const { return FNode; }
  TDropMode GetLastDropMode() const { return FMode; }
  void SetLastDropMode(TDropMode value) { FMode = value; }
  // Has the window take OLE drops, or not, as toAcceptOLEDrop says.
  void UpdateRegistration();

  void Enter(DWORD keyState, TPoint point, DWORD& effect);
  void Over(TObject* source, DWORD keyState, TDragState state, TPoint point, DWORD& effect);
  void Leave();
  HRESULT Drop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect);
  void Expand();

  // Moves the target, and repaints the rows of the old one and the new one.
  void SetNode(TTreeNode* node);
  // The keys of the drag with the mouse buttons that were pressed in this tree.
  TShiftState ShiftOf(DWORD keyState) const;

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;
  void WindowCreated() override { UpdateRegistration(); }
  void WindowDestroying() override { Revoke(); }

 private:
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TTreeMouse& FMouse;
  void Revoke();
  // The image of a tree of this process, unless the shell draws it.
  TTreeDragImage* OwnImageOf(TObject* source);
  void Ask(TObject* source, DWORD keyState, TDragState state, TPoint clientPoint, DWORD& effect);
  bool ScrollAtEdges(TPoint clientPoint, bool underImage);
  // Returns the area whose look has changed.
  TRect Track(TPoint clientPoint);
  void StartExpandTimer();
  TDropMode ModeBeside(TTreeNode* node, TPoint clientPoint);
  TRect RowOf(TTreeNode* node);

  TComPtr<ITreeDragManager> FManager;
  HWND FRegisteredWindow = nullptr;
  TTreeNode* FNode = nullptr;
  TDropMode FMode = dmNowhere;
};

}  // namespace tamsenvue

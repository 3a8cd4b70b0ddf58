#pragma once

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TCheckPress;
class TNodeStore;
class TRubberBand;
class TTreeEditor;
class TTypeAhead;

// The key messages. It carries out the command keys, and leaves the rest to TKeyNavigation and to the search.
class TTreeKeyboard : public TTreeViewPart {
 public:
  TTreeKeyboard(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TPaintHooks& paintHooks,
                const TBaseTree::TInputHooks& inputHooks, TNodeStore& store, TCheckPress& checkPress,
                TTreeEditor& editor, TRubberBand& band, TTypeAhead& typeAhead)
      : TTreeViewPart(tree),
        FModelHooks(modelHooks),
        FPaintHooks(paintHooks),
        FInputHooks(inputHooks),
        FStore(store),
        FCheckPress(checkPress),
        FEditor(editor),
        FRubberBand(band),
        FTypeAhead(typeAhead) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
  TCheckPress& FCheckPress;
  TTreeEditor& FEditor;
  TRubberBand& FRubberBand;
  TTypeAhead& FTypeAhead;

  void WMKeyDown(TMessage& message);
  // False for a key that is text for the search.
  bool RunCommand(WORD key, TShiftState shift);
  // The four signs of the keypad.
  void ExpandOrCollapse(WORD key, TShiftState shift);
  void ShowHelp();
  void ShowPopupMenu(TTreeNode* node);
};

}  // namespace tamsenvue

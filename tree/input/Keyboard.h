#pragma once

#include "tree/TreePart.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TNodeStore;
class TCheckPress;
class TTreeEditor;
class TRubberBand;

// The key messages. It carries out the command keys, and leaves the rest to TKeyNavigation and to the search.
class TTreeKeyboard : public TTreePart {
 public:
  TTreeKeyboard(TBaseTree& tree, TNodeStore& store, TCheckPress& checkPress, TTreeEditor& editor, TRubberBand& band)
      : TTreePart(tree), FStore(store), FCheckPress(checkPress), FEditor(editor), FRubberBand(band) {}

  bool HandleMessage(TMessage& message) override;

 private:
  TNodeStore& FStore;
  TCheckPress& FCheckPress;
  TTreeEditor& FEditor;
  TRubberBand& FRubberBand;

  void WMKeyDown(TMessage& message);
  // False for a key that is text for the search.
  bool RunCommand(WORD key, TShiftState shift);
  // The four signs of the keypad.
  void ExpandOrCollapse(WORD key, TShiftState shift);
  void ShowHelp();
  void ShowPopupMenu(TTreeNode* node);
};

}  // namespace tamsenvue

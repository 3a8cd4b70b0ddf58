#pragma once

#include "tree/TreePart.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

// The key messages. It carries out the command keys, and leaves the rest to TKeyNavigation and to the search.
class TTreeKeyboard : public TTreePart {
 public:
  using TTreePart::TTreePart;

  bool HandleMessage(TMessage& message) override;

 private:
  void WMKeyDown(TMessage& message);
  // False for a key that is text for the search.
  bool RunCommand(WORD key, TShiftState shift);
  // The four signs of the keypad.
  void ExpandOrCollapse(WORD key, TShiftState shift);
  void ShowHelp();
  void ShowPopupMenu(TTreeNode* node);
};

}  // namespace tamsenvue

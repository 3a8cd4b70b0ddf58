#pragma once

#include "framework/forms/HintWindow.h"

namespace tamsenvue {

class TOdcCustomListBox;

// Shows the whole text of a row that is too long for its list, on top of that row.
class TRowHint {
 public:
  explicit TRowHint(TOdcCustomListBox& list) : FList(list) {}

  // Shows, keeps or cancels the hint for the mouse at a client point.
  void Track(TPoint point);
  void Cancel() { FWindow.reset(); }
  // Null while no hint shows.
  THintWindow* GetWindow() const { return FWindow.get(); }

 private:
  bool NeedsHint(int row);

  TOdcCustomListBox& FList;
  TOwned<THintWindow> FWindow;
  TPoint FOrigin;
};

}  // namespace tamsenvue

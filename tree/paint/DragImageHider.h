#pragma once

#include "framework/core/Win32.h"

namespace tamsenvue {

// Takes the framework's drag image off the screen while the tree changes the pixels under it.
class [[nodiscard]] TDragImageHider {
 public:
  // Only a drag of the framework shows that image, and only while it is over the tree.
  explicit TDragImageHider(bool frameworkDragging) : FHidden(frameworkDragging) { Show(false); }
  ~TDragImageHider() { Show(true); }
  TDragImageHider(const TDragImageHider&) = delete;
  TDragImageHider& operator=(const TDragImageHider&) = delete;

 private:
  void Show(bool show) const {
    if (FHidden) {
      ::ImageList_DragShowNolock(show);
    }
  }

  bool FHidden;
};

}  // namespace tamsenvue

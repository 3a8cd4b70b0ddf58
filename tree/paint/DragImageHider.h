#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// Takes the framework's drag image off the screen while the tree changes the pixels under it.
class [[nodiscard]] TDragImageHider {
 public:
  explicit TDragImageHider(const TBaseTree& tree) : FHidden(tree.HasState(tsFrameworkDragging)) { Show(false); }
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

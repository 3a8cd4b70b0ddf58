#pragma once

#include <cstdint>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"

namespace tamsenvue {

class TNodeStore;
class TNodeWatch;

// Expands and collapses nodes: asks the owner, animates, and scrolls the result into view.
class TExpander : public TModelPart {
 public:
  static constexpr TTreeStates kOwnStates{tsCollapsing, tsExpanding};

  static constexpr std::uint32_t kDefaultAnimationDuration = 200;

  TExpander(const TModelHost& host, TModelView& view, TNodeStore& store)
      : TModelPart(host, kOwnStates), FView(view), FStore(store) {}

  std::uint32_t GetAnimationDuration() const { return FAnimationDuration; }
  void SetAnimationDuration(std::uint32_t value);

  void ToggleNode(TTreeNode* node);
  // Both take the root for the whole tree.
  void FullExpand(TTreeNode* node);
  void FullCollapse(TTreeNode* node);

 private:
  TModelView& FView;
  TNodeStore& FStore;

  // These answer whether the owner allowed it.
  bool Collapse(const TNodeWatch& toggled);
  bool Expand(const TNodeWatch& toggled);
  bool MayAnimate(const TTreeNode* node) const;
  void SlideRowsBelow(TTreeNode* node, bool expand);
  void ShowToggled(TTreeNode* node, const TTreeNode* oldTopNode);

  std::uint32_t FAnimationDuration = kDefaultAnimationDuration;
};

}  // namespace tamsenvue

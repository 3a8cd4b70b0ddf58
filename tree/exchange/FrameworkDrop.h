#pragma once

#include "framework/controls/Drag.h"
#include "tree/TreePart.h"

namespace tamsenvue {

// Turns the framework's drag messages into the calls that an OLE drag makes of the tree.
class TFrameworkDrop : public TTreePart {
 public:
  using TTreePart::TTreePart;

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  LRESULT CMDrag(TDragMessage kind, const TDragRec& drag);
  TObject* SourceOf(const TDragRec& drag) const;
  DWORD Over(const TDragRec& drag, TDragState state);
  void Drop(const TDragRec& drag);
  TControl* FindTarget(const TDragRec& drag);

  // As of the last message. The framework has the drag leave the tree before it drops there.
  TTreeNode* FNode = nullptr;
  DWORD FEffect = DROPEFFECT_NONE;
};

}  // namespace tamsenvue

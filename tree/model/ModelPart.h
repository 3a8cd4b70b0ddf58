#pragma once

#include "tree/model/ModelHost.h"
#include "tree/model/TreePart.h"

namespace tamsenvue {

// A part of the model: what it asks of the tree, it asks of its host.
class TModelPart : public TTreePart {
 public:
  explicit TModelPart(const TModelHost& host, TTreeStates ownStates = {}) : TTreePart(ownStates), FHost(host) {}

 protected:
  const TModelHost& FHost;

 private:
  TTreeStates TreeStates() const final { return FHost.GetTreeStates(); }
  void ApplyStates(TTreeStates enter, TTreeStates leave) const final { FHost.DoStateChange(enter, leave); }
};

}  // namespace tamsenvue

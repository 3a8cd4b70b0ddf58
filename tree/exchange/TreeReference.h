// How objects that others hold, and data that other processes can read and forge, refer to a tree.
#pragma once

#include <memory>

#include "framework/core/Handle.h"
#include "tree/TreeViewPart.h"

namespace tamsenvue {

// Null from the moment the tree begins to be freed.
class TWeakTree {
 public:
  TWeakTree() = default;
  // For any address: it refers to nothing unless a living tree is there.
  explicit TWeakTree(const void* tree);

  TBaseTree* Get() const { return FLink != nullptr ? *FLink : nullptr; }

 private:
  std::shared_ptr<TBaseTree*> FLink;
};

// Lists its tree among the living ones.
class TTreeReference : public TTreeViewPart {
 public:
  explicit TTreeReference(TBaseTree& tree);
  ~TTreeReference() override;

  // The content of the reference format.
  static TGlobalMemory Render(const TBaseTree& tree);
  // The tree that made the object, if it lives in this process.
  static TBaseTree* Resolve(IDataObject* dataObject);

  void Shutdown() override;

 private:
  std::shared_ptr<TBaseTree*> FLink;
};

}  // namespace tamsenvue

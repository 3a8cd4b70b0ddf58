#pragma once

namespace tamsenvue {

class TBaseTree;
class TComponent;
struct TMessage;
class TTreeNode;

// A collaborator of a tree: it has the state and the algorithms of one job. The tree makes its parts in its
// constructor, owns them, and tells each of them, in that order, of the events below. Each part is handed there the
// hooks and the other parts that it uses (see TTreeParts). A part's constructor and destructor leave the tree alone,
// since the tree is not whole then.
class TTreePart {
 public:
  explicit TTreePart(TBaseTree& tree) : FTree(tree) {}
  virtual ~TTreePart() = default;
  TTreePart(const TTreePart&) = delete;
  TTreePart& operator=(const TTreePart&) = delete;

  // The part's share of the message map. True takes the message: neither the later parts nor the base class see it,
  // unless the handler calls the tree's DispatchInherited.
  virtual bool HandleMessage(TMessage& /*message*/) { return false; }
  // The node is about to be freed: drop every reference to it. This runs for each node, so it must be quick, and it
  // must fire no event.
  virtual void ForgetNode(const TTreeNode* /*node*/) noexcept {}
  // A component that the tree watches, or that has the same owner, is being freed.
  virtual void ForgetComponent(const TComponent* /*component*/) {}
  // The tree has a new window; it is about to lose it (WM_NCDESTROY).
  virtual void WindowCreated() {}
  virtual void WindowDestroying() {}
  // The tree is being freed, but is still whole, with its nodes and its window: stop what runs, and let go of others.
  virtual void Shutdown() {}

 protected:
  // The public face; what else the part calls, it was handed.
  TBaseTree& FTree;
};

}  // namespace tamsenvue

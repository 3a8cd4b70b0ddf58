#pragma once

namespace tamsenvue {

class TBaseTree;
class TComponent;
struct TMessage;
struct TPoint;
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

  // What the model is about to do, or has done, for the parts that show it or work on it. A question answers false to
  // stop what the model was about to do; the later parts are not asked then.
  // The focus is about to leave its node for another; an edit of it must end first.
  virtual bool FocusLeaving() { return true; }
  // The owner's code sets the focused node or column, which no part may refuse.
  virtual void FocusSet() {}
  // Nodes are about to be sorted; an edit must end first.
  virtual bool SortStarting() { return true; }
  // A node is about to be reset: its children go, and it is initialised again.
  virtual void NodeResetting() {}
  // A node is about to be taken out of the tree and freed.
  virtual void NodeDeleting() {}
  // All nodes are about to go; they are gone.
  virtual void ClearStarting() {}
  virtual void Cleared() {}
  // Rows moved in the window: a node's height changed, or the header's layout did.
  virtual void RowsMoved() {}
  // The rows scrolled under the mouse pointer, which stands at `cursor` in the client area.
  virtual void ScrolledUnder(const TPoint& /*cursor*/) {}

 protected:
  // The public face; what else the part calls, it was handed.
  TBaseTree& FTree;
};

}  // namespace tamsenvue

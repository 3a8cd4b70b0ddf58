#pragma once

#include "framework/core/Scope.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TComponent;
struct TMessage;
struct TPoint;
class TTreeNode;

// A collaborator of a tree: it has the state and the algorithms of one job. The tree makes its parts in its
// constructor, owns them, and tells each of them, in that order, of the events below. Each part is handed there the
// hooks and the other parts that it uses (see TTreeParts). A part's constructor and destructor leave the tree alone,
// since the tree is not whole then. A part of the model is a TModelPart, which reaches the tree through its host; the
// others are TTreeViewParts, which are handed the tree itself.
//
// Each of the tree's states has one owner, the tree or a part, which alone sets and clears it; the others ask it. A
// part that owns states declares them as its kOwnStates and hands them to this base, and TTreeParts checks at compile
// time that every state has one owner.
class TTreePart {
 public:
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

  TTreeStates GetOwnStates() const { return FOwnStates; }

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
  explicit TTreePart(TTreeStates ownStates) : FOwnStates(ownStates) {}

  // The part changes its own states through these. In the checked build a state that it does not own fails an
  // assertion at once, before anything changes.
  void EnterState(TTreeState state) const { ChangeStates({state}); }
  void LeaveState(TTreeState state) const { ChangeStates({}, {state}); }
  // A state that is in both sets is left.
  void ChangeStates(TTreeStates enter, TTreeStates leave = {}) const;
  // Enters the state until the end of the scope; one that is already set stays set.
  auto StateScope(TTreeState state) const {
    return TScopeExit([this, entered = EnterForScope(state)] { ChangeStates({}, entered); });
  }
  // The states, once they are checked to be the part's own: what it adds to a change that several owners make as one.
  TTreeStates Owned(TTreeStates states) const;
  // Makes a change to which each owner has added its own states.
  void ChangeStates(const TTreeStateChange& change) const;

 private:
  // The tree's states, and the one way in which they change, as the tree has them.
  virtual TTreeStates TreeStates() const = 0;
  virtual void ApplyStates(TTreeStates enter, TTreeStates leave) const = 0;

  // The state, unless it was set already.
  TTreeStates EnterForScope(TTreeState state) const;

  TTreeStates FOwnStates;
};

}  // namespace tamsenvue

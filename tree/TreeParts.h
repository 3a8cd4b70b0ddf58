#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "tree/ModelHooks.h"
#include "tree/exchange/Accessibility.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/DropTarget.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/exchange/FrameworkDrop.h"
#include "tree/exchange/HintHooks.h"
#include "tree/exchange/Hints.h"
#include "tree/exchange/TreeClipboard.h"
#include "tree/exchange/TreeReference.h"
#include "tree/frame/FrameHooks.h"
#include "tree/frame/FrameMessages.h"
#include "tree/frame/TreeViewMessages.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Editor.h"
#include "tree/input/HotTracker.h"
#include "tree/input/InputFocus.h"
#include "tree/input/InputHooks.h"
#include "tree/input/Keyboard.h"
#include "tree/input/Mouse.h"
#include "tree/input/RubberBand.h"
#include "tree/input/TypeAhead.h"
#include "tree/input/WheelPanner.h"
#include "tree/model/ChangeNotifier.h"
#include "tree/model/CheckStates.h"
#include "tree/model/Expander.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeReader.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/NodeStore.h"
#include "tree/model/NodeWalker.h"
#include "tree/model/PositionCache.h"
#include "tree/model/StructureEditor.h"
#include "tree/paint/Images.h"
#include "tree/paint/Lines.h"
#include "tree/paint/NodeInvalidator.h"
#include "tree/paint/NonClientArea.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/Painter.h"
#include "tree/paint/Scroller.h"

namespace tamsenvue {

// The tree's hooks by topic, of which it hands each part those that it calls.
struct TTreeHooks {
  TBaseTree::TFrameHooks Frame;
  TBaseTree::TModelHooks Model;
  TBaseTree::TPaintHooks Paint;
  TBaseTree::TInputHooks Input;
  TBaseTree::THintHooks Hint;
  TBaseTree::TExchangeHooks Exchange;
};

// Whether no state is in two of the sets.
constexpr bool AreDisjoint(std::span<const TTreeStates> sets) {
  TTreeStates seen;
  for (const TTreeStates set : sets) {
    if (seen.HasAny(set)) {
      return false;
    }
    seen += set;
  }
  return true;
}

constexpr TTreeStates UnionOf(std::span<const TTreeStates> sets) {
  TTreeStates all;
  for (const TTreeStates set : sets) {
    all += set;
  }
  return all;
}

// The node store and the parts of a tree, each made with what it uses. They are declared in the order in which they
// see messages and events. A part may be handed one that is declared after it, since no part uses another before the
// tree is whole.
struct TTreeParts {
  // `allParts` lists these and those that a descendant adds, in the order in which they see messages.
  TTreeParts(TBaseTree& tree, const TTreeHooks& hooks, const std::vector<TTreePart*>& allParts,
             std::function<void()> beforeStoreChange);

  // In the order of the members.
  std::vector<TTreePart*> List();

  // The states of the tree's own calls, and of each part that owns states. Each state has one owner among them.
  static constexpr std::array kStateOwners{
      TBaseTree::kOwnStates,     TPositionCache::kOwnStates, TChangeNotifier::kOwnStates, TStructureEditor::kOwnStates,
      TExpander::kOwnStates,     TCheckStates::kOwnStates,   TNodeSelection::kOwnStates,  TTreePainter::kOwnStates,
      TTreeScroller::kOwnStates, TTreeMouse::kOwnStates,     TCheckPress::kOwnStates,     TRubberBand::kOwnStates,
      TAutoScroller::kOwnStates, TWheelPanner::kOwnStates,   TTypeAhead::kOwnStates,      TTreeEditor::kOwnStates,
      TTreeHints::kOwnStates,    TTreeClipboard::kOwnStates, TTreeDragSource::kOwnStates, TFrameworkDrop::kOwnStates};

  // For the helpers that the tree makes as it needs them.
  const TTreeHooks Hooks;
  TNodeStore Store;
  TWalkInitializer WalkInitializer;

  TPositionCache PositionCache;
  TChangeNotifier Notifier;
  TStructureEditor Structure;
  TExpander Expander;
  TCheckStates Checks;
  TNodeSelection Selection;
  TNodeFocus Focus;
  TNodeReader Reader;

  TTreePainter Painter;
  TTreeLines Lines;
  TTreeImages Images;
  TNodeInvalidator Invalidator;
  TTreeScroller Scroller;
  TNonClientArea NonClientArea;

  TTreeMouse Mouse;
  THotTracker HotTracker;
  TCheckPress CheckPress;
  TRubberBand RubberBand;
  TAutoScroller AutoScroller;
  TWheelPanner Panner;
  TTreeKeyboard Keyboard;
  TTypeAhead TypeAhead;
  TTreeEditor Editor;
  TInputFocus InputFocus;

  TTreeHints Hints;

  TTreeReference Reference;
  TTreeClipboard Clipboard;
  TTreeDragSource DragSource;
  TTreeDropTarget DropTarget;
  TFrameworkDrop FrameworkDrop;
  TTreeAccessibility Accessibility;

  TTreeViewMessages ViewMessages;
  TFrameMessages FrameMessages;
};

}  // namespace tamsenvue

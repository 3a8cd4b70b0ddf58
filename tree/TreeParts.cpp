#include "tree/TreeParts.h"

#include <utility>

namespace tamsenvue {

TTreeParts::TTreeParts(TBaseTree& tree, const std::vector<TTreePart*>& allParts,
                       std::function<void()> beforeStoreChange)
    : Store(&tree, std::move(beforeStoreChange)),
      PositionCache(tree),
      Notifier(tree),
      Structure(tree, Store, Focus, Notifier),
      Expander(tree, Store),
      Checks(tree, Store),
      Selection(tree, Store, Focus),
      Focus(tree, Store),
      Reader(tree, Store),
      Painter(tree, Lines, Images),
      Lines(tree),
      Images(tree),
      Invalidator(tree),
      Scroller(tree),
      Frame(tree),
      Mouse(tree, Store, Editor, RubberBand, CheckPress, AutoScroller, Panner),
      HotTracker(tree, Store, Panner, AutoScroller),
      CheckPress(tree, Store),
      RubberBand(tree, Store),
      AutoScroller(tree, Panner, RubberBand),
      Panner(tree, AutoScroller),
      Keyboard(tree, Store, CheckPress, Editor, RubberBand),
      TypeAhead(tree, Store),
      Editor(tree, Store, AutoScroller, CheckPress, RubberBand),
      InputFocus(tree, CheckPress, RubberBand),
      Hints(tree),
      Reference(tree),
      Clipboard(tree, Structure),
      DragSource(tree, Structure, DropTarget),
      DropTarget(tree),
      FrameworkDrop(tree, DropTarget),
      Accessibility(tree),
      ViewMessages(tree),
      FrameMessages(tree, allParts) {}

std::vector<TTreePart*> TTreeParts::List() {
  return {&PositionCache, &Notifier,      &Structure,     &Expander,     &Checks,       &Selection, &Focus,
          &Reader,        &Painter,       &Lines,         &Images,       &Invalidator,  &Scroller,  &Frame,
          &Mouse,         &HotTracker,    &CheckPress,    &RubberBand,   &AutoScroller, &Panner,    &Keyboard,
          &TypeAhead,     &Editor,        &InputFocus,    &Hints,        &Reference,    &Clipboard, &DragSource,
          &DropTarget,    &FrameworkDrop, &Accessibility, &ViewMessages, &FrameMessages};
}

}  // namespace tamsenvue

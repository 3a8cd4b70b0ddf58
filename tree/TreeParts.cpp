#include "tree/TreeParts.h"

#include <utility>

namespace tamsenvue {

static_assert(AreDisjoint(TTreeParts::kStateOwners), "A tree state has two owners");
static_assert(UnionOf(TTreeParts::kStateOwners) == TTreeStates::All(), "A tree state has no owner");

TTreeParts::TTreeParts(TBaseTree& tree, const TTreeHooks& hooks, const std::vector<TTreePart*>& allParts,
                       std::function<void()> beforeStoreChange)
    : Hooks(hooks),
      Store(&tree, std::move(beforeStoreChange)),
      WalkInitializer(Hooks.Model),
      PositionCache(Hooks.Model),
      Notifier(Hooks.Model, Invalidator),
      Structure(Hooks.Model, Invalidator, Store, Focus, Notifier),
      Expander(Hooks.Model, Invalidator, Store),
      Checks(Hooks.Model, Invalidator, Store),
      Selection(Hooks.Model, Invalidator, Store, Focus),
      Focus(Hooks.Model, Invalidator, Store),
      Reader(Hooks.Model, Store),
      Painter(tree, hooks.Paint, Lines, Images),
      Lines(tree, hooks.Paint),
      Images(tree, hooks.Paint),
      Invalidator(tree),
      Scroller(tree, hooks.Paint),
      NonClientArea(tree, hooks.Paint),
      Mouse(tree, hooks.Model, hooks.Input, hooks.Exchange, Store, Editor, RubberBand, CheckPress, AutoScroller, Panner,
            DragSource, Selection),
      HotTracker(tree, hooks.Input, Store, Panner, AutoScroller, Hints),
      CheckPress(tree, hooks.Frame, hooks.Model, Store),
      RubberBand(tree, hooks.Model, hooks.Paint, hooks.Input, Store, Selection),
      AutoScroller(tree, hooks.Input, Panner, RubberBand, FrameworkDrop),
      Panner(tree, hooks.Input, AutoScroller),
      Keyboard(tree, hooks.Model, hooks.Paint, hooks.Input, Store, CheckPress, Editor, RubberBand, TypeAhead),
      TypeAhead(tree, hooks.Input, Store),
      Editor(tree, hooks.Input, Store, AutoScroller, CheckPress, RubberBand, Selection, DragSource),
      InputFocus(tree, hooks.Input, CheckPress, RubberBand, Mouse, DragSource, Selection),
      Hints(tree, hooks.Paint, hooks.Hint, Editor, AutoScroller, DragSource),
      Reference(tree),
      Clipboard(tree, hooks.Exchange, Structure),
      DragSource(tree, hooks.Model, hooks.Input, hooks.Exchange, Structure, DropTarget, Mouse, Selection,
                 FrameworkDrop),
      DropTarget(tree, hooks.Model, hooks.Paint, hooks.Input, hooks.Exchange, Mouse),
      FrameworkDrop(tree, hooks.Input, hooks.Exchange, DropTarget, DragSource, Selection, Editor),
      Accessibility(tree),
      ViewMessages(tree, hooks.Paint),
      FrameMessages(tree, hooks.Frame, hooks.Paint, allParts) {}

std::vector<TTreePart*> TTreeParts::List() {
  return {&PositionCache, &Notifier,      &Structure,     &Expander,     &Checks,       &Selection, &Focus,
          &Reader,        &Painter,       &Lines,         &Images,       &Invalidator,  &Scroller,  &NonClientArea,
          &Mouse,         &HotTracker,    &CheckPress,    &RubberBand,   &AutoScroller, &Panner,    &Keyboard,
          &TypeAhead,     &Editor,        &InputFocus,    &Hints,        &Reference,    &Clipboard, &DragSource,
          &DropTarget,    &FrameworkDrop, &Accessibility, &ViewMessages, &FrameMessages};
}

}  // namespace tamsenvue

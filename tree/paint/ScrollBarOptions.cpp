#include "tree/paint/ScrollBarOptions.h"

#include "tree/BaseTree.h"

namespace tamsenvue {

void TScrollBarOptions::Publish(TPropertyTable<TScrollBarOptions>& table) {
  using T = TScrollBarOptions;
  table.Add("AlwaysVisible", &T::GetAlwaysVisible, &T::SetAlwaysVisible).Default(false);
  table.Add("HorizontalIncrement", &T::GetHorizontalIncrement, &T::SetHorizontalIncrement).Default(kDefaultIncrement);
  table.Add("ScrollBars", &T::GetScrollBars, &T::SetScrollBars).Default(ssBoth);
  table.Add("ScrollBarStyle", &T::GetScrollBarStyle, &T::SetScrollBarStyle).Default(sbmRegular);
  table.Add("VerticalIncrement", &T::GetVerticalIncrement, &T::SetVerticalIncrement).Default(kDefaultIncrement);
}

TPersistent* TScrollBarOptions::GetOwner() const {
  return &FTree;
}

void TScrollBarOptions::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TScrollBarOptions*>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  SetAlwaysVisible(other->FAlwaysVisible);
  SetHorizontalIncrement(other->FHorizontalIncrement);
  SetScrollBars(other->FScrollBars);
  SetVerticalIncrement(other->FVerticalIncrement);
}

void TScrollBarOptions::SetAlwaysVisible(bool value) {
  if (Store(FAlwaysVisible, value) && FTree.IsLive()) {
    FTree.RecreateWnd();
  }
}

void TScrollBarOptions::SetScrollBars(TScrollStyle value) {
  if (Store(FScrollBars, value) && FTree.IsLive()) {
    FTree.RecreateWnd();
  }
}

void TScrollBarOptions::SetScrollBarStyle(TScrollBarStyle value) {
  Assert(value == sbmRegular, "Flat scrollbars styles are disabled.");
}

}  // namespace tamsenvue

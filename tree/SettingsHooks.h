#pragma once

#include "tree/ColumnTypes.h"

namespace tamsenvue {

// What a tree does when a switch of its options or one of its colours changes, besides repainting. The tree hands
// it to the options and colours that it makes; a set that has none only stores what it is given.
class TTreeSettingsHooks {
 public:
  virtual void UpdateThemeState() const = 0;
  virtual void PrepareBitmaps(bool needButtons, bool needLines) const = 0;
  virtual void StoreFocusedColumn(TColumnIndex value) const = 0;
  virtual void UpdateDropTarget() const = 0;

 protected:
  ~TTreeSettingsHooks() = default;
};

}  // namespace tamsenvue

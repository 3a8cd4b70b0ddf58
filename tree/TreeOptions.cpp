#include "tree/TreeOptions.h"

#include "framework/streaming/Reader.h"
#include "tree/BaseTree.h"
#include "tree/SettingsHooks.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

// Each stands for the option that has "to" in place of its "vo".
DECLARE_QUALIFIED_ENUM(TOldTreeOption, voAcceptOLEDrop, voAnimatedToggle, voAutoDropExpand, voAutoExpand, voAutoScroll,
                       voAutoSort, voAutoSpanColumns, voAutoTristateTracking, voCheckSupport, voDisableDrawSelection,
                       voEditable, voExtendedFocus, voFullRowSelect, voGridExtensions, voHideFocusRect, voHideSelection,
                       voHotTrack, voInitOnSave, voLevelSelectConstraint, voMiddleClickSelect, voMultiSelect,
                       voRightClickSelect, voPopupMode, voShowBackground, voShowButtons, voShowDropmark,
                       voShowHorzGridLines, voShowRoot, voShowTreeLines, voShowVertGridLines, voSiblingSelectConstraint,
                       voToggleOnDblClick);

// Those among the old options that are now of this kind.
template <class Option>
TSet<Option> FromOldOptions(const std::vector<std::string>& oldNames) {
  TSet<Option> options;
  for (const std::string& oldName : oldNames) {
    if (!EnumFromName<TOldTreeOption>(oldName)) {
      continue;
    }
    if (const std::optional<Option> option = EnumFromName<Option>("to" + oldName.substr(2))) {
      options.Include(*option);
    }
  }
  return options;
}

}  // namespace

void TCustomTreeOptions::Publish(TPropertyTable<TCustomTreeOptions>& table) {
  using T = TCustomTreeOptions;
  table.Declare("AnimationOptions", &T::GetAnimationOptions, &T::SetAnimationOptions).Default(TTreeAnimationOptions());
  table.Declare("AutoOptions", &T::GetAutoOptions, &T::SetAutoOptions).Default(kDefaultAutoOptions);
  table.Declare("MiscOptions", &T::GetMiscOptions, &T::SetMiscOptions).Default(kDefaultMiscOptions);
  table.Declare("PaintOptions", &T::GetPaintOptions, &T::SetPaintOptions).Default(kDefaultPaintOptions);
  table.Declare("SelectionOptions", &T::GetSelectionOptions, &T::SetSelectionOptions).Default(TTreeSelectionOptions());
}

void TTreeOptions::Publish(TPropertyTable<TTreeOptions>& table) {
  table.Expose({"AnimationOptions", "AutoOptions", "MiscOptions", "PaintOptions", "SelectionOptions"});
}

TPersistent* TCustomTreeOptions::GetOwner() const {
  return &FTree;
}

void TCustomTreeOptions::SetPaintOptions(TTreePaintOptions value) {
  const TTreePaintOptions changed = value ^ std::exchange(FPaintOptions, value);
  if (changed.IsEmpty() || !FTree.IsLive()) {
    return;
  }
  if (changed.Has(toThemeAware)) {
    if (FHooks != nullptr) {
      FHooks->UpdateThemeState();
      FHooks->PrepareBitmaps(true, false);
    }
    FTree.InvalidateFrame();
  }
  FTree.Invalidate();
}

void TCustomTreeOptions::SetAutoOptions(TTreeAutoOptions value) {
  const TTreeAutoOptions changed = value ^ std::exchange(FAutoOptions, value);
  if (changed.Has(toAutoSpanColumns) && FTree.IsLive()) {
    FTree.Invalidate();
  }
}

void TCustomTreeOptions::SetSelectionOptions(TTreeSelectionOptions value) {
  const TTreeSelectionOptions changed = value ^ std::exchange(FSelectionOptions, value);
  if (changed.IsEmpty() || FTree.IsLoading()) {
    return;
  }
  if (changed.Has(toMultiSelect) || (changed * value).HasAny({toLevelSelectConstraint, toSiblingSelectConstraint})) {
    FTree.ClearSelection();
  }
  if (!value.Has(toExtendedFocus) && FHooks != nullptr) {
    FHooks->StoreFocusedColumn(FTree.GetHeader().GetMainColumn());
  }
  FTree.Invalidate();
}

void TCustomTreeOptions::SetMiscOptions(TTreeMiscOptions value) {
  const TTreeMiscOptions changed = value ^ std::exchange(FMiscOptions, value);
  if (!FTree.IsLive()) {
    return;
  }
  if (changed.Has(toCheckSupport)) {
    FTree.Invalidate();
  }
  if (changed.Has(toFullRepaintOnResize) && !FTree.IsDesigning()) {
    FTree.RecreateWnd();
  }
  if (changed.Has(toAcceptOLEDrop) && FHooks != nullptr) {
    FHooks->UpdateDropTarget();
  }
}

void TCustomTreeOptions::ReadOldOptions(TReader& reader) {
  if (reader.NextValue() != vaSet) {
    reader.SkipValue();
    return;
  }
  const std::vector<std::string> names = reader.ReadSetNames();
  SetPaintOptions(FromOldOptions<TTreePaintOption>(names));
  SetAnimationOptions(FromOldOptions<TTreeAnimationOption>(names));
  SetAutoOptions(FromOldOptions<TTreeAutoOption>(names));
  SetSelectionOptions(FromOldOptions<TTreeSelectionOption>(names));
  SetMiscOptions(FromOldOptions<TTreeMiscOption>(names));
}

void TCustomTreeOptions::AssignTo(TPersistent& destination) const {
  auto* options = dynamic_cast<TCustomTreeOptions*>(&destination);
  if (options == nullptr) {
    inherited::AssignTo(destination);
    return;
  }
  options->SetPaintOptions(FPaintOptions);
  options->SetAnimationOptions(FAnimationOptions);
  options->SetAutoOptions(FAutoOptions);
  options->SetSelectionOptions(FSelectionOptions);
  options->SetMiscOptions(FMiscOptions);
}

}  // namespace tamsenvue

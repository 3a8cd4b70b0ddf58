#pragma once

#include <memory>

#include "framework/core/Persistent.h"

namespace tamsenvue {

class TBaseTree;
class TReader;
class TTreeSettingsHooks;

DECLARE_ENUM(TTreePaintOption, toHideFocusRect, toHideSelection, toHotTrack, toPopupMode, toShowBackground,
             toShowButtons, toShowDropmark, toShowHorzGridLines, toShowRoot, toShowTreeLines, toShowVertGridLines,
             toThemeAware, toUseBlendedImages, toGhostedIfUnfocused, toFullVertGridLines, toAlwaysHideSelection,
             toUseBlendedSelection, toStaticBackground);
using TTreePaintOptions = TSet<TTreePaintOption>;

DECLARE_ENUM(TTreeAnimationOption, toAnimatedToggle);
using TTreeAnimationOptions = TSet<TTreeAnimationOption>;

DECLARE_ENUM(TTreeAutoOption, toAutoDropExpand, toAutoExpand, toAutoScroll, toAutoScrollOnExpand, toAutoSort,
             toAutoSpanColumns, toAutoTristateTracking, toAutoHideButtons, toAutoDeleteMovedNodes,
             toDisableAutoscrollOnFocus, toAutoChangeScale, toAutoFreeOnCollapse, toDisableAutoscrollOnEdit,
             toAutoBidiColumnOrdering);
using TTreeAutoOptions = TSet<TTreeAutoOption>;

DECLARE_ENUM(TTreeSelectionOption, toDisableDrawSelection, toExtendedFocus, toFullRowSelect, toLevelSelectConstraint,
             toMiddleClickSelect, toMultiSelect, toRightClickSelect, toSiblingSelectConstraint, toCenterScrollIntoView,
             toSimpleDrawSelection);
using TTreeSelectionOptions = TSet<TTreeSelectionOption>;

DECLARE_ENUM(TTreeMiscOption, toAcceptOLEDrop, toCheckSupport, toEditable, toFullRepaintOnResize, toGridExtensions,
             toInitOnSave, toReportMode, toToggleOnDblClick, toWheelPanning, toReadOnly, toVariableNodeHeight,
             toFullRowDrag);
using TTreeMiscOptions = TSet<TTreeMiscOption>;

// The switches of a tree, in five sets. Each setter has the tree act on what changed.
class TCustomTreeOptions : public TPersistent {
  DECLARE_CLASS(TCustomTreeOptions, TPersistent);

 public:
  static constexpr TTreePaintOptions kDefaultPaintOptions{toShowButtons,   toShowDropmark, toShowRoot,
                                                          toShowTreeLines, toThemeAware,   toUseBlendedImages};
  static constexpr TTreeAutoOptions kDefaultAutoOptions{toAutoDropExpand, toAutoScrollOnExpand, toAutoTristateTracking,
                                                        toAutoDeleteMovedNodes};
  static constexpr TTreeMiscOptions kDefaultMiscOptions{toAcceptOLEDrop, toFullRepaintOnResize, toInitOnSave,
                                                        toToggleOnDblClick, toWheelPanning};

  template <class T>
  static TOwned<TCustomTreeOptions> Make(TBaseTree* tree) {
    return MakeOwned<T>(tree);
  }

  explicit TCustomTreeOptions(TBaseTree* tree) : FTree(*tree) {}

  TPersistent* GetOwner() const override;
  TBaseTree& GetTree() const { return FTree; }
  // The tree hands its own options what it does on a change, once it has made them.
  void SetHooks(const TTreeSettingsHooks& hooks) { FHooks = &hooks; }

  TTreePaintOptions GetPaintOptions() const { return FPaintOptions; }
  void SetPaintOptions(TTreePaintOptions value);
  TTreeAnimationOptions GetAnimationOptions() const { return FAnimationOptions; }
  void SetAnimationOptions(TTreeAnimationOptions value) { FAnimationOptions = value; }
  TTreeAutoOptions GetAutoOptions() const { return FAutoOptions; }
  void SetAutoOptions(TTreeAutoOptions value);
  TTreeSelectionOptions GetSelectionOptions() const { return FSelectionOptions; }
  void SetSelectionOptions(TTreeSelectionOptions value);
  TTreeMiscOptions GetMiscOptions() const { return FMiscOptions; }
  void SetMiscOptions(TTreeMiscOptions value);

  // One option, in whichever set holds it.
  bool Has(TTreePaintOption option) const { return FPaintOptions.Has(option); }
  bool Has(TTreeAnimationOption option) const { return FAnimationOptions.Has(option); }
  bool Has(TTreeAutoOption option) const { return FAutoOptions.Has(option); }
  bool Has(TTreeSelectionOption option) const { return FSelectionOptions.Has(option); }
  bool Has(TTreeMiscOption option) const { return FMiscOptions.Has(option); }
  void Set(TTreePaintOption option, bool on = true) { SetPaintOptions(With(FPaintOptions, option, on)); }
  void Set(TTreeAnimationOption option, bool on = true) { SetAnimationOptions(With(FAnimationOptions, option, on)); }
  void Set(TTreeAutoOption option, bool on = true) { SetAutoOptions(With(FAutoOptions, option, on)); }
  void Set(TTreeSelectionOption option, bool on = true) { SetSelectionOptions(With(FSelectionOptions, option, on)); }
  void Set(TTreeMiscOption option, bool on = true) { SetMiscOptions(With(FMiscOptions, option, on)); }

  // For the tree's form entry "Options", the single set that older forms have in place of these five.
  void ReadOldOptions(TReader& reader);

 protected:
  static void Publish(TPropertyTable<TCustomTreeOptions>& table);
  void AssignTo(TPersistent& destination) const override;

 private:
  template <class Option>
  static TSet<Option> With(TSet<Option> options, Option option, bool on) {
    return on ? options + option : options - option;
  }

  TBaseTree& FTree;
  const TTreeSettingsHooks* FHooks = nullptr;
  TTreePaintOptions FPaintOptions = kDefaultPaintOptions;
  TTreeAnimationOptions FAnimationOptions;
  TTreeAutoOptions FAutoOptions = kDefaultAutoOptions;
  TTreeSelectionOptions FSelectionOptions;
  TTreeMiscOptions FMiscOptions = kDefaultMiscOptions;
};

// A tree's options with their properties published.
class TTreeOptions : public TCustomTreeOptions {
  DECLARE_CLASS(TTreeOptions, TCustomTreeOptions);

 public:
  using TCustomTreeOptions::TCustomTreeOptions;

 protected:
  static void Publish(TPropertyTable<TTreeOptions>& table);
};

// How a tree names the class T of its options: `&TCustomTreeOptions::Make<T>`.
using TTreeOptionsClass = TOwned<TCustomTreeOptions> (*)(TBaseTree* tree);

}  // namespace tamsenvue

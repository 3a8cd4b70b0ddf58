#pragma once

#include <array>

#include "framework/core/Persistent.h"
#include "framework/graphics/Color.h"

namespace tamsenvue {

class TBaseTree;
class TTreeSettingsHooks;

// The colours that a tree paints with, besides its Color and its font's.
class TTreeColors : public TPersistent {
  DECLARE_CLASS(TTreeColors, TPersistent);

 public:
  enum TIndex {
    kDisabledColor,
    kDropMarkColor,
    kDropTargetColor,
    kFocusedSelectionColor,
    kGridLineColor,
    kTreeLineColor,
    kUnfocusedSelectionColor,
    kBorderColor,
    kHotColor,
    kFocusedSelectionBorderColor,
    kUnfocusedSelectionBorderColor,
    kDropTargetBorderColor,
    kSelectionRectangleBlendColor,
    kSelectionRectangleBorderColor,
    kHeaderHotColor,
    kCount
  };

  explicit TTreeColors(TBaseTree* tree);
  // For the tree's own colours, which have it act on a change.
  TTreeColors(TBaseTree* tree, const TTreeSettingsHooks& hooks);

  TPersistent* GetOwner() const override;
  void Assign(const TPersistent* source) override;

  // These raise ERangeError for an index that is no TIndex.
  TColor GetColor(int index) const;
  void SetColor(int index, TColor value);

  TColor GetDisabledColor() const { return FColors[kDisabledColor]; }
  void SetDisabledColor(TColor value) { SetColor(kDisabledColor, value); }
  TColor GetDropMarkColor() const { return FColors[kDropMarkColor]; }
  void SetDropMarkColor(TColor value) { SetColor(kDropMarkColor, value); }
  TColor GetDropTargetColor() const { return FColors[kDropTargetColor]; }
  void SetDropTargetColor(TColor value) { SetColor(kDropTargetColor, value); }
  TColor GetFocusedSelectionColor() const { return FColors[kFocusedSelectionColor]; }
  void SetFocusedSelectionColor(TColor value) { SetColor(kFocusedSelectionColor, value); }
  TColor GetGridLineColor() const { return FColors[kGridLineColor]; }
  void SetGridLineColor(TColor value) { SetColor(kGridLineColor, value); }
  TColor GetTreeLineColor() const { return FColors[kTreeLineColor]; }
  void SetTreeLineColor(TColor value) { SetColor(kTreeLineColor, value); }
  TColor GetUnfocusedSelectionColor() const { return FColors[kUnfocusedSelectionColor]; }
  void SetUnfocusedSelectionColor(TColor value) { SetColor(kUnfocusedSelectionColor, value); }
  TColor GetBorderColor() const { return FColors[kBorderColor]; }
  void SetBorderColor(TColor value) { SetColor(kBorderColor, value); }
  TColor GetHotColor() const { return FColors[kHotColor]; }
  void SetHotColor(TColor value) { SetColor(kHotColor, value); }
  TColor GetFocusedSelectionBorderColor() const { return FColors[kFocusedSelectionBorderColor]; }
  void SetFocusedSelectionBorderColor(TColor value) { SetColor(kFocusedSelectionBorderColor, value); }
  TColor GetUnfocusedSelectionBorderColor() const { return FColors[kUnfocusedSelectionBorderColor]; }
  void SetUnfocusedSelectionBorderColor(TColor value) { SetColor(kUnfocusedSelectionBorderColor, value); }
  TColor GetDropTargetBorderColor() const { return FColors[kDropTargetBorderColor]; }
  void SetDropTargetBorderColor(TColor value) { SetColor(kDropTargetBorderColor, value); }
  TColor GetSelectionRectangleBlendColor() const { return FColors[kSelectionRectangleBlendColor]; }
  void SetSelectionRectangleBlendColor(TColor value) { SetColor(kSelectionRectangleBlendColor, value); }
  TColor GetSelectionRectangleBorderColor() const { return FColors[kSelectionRectangleBorderColor]; }
  void SetSelectionRectangleBorderColor(TColor value) { SetColor(kSelectionRectangleBorderColor, value); }
  TColor GetHeaderHotColor() const { return FColors[kHeaderHotColor]; }
  void SetHeaderHotColor(TColor value) { SetColor(kHeaderHotColor, value); }

 protected:
  static void Publish(TPropertyTable<TTreeColors>& table);

 private:
  TBaseTree& FTree;
  const TTreeSettingsHooks* FHooks = nullptr;
  std::array<TColor, kCount> FColors;
};

}  // namespace tamsenvue

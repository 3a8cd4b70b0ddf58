#include "tree/TreeColors.h"

#include <algorithm>

#include "tree/BaseTree.h"
#include "tree/SettingsHooks.h"

namespace tamsenvue {
namespace {

struct TColorProperty {
  std::string_view Name;
  TColor Default;
};

// In the order of the indexes.
constexpr std::array<TColorProperty, TTreeColors::kCount> kProperties{{
    {"DisabledColor", clBtnShadow},
    {"DropMarkColor", clHighlight},
    {"DropTargetColor", clHighlight},
    {"FocusedSelectionColor", clHighlight},
    {"GridLineColor", clBtnFace},
    {"TreeLineColor", clBtnShadow},
    {"UnfocusedSelectionColor", clBtnFace},
    {"BorderColor", clBtnFace},
    {"HotColor", clWindowText},
    {"FocusedSelectionBorderColor", clHighlight},
    {"UnfocusedSelectionBorderColor", clBtnFace},
    {"DropTargetBorderColor", clHighlight},
    {"SelectionRectangleBlendColor", clHighlight},
    {"SelectionRectangleBorderColor", clHighlight},
    {"HeaderHotColor", clBtnShadow},
}};

void CheckColorIndex(int index) {
  if (index < 0 || index >= TTreeColors::kCount) {
    RaiseRangeError();
  }
}

}  // namespace

TTreeColors::TTreeColors(TBaseTree* tree) : FTree(*tree) {
  std::ranges::transform(kProperties, FColors.begin(), &TColorProperty::Default);
}

TTreeColors::TTreeColors(TBaseTree* tree, const TTreeSettingsHooks& hooks) : TTreeColors(tree) {
  FHooks = &hooks;
}

void TTreeColors::Publish(TPropertyTable<TTreeColors>& table) {
  for (int index = 0; index < kCount; ++index) {
    const auto get = [index](const TTreeColors& colors) { return colors.GetColor(index); };
    const auto set = [index](TTreeColors& colors, TColor value) { colors.SetColor(index, value); };
    table.Add(kProperties[index].Name, get, set).Default(kProperties[index].Default);
  }
}

TPersistent* TTreeColors::GetOwner() const {
  return &FTree;
}

void TTreeColors::Assign(const TPersistent* source) {
  const auto* colors = dynamic_cast<const TTreeColors*>(source);
  if (colors == nullptr) {
    inherited::Assign(source);
    return;
  }
  for (int index = 0; index < kCount; ++index) {
    SetColor(index, colors->GetColor(index));
  }
}

TColor TTreeColors::GetColor(int index) const {
  CheckColorIndex(index);
  return FColors[index];
}

void TTreeColors::SetColor(int index, TColor value) {
  CheckColorIndex(index);
  if (!Store(FColors[index], value) || !FTree.IsLive()) {
    return;
  }
  if (index == kTreeLineColor && FHooks != nullptr) {
    FHooks->PrepareBitmaps(true, false);
  }
  if (index == kBorderColor) {
    FTree.InvalidateFrame();
  } else {
    FTree.Invalidate();
  }
}

}  // namespace tamsenvue

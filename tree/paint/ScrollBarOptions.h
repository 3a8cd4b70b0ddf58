#pragma once

#include <cstdint>

#include "framework/controls/ControlTypes.h"
#include "framework/core/Persistent.h"

namespace tamsenvue {

class TBaseTree;

DECLARE_ENUM(TScrollBarStyle, sbmRegular, sbmFlat, sbm3D);
using TTreeScrollIncrement = std::uint16_t;

// Which scroll bars a tree has, and how far their arrows scroll.
class TScrollBarOptions : public TPersistent {
  DECLARE_CLASS(TScrollBarOptions, TPersistent);

 public:
  explicit TScrollBarOptions(TBaseTree* tree) : FTree(*tree) {}

  TPersistent* GetOwner() const override;
  void Assign(const TPersistent* source) override;

  // A bar that is not needed is disabled instead of hidden.
  bool GetAlwaysVisible() const { return FAlwaysVisible; }
  void SetAlwaysVisible(bool value);
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool HasHorizontalBar() const { return FScrollBars == ssHorizontal || FScrollBars == ssBoth; }
  bool HasVerticalBar() const { return FScrollBars == ssVertical || FScrollBars == ssBoth; }
  // Only sbmRegular is accepted.
  TScrollBarStyle GetScrollBarStyle() const { return sbmRegular; }
  void SetScrollBarStyle(TScrollBarStyle value);
  TTreeScrollIncrement GetHorizontalIncrement() const { return FHorizontalIncrement; }
  void SetHorizontalIncrement(TTreeScrollIncrement value) { FHorizontalIncrement = value; }
  TTreeScrollIncrement GetVerticalIncrement() const { return FVerticalIncrement; }
  void SetVerticalIncrement(TTreeScrollIncrement value) { FVerticalIncrement = value; }

 protected:
  static void Publish(TPropertyTable<TScrollBarOptions>& table);

 private:
  static constexpr TTreeScrollIncrement kDefaultIncrement = 20;

  TBaseTree& FTree;
  bool FAlwaysVisible = false;
  TScrollStyle FScrollBars = ssBoth;
  TTreeScrollIncrement FHorizontalIncrement = kDefaultIncrement;
  TTreeScrollIncrement FVerticalIncrement = kDefaultIncrement;
};

}  // namespace tamsenvue

#pragma once

#include "tree/columns/Header.h"

namespace tamsenvue {

// What the header's columns, its mouse and its painter call of it, besides its public face. Only the header makes
// one, and hands it to those that it makes.
class THeaderPartHooks {
 public:
  // What the header calls of its tree.
  const TBaseTree::THeaderHooks& Tree() const { return FHeader.TreeHooks(); }
  THeaderStates& States() const { return FHeader.FStates; }
  // After columns came: the first becomes the main column, unless there is one.
  void ChooseMainColumn() const {
    if (FHeader.FMainColumn < 0) {
      FHeader.FMainColumn = 0;
    }
  }
  void ColumnRemoved(TColumnIndex removed) const { FHeader.ColumnRemoved(removed); }
  void ColumnsCleared() const { FHeader.ColumnsCleared(); }

 private:
  friend class TTreeHeader;

  explicit THeaderPartHooks(TTreeHeader& header) : FHeader(header) {}

  TTreeHeader& FHeader;
};

}  // namespace tamsenvue

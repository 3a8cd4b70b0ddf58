#pragma once

#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {

// A tree with a classic header of 20 pixels over three columns of 50.
class THeaderTest : public TInputTest {
 protected:
  static constexpr int kHeaderHeight = 20;

  THeaderTest() {
    Tree->GetOptions().Set(toThemeAware, false);
    Header().SetHeight(kHeaderHeight);
    Turn({hoVisible});
    AddColumns({50, 50, 50});
  }

  TTreeHeader& Header() const { return Tree->GetHeader(); }
  TTreeColumns& Columns() const { return Header().GetColumns(); }
  void Turn(TTreeHeaderOptions on) const { Header().SetOptions(Header().GetOptions() + on); }
  void Switch(TColumnIndex index, TTreeColumnOption option, bool on = true) const {
    Column(index).SetOptions(on ? Column(index).GetOptions() + option : Column(index).GetOptions() - option);
  }

  // "index@left" for each column, in display order.
  std::string Layout() const {
    std::string layout;
    TColumnPosition position = 0;
    for (const TColumnIndex index : Columns().GetPositionToIndex()) {
      layout += Format("%s%d@%d", layout.empty() ? "" : " ", index, Column(index).GetLeft());
      EXPECT_EQ(Column(index).GetPosition(), position++);
    }
    return layout;
  }
};

}  // namespace tamsenvue

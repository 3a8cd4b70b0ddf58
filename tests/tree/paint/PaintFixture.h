#pragma once

#include <gtest/gtest.h>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {

using TPicturePixels = std::vector<std::string>;

// A white, borderless string tree of 200 x 100 pixels without themes, lines, buttons or text, whose selection is blue
// with or without the focus.
class TPaintFixture : public testing::Test {
 protected:
  void SetUp() override {
    Tree->SetBorderStyle(bsNone);
    Tree->SetColor(clWhite);
    Tree->SetDefaultText(L"");
    Tree->GetOptions().SetPaintOptions({toPopupMode});
    Tree->GetColors().SetFocusedSelectionColor(clBlue);
    Tree->GetColors().SetFocusedSelectionBorderColor(clBlue);
    Tree->GetColors().SetTreeLineColor(clBlack);
    Tree->GetColors().SetGridLineColor(clGray);
    Tree->SetLineStyle(lsSolid);
  }

  template <class... Options>
  void Enable(Options... options) {
    (Tree->GetOptions().Set(options), ...);
  }

  TTreeColumns& Columns() { return Tree->GetHeader().GetColumns(); }

  void AddColumns(std::initializer_list<int> widths) {
    for (const int width : widths) {
      Columns().Add()->SetWidth(width);
    }
  }

  void AddOption(TColumnIndex column, TTreeColumnOption option) {
    Columns()[column].SetOptions(Columns()[column].GetOptions() + option);
  }

  TTreeNode* Row(int index) {
    TTreeNode* node = Tree->GetFirstVisible();
    for (; index > 0; --index) {
      node = Tree->GetNextVisible(node);
    }
    return node;
  }

  // An area of the tree, painted on fuchsia.
  std::unique_ptr<TBitmap> Paint(const TRect& window, TTreeInternalPaintOptions options = kWindowPaintOptions) {
    auto bitmap = FilledBitmap(window.Width(), window.Height(), clFuchsia);
    Tree->PaintTree(bitmap->GetCanvas(), window, {}, options, pf32bit);
    return bitmap;
  }

  static TPicturePixels Pixels(const TBitmap& bitmap, const TRect& area) {
    return PixelMap(bitmap, area,
                    {{'.', clWhite},
                     {'#', clBlack},
                     {'+', clGray},
                     {'B', clBlue},
                     {'R', clRed},
                     {'G', clLime},
                     {'Y', clYellow},
                     {' ', clFuchsia}});
  }

  TPicturePixels Pixels(const TRect& window, TTreeInternalPaintOptions options = kWindowPaintOptions) {
    return Pixels(*Paint(window, options), {TPoint(), window.Size()});
  }

  // What the window has been asked to repaint since the last call.
  TRect TakeUpdateRect() {
    TRect area;
    ::GetUpdateRect(Tree->GetHandle(), &area, FALSE);
    ::ValidateRect(Tree->GetHandle(), nullptr);
    return area;
  }

  const TOwned<TForm> Form = ShowTestForm();
  TStringTree* const Tree = AddControl<TStringTree>(*Form, {0, 0, 200, 100});
};

}  // namespace tamsenvue

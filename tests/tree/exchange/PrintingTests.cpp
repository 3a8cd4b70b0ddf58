#include "framework/graphics/Printer.h"
#include "tests/tree/paint/PaintFixture.h"

namespace tamsenvue {
namespace {

class TBitmapPrinter : public TPrinter {
 public:
  TBitmapPrinter(TSize pageSize, int scale) : FPageSize(pageSize), FScale(scale) {}

  void BeginDoc() override { NewPage(); }
  void NewPage() override {
    if (Pages.size() == PaperLeft) {
      throw EPrinter(L"Out of paper");
    }
    Pages.push_back(FilledBitmap(FPageSize.cx, FPageSize.cy, clFuchsia));
  }
  void EndDoc() override { Outcome = "ended"; }
  void Abort() noexcept override { Outcome = "aborted"; }
  TCanvas& GetCanvas() override { return Pages.back()->GetCanvas(); }
  int GetPageWidth() override { return FPageSize.cx; }
  int GetPageHeight() override { return FPageSize.cy; }
  int GetPixelsPerInch() override { return FScale * ScreenPixelsPerInch(); }

  std::vector<std::unique_ptr<TBitmap>> Pages;
  std::size_t PaperLeft = 100;
  std::string Outcome;

 private:
  TSize FPageSize;
  int FScale;
};

using TreePrinting = TPaintFixture;

TEST_F(TreePrinting, CutsTheWholeTreeIntoPagesWithoutSelectionOrColor) {
  Enable(toFullRowSelect);
  Tree->SetColor(clYellow);
  Tree->GetHeader().SetOptions({hoVisible});
  AddColumns({300});
  Tree->SetRootNodeCount(10);
  Tree->SetSelected(Row(1), true);
  Tree->OnAfterItemPaint = [](TBaseTree*, TCanvas& canvas, TTreeNode* node, const TRect&) {
    if (node->NextSibling == nullptr) {
      canvas.GetBrush().SetColor(clRed);
      canvas.FillRect({200, 0, 300, 18});
    }
  };

  // The picture is 300 x 197 pixels. Its width is just two pages, which gives a third, blank column.
  TBitmapPrinter printer({150, 120}, 1);
  Tree->Print(&printer, true);
  ASSERT_EQ(printer.Pages.size(), 6u);
  EXPECT_EQ(printer.Outcome, "ended");
  EXPECT_EQ(PixelAt(*printer.Pages[0], 50, 8), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelAt(*printer.Pages[0], 50, 17 + 27), ColorToRGB(clWhite));
  EXPECT_EQ(PixelAt(*printer.Pages[4], 100, 17 + 171 - 120), ColorToRGB(clRed));
  EXPECT_EQ(PixelAt(*printer.Pages[5], 100, 17 + 171 - 120), ColorToRGB(clWhite));

  TBitmapPrinter finer({1200, 900}, 3);
  Tree->Print(&finer, false);
  ASSERT_EQ(finer.Pages.size(), 1u);
  EXPECT_EQ(PixelAt(*finer.Pages[0], 50, 8), ColorToRGB(clWhite));
  const double scale = [&] {
    finer.SetFont(Tree->GetFont());
    return finer.GetCanvas().TextHeight(L"Tj") / static_cast<double>(Tree->GetCanvas().TextHeight(L"Tj"));
  }();
  EXPECT_NEAR(scale, 3, 0.4);
  EXPECT_EQ(PixelAt(*finer.Pages[0], static_cast<int>(250 * scale), static_cast<int>(171 * scale)), ColorToRGB(clRed));
}

TEST_F(TreePrinting, LeavesTheTreeAsItWasWhenThePrinterFails) {
  Tree->SetParentColor(true);
  Tree->SetRootNodeCount(50);
  TBitmapPrinter printer({300, 100}, 1);
  printer.PaperLeft = 2;
  EXPECT_THROW(Tree->Print(&printer, true), EPrinter);
  EXPECT_EQ(printer.Outcome, "aborted");
  EXPECT_FALSE(Tree->IsUpdating());
  EXPECT_TRUE(Tree->GetParentColor());
  EXPECT_TRUE(Tree->GetParentFont());
  EXPECT_EQ(Tree->GetColor(), Form->GetColor());
  EXPECT_EQ(Tree->GetFont().GetLogFont().lfQuality, Form->GetFont().GetLogFont().lfQuality);
  Tree->Print(nullptr, true);
}

}  // namespace
}  // namespace tamsenvue

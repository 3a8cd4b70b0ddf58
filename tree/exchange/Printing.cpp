// Printing: the whole tree is painted into one picture, which is then cut into pages.
#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"
#include "framework/graphics/Printer.h"
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/columns/Header.h"
#include "tree/paint/CellBackground.h"

namespace tamsenvue {
namespace {

// Has both an ascender and a descender.
constexpr std::wstring_view kScaleSample = L"Tj";

// Until the end of the scope the font of a tree or a header is antialiased, which bears enlarging better.
template <class Owner>
class [[nodiscard]] TAntialiasedFont {
 public:
  explicit TAntialiasedFont(Owner& owner) : FOwner(owner), FParentFont(owner.GetParentFont()) {
    FSaved.Assign(&owner.GetFont());
    LOGFONTW smooth = FSaved.GetLogFont();
    smooth.lfQuality = ANTIALIASED_QUALITY;
    owner.GetFont().SetHandle(TFontHandle(GdiCheck(::CreateFontIndirectW(&smooth))));
  }
  ~TAntialiasedFont() {
    FOwner.SetFont(FSaved);
    FOwner.SetParentFont(FParentFont);
  }

 private:
  Owner& FOwner;
  bool FParentFont;
  TFont FSaved;
};

void PaintForPaper(TBaseTree& tree, bool withHeader, TBitmap& image) {
  TTreeHeader& header = tree.GetHeader();
  const TRect area = tree.GetTreeRect();
  const int headerHeight = withHeader && header.IsVisible() ? header.GetHeight() : 0;
  image.SetPixelFormat(pf32bit);
  image.SetSize(area.Width(), CheckedAdd(area.Height(), headerHeight));

  const TScopeExit restoreColor([&tree, color = tree.GetColor(), inherits = tree.GetParentColor()] {
    tree.SetColor(color);
    tree.SetParentColor(inherits);
  });
  tree.SetColor(clWhite);
  if (headerHeight > 0) {
    const TAntialiasedFont font(header);
    header.GetColumns().PaintHeader(image.GetCanvas().GetHandle(), {0, 0, area.Width(), headerHeight}, 0);
  }
  tree.PaintTree(image.GetCanvas(), area, {0, headerHeight}, {poGridLines}, pf32bit);
}

// In pixels of the picture, when its text is to be as large as the printer's own.
TSize GetPageSize(TPrinter& printer, const TFont& font, TCanvas& imageCanvas) {
  printer.SetFont(font);
  imageCanvas.GetFont().Assign(&font);
  const double scale = std::max(printer.GetCanvas().TextHeight(kScaleSample), 1) /
                       static_cast<double>(std::max(imageCanvas.TextHeight(kScaleSample), 1));
  return {std::max(Round(printer.GetPageWidth() / scale), 1), std::max(Round(printer.GetPageHeight() / scale), 1)};
}

void PrintPages(TPrinter& printer, const TBitmap& image, TSize pageSize) {
  TBitmap page(pageSize.cx, pageSize.cy, pf24bit);
  for (int top = 0; top <= image.GetHeight(); top += pageSize.cy) {
    for (int left = 0; left <= image.GetWidth(); left += pageSize.cx) {
      if (left > 0 || top > 0) {
        printer.NewPage();
      }
      FillWithColor(page.GetCanvas(), page.GetBounds(), clWhite);
      const TRect part = TRect({left, top}, pageSize).Intersection(image.GetBounds());
      page.GetCanvas().CopyRect({TPoint(), part.Size()}, image.GetCanvas(), part);
      PrtStretchDrawDIB(printer.GetCanvas(), {0, 0, printer.GetPageWidth(), printer.GetPageHeight() - 1}, page);
    }
  }
}

}  // namespace

void TBaseTree::Print(TPrinter* printer, bool printHeader) {
  if (printer == nullptr) {
    return;
  }
  const auto update = UpdateScope(*this);
  const TAntialiasedFont font(*this);
  TBitmap image;
  PaintForPaper(*this, printHeader, image);

  printer->BeginDoc();
  TScopeExit abort([printer] { printer->Abort(); });
  PrintPages(*printer, image, GetPageSize(*printer, GetFont(), image.GetCanvas()));
  printer->EndDoc();
  abort.Dismiss();
}

}  // namespace tamsenvue

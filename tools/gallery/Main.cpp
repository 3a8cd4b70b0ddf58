#include <cstdio>
#include <span>

#include "controls/ControlsUnit.h"
#include "framework/core/Text.h"
#include "framework/forms/Application.h"
#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Guards.h"
#include "roundpanel/RoundPanelUnit.h"
#include "tools/gallery/Gallery.h"
#include "tree/TreeUnit.h"

namespace tamsenvue {
namespace {

constexpr TRect kPageBounds = TRect::FromBounds(20, 20, 900, 600);

TGalleryPages AllPages() {
  TGalleryPages pages;
  AddFrameworkPages(pages);
  AddTreeHeaderPages(pages);
  AddTreeDragPages(pages);
  AddDrawingPages(pages);
  AddControlPages(pages);
  AddEditPages(pages);
  AddTreePages(pages);
  return pages;
}

void Build(TForm& form, const TGalleryPage& page) {
  form.SetCaption(FromUtf8(page.Name));
  form.SetLeft(kPageBounds.left);
  form.SetTop(kPageBounds.top);
  form.SetClientWidth(kPageBounds.Width());
  form.SetClientHeight(kPageBounds.Height());
  form.Show();
  page.Build(form);
}

void Save(const TGalleryPage& page, const WideString& folder) {
  const auto form = MakeOwned<TForm>(nullptr);
  form->SetBorderStyle(TFormBorderStyle::bsNone);
  Build(*form, page);
  Application().ProcessMessages();

  const TWindowDC window = TWindowDC::Client(form->GetHandle());
  TCanvas canvas(window.get());
  TBitmap picture(form->GetClientWidth(), form->GetClientHeight(), pf24bit);
  picture.GetCanvas().CopyRect(picture.GetBounds(), canvas, picture.GetBounds());
  picture.SaveToFile(folder + L"\\" + FromUtf8(page.Name) + L".bmp");
}

int Run(std::span<const std::string> arguments) {
  const bool save = arguments.size() >= 2 && arguments[0] == "--save";
  const auto names = arguments.subspan(save ? 2 : 0);
  TGalleryPages pages = AllPages();
  if (!names.empty()) {
    std::erase_if(pages, [&](const TGalleryPage& page) { return std::ranges::count(names, page.Name) == 0; });
    if (pages.size() != names.size()) {
      throw Exception(L"No such page; run without arguments for the list");
    }
  }

  int errors = 0;
  if (save) {
    Application().OnException = [&errors](TObject*, const Exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      ++errors;
    };
    for (const TGalleryPage& page : pages) {
      Save(page, ToWide(arguments[1]));
    }
    Application().OnException = nullptr;
  } else if (names.empty()) {
    for (const TGalleryPage& page : pages) {
      std::puts(page.Name.c_str());
    }
  } else {
    TForm* form = nullptr;
    Application().CreateForm(form);
    Build(*form, pages.front());
    Application().Run();
    Application().DestroyComponents();
  }
  return errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tamsenvue

int main(int argc, char** argv) {
  using namespace tamsenvue;
  const TUnitScope tree(TreeUnit);
  const TUnitScope controls(ControlsUnit);
  const TUnitScope roundPanel(RoundPanelUnit);
  Application().Initialize();
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

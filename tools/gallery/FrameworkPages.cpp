#include "framework/streaming/FormText.h"
#include "tools/gallery/Gallery.h"

namespace tamsenvue {

void AddFrameworkPages(TGalleryPages& pages) {
  pages.push_back({"framework", [](TForm& form) {
                     ReadFormText(R"(TForm {
      TPanel { Height = 40  Align = alTop  Caption = "A panel, aligned to the top" }
      TLabel { Left = 20  Top = 60  Caption = "A &label, 한글"  Font.Style = [fsBold] }
      TEdit { Left = 20  Top = 90  Text = "An edit" }
      TComboBox { Left = 20  Top = 120  Items.Strings = ("One", "Two")  Text = "A combo box" }
      TButton { Left = 20  Top = 150  Caption = "A button"  Default = true }
      TListBox { Left = 200  Top = 60  Items.Strings = ("A", "list", "box") }
    })",
                                  form);
                   }});
}

}  // namespace tamsenvue

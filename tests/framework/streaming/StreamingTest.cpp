#include <gtest/gtest.h>

#include "framework/controls/Actions.h"
#include "framework/controls/Menus.h"
#include "framework/controls/StaticControls.h"
#include "framework/streaming/FormText.h"
#include "framework/streaming/Reader.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

class TSampleForm : public TForm {
  DECLARE_CLASS(TSampleForm, TForm);

 public:
  using TForm::TForm;
  void Clicked(TObject*) { ++Clicks; }

  TPanel* Panel = nullptr;
  int Clicks = 0;

 protected:
  static void Publish(TPropertyTable<TSampleForm>& table) {
    table.Field("Panel", &TSampleForm::Panel);
    table.Method("Clicked", &TSampleForm::Clicked);
  }
};

constexpr std::string_view kLayout = R"(TSampleForm Sample {
  Caption = "한글 \"quoted\""  // A comment.
  Font.Style = [fsBold, fsItalic]
  TPanel Panel {
    Align = alTop  Height = 40  Color = 0x0080FF  PopupMenu = Menu  OnClick = Clicked
    TLabel Label { Caption = "text"  Font.Color = clRed }
    TComboBox { TabOrder = 1  Items.Strings = ("a", "b") }
    TEdit Edit { TabOrder = 0 }
  }
  TPopupMenu Menu { TMenuItem Item { ShortCut = "Ctrl+F2"  TMenuItem Inner { Caption = "-" } } }
  TActionList Actions { TAction Action { Caption = "Go" } }
})";

TEST(Streaming, ATreeWrittenAndReadBackIsEqual) {
  const auto first = MakeOwned<TSampleForm>(nullptr);
  const auto second = MakeOwned<TSampleForm>(nullptr);
  ReadFormText(kLayout, *first);
  const TBytes written = CopyThroughStream(*first, *second);
  EXPECT_EQ(StreamedBytes(*second), written);

  EXPECT_EQ(second->GetCaption(), L"한글 \"quoted\"");
  TPanel& panel = *second->Panel;
  EXPECT_EQ(panel.GetWidth(), second->GetClientWidth());
  EXPECT_EQ(panel.GetColor(), TColor{0x0080FF});
  EXPECT_EQ(panel.GetFont().GetStyle(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_TRUE(panel.GetParentFont());
  EXPECT_EQ(panel.FindNextControl(nullptr, true, true), second->FindComponent("Edit"));
  EXPECT_EQ(panel.GetPopupMenu()->GetItems().GetItem(0)->GetShortCut(), (TShortCut{VK_F2, {ssCtrl}}));
  panel.Click();
  EXPECT_EQ(second->Clicks, 1);
  panel.Free();
  EXPECT_EQ(second->Panel, nullptr);
}

TEST(Streaming, AWrongLayoutSaysWhatAndWhereAndLeavesNothing) {
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"TPanel P { Colour = 1 }", L"Error reading P.Colour: Property does not exist"},
      {"TPanel P { Font.Style = [fsWide] }", L"Error reading P.Font.Style: Invalid property value"},
      {"TPanel P { Width = -1 }", L"Error reading P.Width: Invalid property value"},
      {"TPanel P { OnClick = Nope }", L"Error reading P.OnClick: There is no handler named Nope"},
      {"TPanel P { OnKeyDown = Clicked }", L"Error reading P.OnKeyDown: The handler does not fit the event"},
      {"TPanel P { PopupMenu = P }", L"Error reading P.PopupMenu: There is no TPopupMenu named P"},
      {"TPanel P { TNope N {} }", L"Error reading N: Class TNope not found"},
      {"TImage I { Picture.Data = $424D00 }", L"Error reading I.Picture.Data: Bitmap image is not valid"},
      {"\nTPanel P { Caption = \"open }", L"Line 2 of the layout: expected the closing quote"},
  };
  for (const auto& [child, error] : cases) {
    const auto form = MakeOwned<TSampleForm>(nullptr);
    EXPECT_EQ(ErrorOf([&] { ReadFormText(Format("TSampleForm { %s }", child), *form); }), error);
    EXPECT_TRUE(form->GetComponents().empty()) << child;
  }
}

TEST(Streaming, EveryTruncationIsAnError) {
  const TBytes whole = CompileFormText(kLayout);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    TCustomMemoryStream stream({whole.data(), size});
    EXPECT_THROW(ReadComponent(stream, MakeOwned<TSampleForm>(nullptr).get()), EReadError) << size;
  }
}

TEST(Streaming, NoCountIsTrustedBeyondTheBytesThatAreThere) {
  TMemoryStream stream(TBytes{Ord(vaWString), 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0});
  EXPECT_THROW(TReader(stream).ReadWideString(), EReadError);
  EXPECT_THROW(stream.ReadBytes(-1), EReadError);
  TMemoryStream nested(TBytes(100'000, Ord(vaList)));
  EXPECT_THROW(TReader(nested).SkipValue(), EReadError);
}

}  // namespace
}  // namespace tamsenvue

#include "framework/streaming/FormText.h"
#include "tests/common/Pixels.h"
#include "tests/controls/edit/EditFixture.h"

namespace tamsenvue {
namespace {

using EditLook = TEditFixture;

TEST_F(EditLook, HighlightCoversTheSelectionThemedAndClassic) {
  FEdit->SetHighlightBack(clRed);
  FEdit->pSetText("a      b");
  const auto isRedAt = [&](int position) {
    TRect window;
    ::GetWindowRect(FEdit->GetHandle(), &window);
    const TPoint point = ScreenPointOf(position) - window.TopLeft();
    return PixelAt(*CaptureWindow(*FEdit), point.x, point.y) == ColorToRGB(clRed);
  };
  for (const bool themed : {true, false}) {
    FEdit->SetCtlXP(themed);
    FEdit->SetFocus();
    FEdit->Select({3, 3});
    EXPECT_EQ((std::array{isRedAt(2), isRedAt(3), isRedAt(5), isRedAt(6)}), (std::array{false, true, true, false}));
    ::SetFocus(FForm->GetHandle());
    EXPECT_FALSE(isRedAt(4));
  }
}

TEST_F(EditLook, CaretStaysInViewInEveryAlignment) {
  for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
    FEdit->SetAlignment(alignment);
    FEdit->pSetText(AnsiString(100, 'm'));
    for (const WORD key : {VK_END, VK_HOME, VK_END}) {
      Key(key);
      TPoint caret;
      ::GetCaretPos(&caret);
      EXPECT_TRUE(FEdit->GetTextRect().Inflated(3, 0).Contains(caret)) << EnumName(alignment) << caret.x;
      EXPECT_EQ(FEdit->CalcMousePos(caret), FEdit->GetCaretPos());
    }
  }
}

TEST_F(EditLook, ANewTextShowsWithoutTheOldScrollOffset) {
  FEdit->pSetText(AnsiString(100, 'm'));
  Key(VK_END);
  ::SetFocus(FForm->GetHandle());
  FEdit->Update();
  FEdit->pSetText("255");
  EXPECT_EQ(FEdit->GetScrollOffset(), 0);
  EXPECT_TRUE(::GetUpdateRect(FEdit->GetHandle(), nullptr, FALSE));
}

TEST_F(EditLook, AutoSizeFollowsTheFont) {
  FEdit->SetAutoSize(true);
  FEdit->GetFont().SetSize(20);
  EXPECT_EQ(FEdit->GetHeight(), FEdit->RowHeight() * 5 / 4 + 5);
}

TEST_F(EditLook, ButtonsTakeRoomAndReportTheirPresentIndex) {
  const int right = FEdit->GetTextRect().right;
  std::string clicks;
  TOdcSpecialButtons& buttons = FEdit->GetCustomButtons();
  TOdcSpecialButton* item = buttons.Add();
  item->OnClick = [&](TObject*, int index) { clicks += Format("item%d ", index); };
  FEdit->OnBtnClick = [&](TObject*, int index) { clicks += Format("edit%d ", index); };
  buttons.Insert(0);
  EXPECT_EQ(FEdit->GetTextRect().right, right - 2 * 16);
  EXPECT_EQ(item->GetButton().GetTag(), 1);

  ClickMouse(item->GetButton().ClientToScreen({8, 8}));
  buttons.Delete(0);
  FEdit->BtnClick(0);
  FEdit->BtnClick(1);
  EXPECT_EQ(clicks, "item1 edit1 item0 edit0 ");
  EXPECT_EQ(FEdit->GetControlCount(), 1);
}

TEST_F(EditLook, LabelFollowsItsEdit) {
  auto* edit = AddControl<TOdcLabeledEdit>(*FForm, {100, 100, 200, 121});
  TOdcBoundLabel* label = edit->GetEditLabel();
  label->SetCaption(L"Name");
  EXPECT_EQ(label->GetBoundsRect().bottom, 97);
  edit->SetLabelPosition(lpLeft);
  edit->SetLabelSync(true);
  edit->SetTop(150);
  EXPECT_EQ(label->GetBoundsRect(), TRect(97 - label->GetWidth(), 150, 97, 171));
  edit->Hide();
  EXPECT_FALSE(label->GetVisible());

  label->Free();
  edit->SetLeft(0);
  EXPECT_EQ(edit->GetEditLabel(), nullptr);
}

TEST_F(EditLook, APlainEditHasALabelOnRequest) {
  EXPECT_FALSE(FEdit->GetHasLabel());
  FEdit->SetHasLabel(true);
  FEdit->SetLeft(50);
  EXPECT_EQ(FEdit->GetEditLabel()->GetLeft(), 50);
  FEdit->SetHasLabel(false);
  EXPECT_EQ(FEdit->GetEditLabel(), nullptr);
}

class THookedEdit : public TOdcEdit {
  DECLARE_CLASS(THookedEdit, TOdcEdit);

 public:
  using TOdcEdit::TOdcEdit;

  bool Redraws = false;
  mutable int Reads = 0;

 protected:
  bool RedrawOnEnter() override { return Redraws; }
  bool RedrawOnExit() override { return Redraws; }
  void GetNewText() const override { ++Reads; }
};

TEST_F(EditLook, ADescendantAsksForRedrawsAndHearsOfReads) {
  auto* edit = AddControl<THookedEdit>(*FForm, {100, 100, 200, 121});
  edit->SetCtlXP(false);
  const auto isRedrawnOnFocusOf = [&](TWinControl& control) {
    ::ValidateRect(edit->GetHandle(), nullptr);
    ::SetFocus(control.GetHandle());
    return ::GetUpdateRect(edit->GetHandle(), nullptr, FALSE) != FALSE;
  };
  for (const bool redraws : {false, true}) {
    edit->Redraws = redraws;
    EXPECT_EQ(isRedrawnOnFocusOf(*edit), redraws);
    EXPECT_EQ(isRedrawnOnFocusOf(*FEdit), redraws);
  }

  edit->Reads = 0;
  std::array<wchar_t, 4> text{};
  edit->Perform(WM_GETTEXT, text.size(), ToLParam(text.data()));
  EXPECT_EQ(edit->Reads, 1);
}

TEST_F(EditLook, StreamsOutAndBack) {
  auto* edit = AddControl<TOdcLabeledEdit>(*FForm, {100, 100, 200, 121});
  edit->SetName("Field");
  edit->pSetText(ToAnsi(L"한글"));
  edit->SetOptions({eoNarrowHeight});
  edit->GetEditLabel()->SetCaption(L"Name");
  edit->GetCustomButtons().Add()->SetCaption(L"...");

  const auto form = MakeOwned<TForm>(nullptr);
  const TBytes bytes = CopyThroughStream(*FForm, *form);
  const auto* copy = dynamic_cast<TOdcLabeledEdit*>(form->FindComponent("Field"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetText(), edit->GetText());
  EXPECT_EQ(copy->GetEditLabel()->GetCaption(), L"Name");
  EXPECT_EQ(copy->GetEditLabel()->GetBoundsRect(), edit->GetEditLabel()->GetBoundsRect());
  EXPECT_EQ(copy->GetControlCount(), 1);
  EXPECT_EQ(StreamedBytes(*form), bytes);
}

TEST(EditStream, ReadsTheOldButtonStyleWithAndWithoutButtons) {
  const auto edit = MakeOwned<TOdcEdit>(nullptr);
  ReadFormText("TOdcEdit { CustomButtons = <> CustomButtonStyle = ubsFlat }", *edit);
  EXPECT_EQ(edit->GetCustomButtonsStyle(), ubsFlat);
  ReadFormText("TOdcEdit { CustomButtons = <{}> CustomButtonStyle = ubsWinXP }", *edit);
  EXPECT_TRUE(edit->GetCustomButtons().GetItem(0)->GetCtlXP());
}

}  // namespace
}  // namespace tamsenvue

#include "controls/buttons/Button.h"

#include "controls/buttons/CheckBox.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class PushButton : public TControlFixture {
 protected:
  template <class Button = TOdcButton>
  Button* AddButton(int column, const WideString& caption, TModalResult result = mrNone) {
    auto* button = Add<Button>(TRect::FromBounds(10 + column * 90, 10, 75, 25));
    button->SetCaption(caption);
    button->SetModalResult(result);
    button->OnClick = Logs(ToUtf8(caption));
    return button;
  }

  template <class Button>
  void ExpectDialogKeys() {
    auto* box = Add<TOdcCheckBox>({10, 50, 100, 70});
    auto* ok = AddButton<Button>(0, L"ok", mrOk);
    auto* cancel = AddButton<Button>(1, L"cancel", mrCancel);
    auto* other = AddButton<Button>(2, L"o&ther");
    ok->SetDefault(true);
    cancel->SetCancel(true);

    struct TCase {
      TWinControl* Focus;
      std::initializer_list<WORD> Keys;
      std::string Clicked;
      TModalResult Result;
    };
    const TCase cases[] = {
        {box, {VK_RETURN}, "ok", mrOk},           {box, {VK_ESCAPE}, "cancel", mrCancel},
        {box, {VK_SHIFT, VK_RETURN}, "", mrNone}, {other, {VK_RETURN}, "o&ther", mrNone},
        {other, {VK_ESCAPE}, "cancel", mrCancel}, {cancel, {VK_SPACE}, "cancel", mrCancel},
        {box, {VK_MENU, 'T'}, "o&ther", mrNone},
    };
    for (const TCase& c : cases) {
      Form->SetModalResult(mrNone);
      c.Focus->SetFocus();
      TypeKeys(c.Keys);
      EXPECT_EQ(TakeLog(), c.Clicked) << &c - cases;
      EXPECT_EQ(Form->GetModalResult(), c.Result) << &c - cases;
    }
    cancel->SetEnabled(false);
    TypeKeys({VK_ESCAPE});
    ClickOn(*ok);
    EXPECT_EQ(TakeLog(), "ok");
  }
};

TEST_F(PushButton, AnswersTheDialogKeys) {
  ExpectDialogKeys<TOdcButton>();
}

TEST_F(PushButton, TheSystemsButtonAnswersTheDialogKeys) {
  ExpectDialogKeys<TButton>();
}

TEST_F(PushButton, PaintsTheStateThatTheMouseGivesIt) {
  TOdcButton* button = AddButton(0, L"go");
  const auto painted = [&] {
    button->Update();
    return button->GetState();
  };
  button->OnMouseEnter = Logs("enter");
  button->OnMouseExit = Logs("exit");
  MoveMouse(CenterOf(*button));
  EXPECT_EQ(painted(), bsMouseOver);
  PressMouse();
  EXPECT_EQ(painted(), bsDown);
  ReleaseMouse();
  MoveMouseAway();
  EXPECT_EQ(painted(), bsUp);
  EXPECT_EQ(TakeLog(), "enter go exit");

  button->OnMouseEnter = nullptr;
  DoubleClickMouse(CenterOf(*button));
  EXPECT_EQ(TakeLog(), "go go");

  button->SetGlyphKind(gkFolder);
  button->SetEnabled(false);
  EXPECT_EQ(painted(), bsDisabledUp);
  EXPECT_EQ(button->GetGlyph().GetWidth(), 13);
}

TEST_F(PushButton, StaysPushedWhileItsMenuIsOpen) {
  class TFakeMenu : public TPopupMenu {
   public:
    using TPopupMenu::TPopupMenu;
    void Popup(int /*x*/, int /*y*/) override { OnPopup(this); }
  };
  TOdcButton* button = AddButton(0, L"click", mrOk);
  const auto isPushed = [&] { return (::SendMessageW(button->GetHandle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
  button->SetDropDownMenu(Create<TFakeMenu>(Form.get()));
  button->GetDropDownMenu()->OnPopup = [&](TObject*) { Log += isPushed() ? "pushed " : "up "; };
  button->OnDropDown = Logs("drop");
  ClickOn(*button);
  EXPECT_EQ(TakeLog(), "click drop pushed");
  EXPECT_FALSE(isPushed());
  EXPECT_EQ(Form->GetModalResult(), mrNone);
}

TEST_F(PushButton, StopsRepeatingWhenItLosesTheMouseOrIsHiddenOrFreed) {
  const std::function<void(TOdcButton&)> endings[] = {
      [](TOdcButton&) { ::ReleaseCapture(); },
      [](TOdcButton& button) { button.Hide(); },
      [](TOdcButton& button) { button.Free(); },
  };
  for (int column = 0; const auto& ending : endings) {
    TOdcButton* button = AddButton(column++, L"more");
    const TLifeGuard keep(button);
    button->SetRepeatedClick(true);
    button->SetRepeatingDelay(20);
    button->SetRepeatingInterval(10);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
      if (++clicks == 2) {
        ending(*button);
      }
    };
    MoveMouse(CenterOf(*button));
    PressMouse();
    EXPECT_TRUE(PumpUntil([&] { return clicks >= 2; }));
    EXPECT_FALSE(button->IsRepeating()) << column;
    ReleaseMouse();
    button->OnClick = nullptr;
  }
}

}  // namespace
}  // namespace tamsenvue

#include "controls/buttons/SpeedButton.h"

#include "framework/controls/Actions.h"
#include "framework/graphics/ImageList.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

// Runs a handler in place of showing itself.
class TFakeMenu : public TPopupMenu {
 public:
  using TPopupMenu::TPopupMenu;
  void Popup(int x, int y) override { Shown({x, y}); }
  TEvent<void(TPoint)> Shown;
};

class SpeedButton : public TControlFixture {
 protected:
  TOdcSpeedButton* AddButton(char name, int group = 0) {
    auto* button = Add<TOdcSpeedButton>(TRect::FromBounds(10 + (name - 'a') * 60, 10, 50, 30));
    button->SetCaption({L'&', static_cast<wchar_t>(name)});
    button->SetGroupIndex(group);
    button->OnClick = [=, this](TObject*) {
      Log += Format("%s%s ", std::string{name}, button->GetPressed() ? "+" : "-");
    };
    return button;
  }
};

TEST_F(SpeedButton, GroupsAnswerClicksAndAccelerators) {
  // A letter clicks that button; a capital is its accelerator. "+" is a click that finds the button pressed.
  struct TCase {
    int Group;
    bool AllowAllUp;
    std::string Input;
    std::string Clicks;
    std::string Pressed;
  };
  const TCase cases[] = {
      {0, false, "aaB", "a- a- b-", ""}, {1, false, "aa", "a+", "a"},      {1, false, "ab", "a+ b+", "b"},
      {1, true, "aa", "a+ a-", ""},      {1, true, "abb", "a+ b+ b-", ""}, {1, false, "AAB", "a+ b+", "b"},
      {1, true, "AA", "a+", ""},
  };
  for (const bool themed : {true, false}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(Format("case %d, themed %d", &c - cases, themed));
      const std::array buttons{AddButton('a', c.Group), AddButton('b', c.Group)};
      OdcSetCtlXP(Form.get(), themed);
      buttons[0]->SetAllowAllUp(c.AllowAllUp);
      for (const char input : c.Input) {
        if (input >= 'a') {
          ClickOn(*buttons.at(input - 'a'));
        } else {
          EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, input), 1);
        }
      }
      MoveMouseAway();
      EXPECT_EQ(TakeLog(), c.Clicks);
      for (char name = 'a'; TOdcSpeedButton * button : buttons) {
        const bool pressed = c.Pressed.find(name++) != std::string::npos;
        EXPECT_EQ(button->GetPressed(), pressed);
        EXPECT_EQ(button->GetState(), pressed ? bsOptionSet : bsUp);
        button->Free();
      }
    }
  }
}

TEST_F(SpeedButton, SetPressedObeysTheGroupAndNeverClicks) {
  TOdcSpeedButton* single = AddButton('a');
  single->SetPressed(true);
  EXPECT_FALSE(single->GetPressed());

  TOdcSpeedButton* member = AddButton('b', 1);
  member->SetPressed(true);
  member->SetPressed(false);
  EXPECT_TRUE(member->GetPressed());
  member->SetEnabled(false);
  EXPECT_EQ(member->GetState(), bsDisabledDown);

  // A newcomer's AllowAllUp spreads.
  single->SetAllowAllUp(true);
  single->SetGroupIndex(1);
  member->SetPressed(false);
  EXPECT_EQ(member->GetState(), bsDisabledUp);
  EXPECT_EQ(TakeLog(), "");

  // Leaving its group releases a pressed button, which then clicks as a plain one.
  member->SetEnabled(true);
  member->SetAllowAllUp(false);
  member->SetPressed(true);
  member->SetGroupIndex(0);
  EXPECT_FALSE(member->GetPressed());
  EXPECT_EQ(member->GetState(), bsUp);
  ClickOn(*member);
  MoveMouseAway();
  EXPECT_EQ(TakeLog(), "b-");
  EXPECT_EQ(member->GetState(), bsUp);
}

TEST_F(SpeedButton, FollowsTheMouseAndClicksOnlyWhenReleasedInside) {
  TOdcSpeedButton* button = AddButton('a');
  MoveMouse(CenterOf(*button));
  EXPECT_EQ(button->GetState(), bsMouseOver);
  PressMouse();
  EXPECT_EQ(button->GetState(), bsDown);
  MoveMouseAway();
  EXPECT_EQ(button->GetState(), bsUp);
  MoveMouse(CenterOf(*button));
  EXPECT_EQ(button->GetState(), bsDown);
  MoveMouseAway();
  ReleaseMouse();
  EXPECT_EQ(TakeLog(), "");

  // The mouse is not really there, so no message says that it left.
  button->Perform(CM_MOUSEENTER);
  EXPECT_EQ(button->GetState(), bsMouseOver);
  EXPECT_TRUE(PumpUntil([&] { return button->GetState() == bsUp; }));

  // Nor when the button or its window is hidden under the mouse, as a click on a tray button does.
  for (TControl* hidden : std::initializer_list<TControl*>{button, Form.get()}) {
    MoveMouse(CenterOf(*button));
    EXPECT_EQ(button->GetState(), bsMouseOver);
    hidden->SetVisible(false);
    EXPECT_TRUE(PumpUntil([&] { return button->GetState() == bsUp; }));
    hidden->SetVisible(true);
  }
}

TEST_F(SpeedButton, AHandlerMayReleaseDisableOrFreeItsButton) {
  TOdcSpeedButton* button = AddButton('a', 2);
  button->SetAllowAllUp(true);
  button->OnClick = [=](TObject*) { button->SetPressed(false); };
  ClickOn(*button);
  EXPECT_EQ(button->GetState(), bsMouseOver);

  button->OnClick = [=](TObject*) { button->SetEnabled(false); };
  ClickOn(*button);
  EXPECT_EQ(button->GetState(), bsDisabledDown);

  button->SetEnabled(true);
  button->OnClick = [=](TObject*) { button->Free(); };
  ClickOn(*button);
  EXPECT_EQ(Form->GetControlCount(), 0);
}

TEST_F(SpeedButton, RepeatsOnlyWhileItHoldsTheMouse) {
  TOdcSpeedButton* button = AddButton('a');
  button->SetRepeatedClick(true);
  button->SetRepeatingDelay(20);
  button->SetRepeatingInterval(10);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  MoveMouse(CenterOf(*button));
  PressMouse();
  EXPECT_TRUE(PumpUntil([&] { return clicks >= 3; }));
  button->SetRepeatedClick(false);
  ReleaseMouse();
  EXPECT_FALSE(button->IsRepeating());

  // As a click does that opens a window.
  button->SetRepeatedClick(true);
  for (const int last : {1, 2}) {
    clicks = 0;
    button->OnClick = [&](TObject*) {
      if (++clicks == last) {
        ::ReleaseCapture();
      }
    };
    MoveMouse(button->ClientToScreen({last * 15, 5}));
    PressMouse();
    EXPECT_TRUE(PumpUntil([&] { return clicks >= last && !button->IsRepeating(); }));
    ReleaseMouse();
    EXPECT_EQ(clicks, last);
    EXPECT_NE(button->GetState(), bsDown);
  }
}

TEST_F(SpeedButton, TheArrowPartOpensTheMenuAndTheMainPartClicks) {
  TOdcSpeedButton* button = AddButton('a');
  auto* menu = Create<TFakeMenu>(Form.get());
  menu->Shown = [&](TPoint screen) {
    const TPoint at = button->ScreenToClient(screen);
    Log += Format("menu(%d,%d,%d) ", at.x, at.y, button->GetDroppedState());
  };
  button->SetDropDownMenu(menu);
  button->SetDropDownIndent(3);
  button->OnDropDown = Logs("drop");
  ClickOn(*button);
  EXPECT_EQ(TakeLog(), "drop menu(3,30,1)");

  button->SetDropDownCombo(true);
  button->SetDropDownComboWidth(20);
  button->SetDropDownRight(true);
  ClickMouse(button->ClientToScreen({49, 10}));
  ClickMouse(button->ClientToScreen({50, 10}));
  EXPECT_EQ(TakeLog(), "a- drop menu(70,3,1)");

  menu->Free();
  ClickMouse(button->ClientToScreen({60, 10}));
  EXPECT_EQ(TakeLog(), "a-");
}

TEST_F(SpeedButton, TheStyleDecidesTransparency) {
  const auto button = MakeOwned<TOdcSpeedButton>(nullptr);
  button->SetCtlXP(false);
  for (const auto& [style, transparent] : {std::pair{ubsFlat, false}, {ubsExplorer, true}, {ubsWin40, false}}) {
    button->SetStyle(style);
    EXPECT_EQ(button->GetTransparent(), transparent) << EnumName(style);
  }
  button->SetCtlXP(true);
  button->SetStyle(ubsFlat);
  EXPECT_TRUE(button->GetTransparent());
  // Without a parent there is nothing to paint on.
  button->SetNumGlyphs(2);
  button->SetCaption(L"Caption");
  button->Perform(CM_MOUSEENTER);
  EXPECT_GT(button->GetNeededSizeRect().Width(), 0);
}

TEST_F(SpeedButton, ANewCaptionReplacesTheOldOneOnATransparentButton) {
  TOdcSpeedButton* button = AddButton('a');
  button->SetStyle(ubsExplorer);
  button->SetCaption(L"");
  const auto look = [&] { return PixelMap(*CaptureWindow(*Form), button->GetBoundsRect(), {{'.', Form->GetColor()}}); };
  const auto blank = look();
  button->SetCaption(L"WWW");
  EXPECT_NE(look(), blank);
  button->SetCaption(L"");
  EXPECT_EQ(look(), blank);
}

TEST_F(SpeedButton, TakesTheImageOfItsActionButDoesNotExecuteIt) {
  auto* images = Create<TImageList>(Form.get());
  images->Add(*FilledBitmap(16, 16, clRed), nullptr);
  images->Add(*FilledBitmap(16, 16, clBlue), nullptr);
  auto* list = Create<TActionList>(Form.get());
  list->SetImages(images);
  auto* action = Create<TAction>(Form.get());
  action->SetActionList(list);
  action->SetImageIndex(0);
  action->OnExecute = Logs("execute");

  TOdcSpeedButton* button = AddButton('a');
  button->SetAction(action);
  EXPECT_EQ(PixelAt(button->GetGlyph(), 8, 8), ColorToRGB(clRed));
  action->SetImageIndex(1);
  EXPECT_EQ(PixelAt(button->GetGlyph(), 8, 8), ColorToRGB(clBlue));
  button->Click();
  EXPECT_EQ(TakeLog(), "a-");
}

}  // namespace
}  // namespace tamsenvue

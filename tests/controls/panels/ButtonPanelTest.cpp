#include "controls/panels/ButtonPanel.h"

#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class ButtonPanel : public TControlFixture {
 protected:
  ButtonPanel() {
    for (int count = 0; count < 5; ++count) {
      Panel->AddButton();
    }
    Panel->SetWidth(70);
  }

  static TOdcSpeedButton& ButtonOf(TOdcButtonPanel& panel, int index) {
    return panel.GetButtons().GetItem(index)->GetButton();
  }

  TOdcButtonPanel* Panel = Add<TOdcButtonPanel>({10, 10, 80, 110});
};

TEST_F(ButtonPanel, SizesItselfToTheGridThatFitsItsWidth) {
  EXPECT_EQ(Panel->GetBoundsRect().Size(), TSize(60, 41));
  EXPECT_EQ(ButtonOf(*Panel, 4).GetBoundsRect(), TRect(20, 20, 40, 40));

  Panel->GetBevel().SetBorderWidth(2);
  Panel->SetWidth(300);
  EXPECT_EQ(Panel->GetBoundsRect().Size(), TSize(104, 25));
  EXPECT_EQ(ButtonOf(*Panel, 4).GetBoundsRect(), TRect(82, 2, 102, 22));

  Panel->GetBevel().SetMode(bmWindows);
  Panel->SetBorders();
  EXPECT_EQ(Panel->GetClientRect().Size(), TSize(100, 21));
  Panel->SetButtonWidth(0);
  EXPECT_EQ(Panel->GetClientWidth(), 5);
}

TEST_F(ButtonPanel, ReportsTheIndexThatAButtonHasNow) {
  Panel->GetButtons().GetItem(2)->OnClick = [this](TObject*, int index) { Log += Format("item%d ", index); };
  TOdcSpeedButton& button = ButtonOf(*Panel, 2);
  ClickOn(button);
  Panel->OnButtonClick = [this](TObject*, TOdcSpeedButton*, int index) { Log += Format("panel%d ", index); };
  ClickOn(button);
  EXPECT_EQ(Panel->InsertButton(0), 0);
  ClickOn(button);
  Panel->GetButtons().Delete(0);
  Panel->GetButtons().Delete(0);
  ClickOn(button);
  EXPECT_EQ(TakeLog(), "item2 panel2 panel3 panel1");
}

TEST_F(ButtonPanel, GivesItsStyleToNewAndLoadedButtons) {
  Panel->SetButtonStyle(ubsOffice);
  EXPECT_EQ(ButtonOf(*Panel, Panel->AddButton()).GetButtonStyle(), ubsOffice);
  EXPECT_TRUE(ButtonOf(*Panel, 5).GetCtlXP());
  Panel->SetCtlXP(false);

  const auto copy = MakeOwned<TOdcButtonPanel>(nullptr);
  CopyThroughStream(*Panel, *copy);
  ASSERT_EQ(copy->GetControlCount(), 6);
  EXPECT_EQ(ButtonOf(*copy, 5).GetButtonStyle(), ubsOffice);
  EXPECT_FALSE(ButtonOf(*copy, 5).GetCtlXP());
  EXPECT_EQ(ButtonOf(*copy, 5).GetBoundsRect(), ButtonOf(*Panel, 5).GetBoundsRect());
}

}  // namespace
}  // namespace tamsenvue

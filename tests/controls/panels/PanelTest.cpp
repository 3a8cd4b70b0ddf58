#include "controls/buttons/Button.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/labels/SimpleLabel.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

using Panel = TControlFixture;

bool HasClientEdge(TWinControl& control) {
  return (::GetWindowLongW(control.GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

class TCountingPanel : public TOdcPanelFill {
 public:
  using TOdcPanelFill::TOdcPanelFill;
  int Renderings = 0;

 protected:
  void CreateBack(bool force) override {
    ++Renderings;
    TOdcPanelFill::CreateBack(force);
  }
};

TEST_F(Panel, TransparentChildrenShowTheContainersBackground) {
  for (const bool themed : {true, false}) {
    TOdcPanelFill* panel = AddGradientPanel({10, 10, 310, 210});
    auto* inner = AddControl<TOdcPanelFill>(*panel, {20, 100, 280, 190});
    inner->SetTransparent(true);
    auto* box = AddControl<TOdcCheckBox>(*inner, {10, 10, 70, 40});
    box->SetTransparent(true);
    auto* buffered = AddControl<TOdcCheckBox>(*panel, {10, 10, 70, 40});
    buffered->SetTransparent(true);
    buffered->SetUseBitmap(true);
    auto* speed = AddControl<TOdcSpeedButton>(*inner, {100, 30, 160, 60});
    speed->SetStyle(ubsExplorer);
    auto* push = AddControl<TOdcButton>(*inner, {180, 40, 240, 70});
    push->SetExtStyle(ubsExplorer);
    auto* label = AddControl<TOdcSimpleLabel>(*panel, {150, 20, 210, 50});
    label->SetAutoSize(false);
    label->SetCaption(L".");
    OdcSetCtlXP(panel, themed);
    OdcSetCtlXP(inner, themed);

    const auto expectBackground = [&](const char* when) {
      const auto shown = CaptureWindow(*panel);
      for (const TControl* child : std::initializer_list<TControl*>{inner, box, buffered, speed, push, label}) {
        const TPoint point = panel->ScreenToClient(child->ClientToScreen({50, 22}));
        EXPECT_EQ(PixelAt(*shown, point.x, point.y), PixelAt(*panel->BackBitmap(), point.x, point.y))
            << child->ClassName() << when << themed;
      }
    };
    expectBackground(" at first ");
    panel->GetFillObject().GetGradient().SetColor(clLime);
    expectBackground(" with another fill ");
    inner->SetLeft(35);
    panel->SetWidth(380);
    expectBackground(" in another place ");
    panel->Free();
  }
}

TEST_F(Panel, RendersItsFillOnceHoweverOftenItsChildrenRepaint) {
  auto* panel = Add<TCountingPanel>({0, 0, 200, 100});
  panel->GetFillObject().SetStyle(sfGradient);
  auto* button = AddControl<TOdcSpeedButton>(*panel, {10, 10, 60, 40});
  button->SetStyle(ubsExplorer);
  panel->Renderings = 0;
  ClickOn(*button);
  button->SetCaption(L"Stop");
  panel->SetCaption(L"Title");
  panel->Repaint();
  EXPECT_EQ(panel->Renderings, 0);
}

TEST_F(Panel, KeepsABackBitmapOnlyWhileItHasAFillToShow) {
  TOdcPanelFill* panel = AddGradientPanel({0, 0, 200, 100});
  panel->SetBounds(0, 0, 150, 80);
  EXPECT_EQ(panel->BackBitmap()->GetWidth(), 150);

  panel->GetFillObject().SetStyle(sfBrush);
  panel->SetBounds(0, 0, 100, 50);
  EXPECT_EQ(panel->BackBitmap()->GetWidth(), 150);
  panel->SetWidth(160);
  EXPECT_EQ(panel->BackBitmap()->GetWidth(), 160);

  panel->SetTransparent(true);
  EXPECT_EQ(panel->BackBitmap(), nullptr);
  panel->SetTransparent(false);
  EXPECT_NE(panel->BackBitmap(), nullptr);
  panel->GetFillObject().SetStyle(sfNone);
  EXPECT_EQ(panel->BackBitmap(), nullptr);
}

TEST_F(Panel, TilesTheImageOfItsList) {
  auto* panel = Add<TOdcCustomParentPanel>({0, 0, 50, 50});
  panel->SetImageList(AddImageList({FilledBitmap(8, 8, clLime).get()}));
  EXPECT_EQ(ShownPixel(*panel, {45, 45}), ColorToRGB(clLime));
  panel->GetImageList()->Free();
  EXPECT_EQ(ShownPixel(*panel, {45, 45}), ColorToRGB(clBtnFace));
}

TEST_F(Panel, TheBevelDecidesTheWindowsBorderAndTheRoomForChildren) {
  auto* panel = Add<TOdcCustomBevelPanel>({0, 0, 100, 100});
  panel->GetBevel().SetMode(bmWindows);
  EXPECT_TRUE(HasClientEdge(*panel));
  panel->SetCtl3D(false);
  EXPECT_FALSE(HasClientEdge(*panel));
  EXPECT_EQ(panel->GetClientWidth(), 98);

  panel->GetBevel().SetMode(bmCustom);
  panel->SetNoHandleUpdate(true);
  const HWND window = panel->GetHandle();
  panel->GetBevel().SetBorderWidth(5);
  EXPECT_EQ(panel->GetHandle(), window);
  auto* child = AddControl<TOdcSpeedButton>(*panel, {});
  child->SetAlign(alClient);
  EXPECT_EQ(child->GetBoundsRect(), TRect(5, 5, 95, 95));
}

TEST_F(Panel, AFlatPanelShowsItsBorderOnlyWhileActive) {
  auto* panel = Add<TOdcCustomBevelPanel>({10, 10, 110, 110});
  panel->SetColor(clYellow);
  panel->GetBevel().SetLightColor(clRed);
  panel->GetBevel().SetStyleOuter(bvRaised);
  panel->SetFlat(true);
  const auto border = [&] { return ShownPixel(*panel, {0, 50}); };
  EXPECT_EQ(border(), ColorToRGB(clYellow));
  MoveMouse(CenterOf(*panel));
  EXPECT_EQ(border(), ColorToRGB(clRed));
  MoveMouseAway();
  EXPECT_EQ(border(), ColorToRGB(clYellow));
  panel->SetFocus();
  MoveMouse(CenterOf(*panel));
  MoveMouseAway();
  EXPECT_EQ(border(), ColorToRGB(clRed));
}

TEST_F(Panel, AFaceControllerRestylesItForEachState) {
  auto* controller = Create<TOdcFaceController>(Form.get());
  auto color = MakeOwned<TOdcColorObject>();
  color->SetColor(clRed);
  TOdcCFCStateObject* hot = controller->GetStates().Add();
  hot->setKind(OdcCFCGetStateByDescription(L"Hot"));
  hot->Add(controller->GetSettingObjects().GetItem(controller->AddSettingObject(std::move(color))), true);
  auto* panel = Add<TOdcPanelFill>({10, 10, 110, 110});
  panel->SetColor(clYellow);
  panel->SetCaption(L".");
  panel->SetFaceController(controller);
  EXPECT_EQ(panel->GetFaceBevel(), &panel->GetBevel());
  EXPECT_EQ(ShownPixel(*panel, {5, 5}), ColorToRGB(clYellow));
  MoveMouse(CenterOf(*panel));
  EXPECT_EQ(ShownPixel(*panel, {5, 5}), ColorToRGB(clRed));
  MoveMouseAway();
  EXPECT_EQ(ShownPixel(*panel, {5, 5}), ColorToRGB(clYellow));
  controller->Free();
  EXPECT_EQ(panel->GetFaceController(), nullptr);
}

}  // namespace
}  // namespace tamsenvue

#include "controls/base/ResWinControl.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/labels/SimpleLabel.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

using ControlBase = TControlFixture;

TEST_F(ControlBase, ReportsWhichPartOfTheBoundsChanged) {
  auto* button = Add<TOdcSpeedButton>({10, 10, 40, 40});
  std::vector<TOdcBoundsChangeStates> changes;
  button->OnBoundsChange = [&](TObject*, TOdcBoundsChangeStates state) { changes.push_back(state); };
  button->SetBounds(10, 10, 30, 30);
  button->SetBounds(11, 10, 30, 30);
  button->SetBounds(11, 10, 30, 31);
  button->SetBounds(0, 0, 5, 5);
  EXPECT_TRUE((changes == std::vector<TOdcBoundsChangeStates>{{bcPos}, {bcSize}, {bcPos, bcSize}}));
}

TEST_F(ControlBase, AWindowlessControlReportsHoverOnlyWhileEnabledAndRunning) {
  auto* label = Add<TOdcSimpleLabel>({10, 10, 40, 40});
  label->OnMouseEnter = Logs("enter");
  label->OnMouseExit = Logs("exit");
  const auto hover = [&] {
    label->Perform(CM_MOUSEENTER);
    label->Perform(CM_MOUSELEAVE);
    return TakeLog();
  };
  EXPECT_EQ(hover(), "enter exit");
  label->SetEnabled(false);
  EXPECT_EQ(hover(), "");
  label->SetEnabled(true);
  label->SetDesigning(true);
  EXPECT_EQ(hover(), "");
}

TEST_F(ControlBase, AnUnbalancedEndUpdateGoesNegativeOnlyWithoutAWindow) {
  auto* label = Add<TOdcSimpleLabel>({});
  auto* panel = Add<TOdcPanelFill>({});
  label->EndUpdate(false);
  panel->EndUpdate(false);
  label->BeginUpdate();
  panel->BeginUpdate();
  EXPECT_FALSE(label->IsUpdating());
  EXPECT_TRUE(panel->IsUpdating());
}

TEST_F(ControlBase, FollowsItsImageListUntilEitherIsFreed) {
  TOdcImageList* list = AddImageList({FilledBitmap(8, 8, clRed).get(), FilledBitmap(12, 12, clBlue).get()});
  auto* button = Add<TOdcSpeedButton>({0, 0, 30, 30});
  auto* panel = Add<TOdcPanelFill>({40, 0, 80, 40});
  button->SetImageList(list);
  panel->SetImageList(list);
  EXPECT_EQ(button->GetGlyph().GetWidth(), 8);
  button->SetListIndex(1);
  button->SetListIndex(-1);
  EXPECT_EQ(button->GetGlyph().GetWidth(), 12);

  panel->Free();
  list->Change();
  list->Free();
  EXPECT_EQ(button->GetImageList(), nullptr);
  EXPECT_TRUE(button->GetGlyph().GetEmpty());
}

TEST_F(ControlBase, HitTestingFollowsTheMovingAndSizingSettings) {
  struct TCase {
    bool Moving, Sizing, Grip, Locked;
    TAlign Align;
    TPoint Point;
    LRESULT Hit;
  };
  const TCase cases[] = {
      {false, false, false, false, alNone, {1, 1}, HTCLIENT},
      {false, true, false, false, alNone, {1, 1}, HTTOPLEFT},
      {false, true, false, false, alNone, {50, 50}, HTCLIENT},
      {true, true, false, false, alNone, {50, 50}, HTCAPTION},
      {false, true, true, false, alNone, {1, 1}, HTCLIENT},
      {false, true, true, false, alNone, {95, 95}, HTBOTTOMRIGHT},
      {true, true, false, true, alNone, {1, 1}, HTCLIENT},
      {true, true, false, false, alLeft, {50, 50}, HTCLIENT},
      {true, true, false, false, alLeft, {98, 50}, HTRIGHT},
  };
  auto* panel = Add<TOdcPanelFill>({0, 0, 100, 100});
  for (const TCase& c : cases) {
    panel->set_AllowMoving(c.Moving);
    panel->set_AllowSizing(c.Sizing);
    panel->SetShowGrip(c.Grip);
    panel->set_ControlLocked(c.Locked);
    panel->SetAlign(c.Align);
    EXPECT_EQ(panel->Perform(WM_NCHITTEST, 0, panel->ClientToScreen(c.Point).ToLParam()), c.Hit) << &c - cases;
  }

  // One of the cases has begun a move.
  panel->set_OnMove(Logs("move"));
  panel->SetAlign(alNone);
  panel->SetLeft(20);
  panel->SetLeft(30);
  EXPECT_EQ(TakeLog(), "move");
}

TEST_F(ControlBase, TheAfterEventsComeWhenTheFocusHasMoved) {
  auto* first = Add<TOdcPanelFill>({0, 0, 50, 50});
  auto* second = Add<TOdcPanelFill>({50, 0, 100, 50});
  first->OnEnter = Logs("enter");
  first->OnAfterEnter = Logs("after-enter");
  first->OnExit = Logs("exit");
  first->OnAfterExit = Logs("after-exit");
  first->SetFocus();
  second->SetFocus();
  EXPECT_EQ(TakeLog(), "enter exit");
  Application().ProcessMessages();
  EXPECT_EQ(TakeLog(), "after-enter after-exit");
}

TEST_F(ControlBase, FreedResourcesComeBack) {
  TOdcPanelFill* panel = AddGradientPanel({0, 0, 100, 100});
  auto* child = AddControl<TOdcPanelFill>(*panel, {10, 10, 30, 30});
  const COLORREF before = ShownPixel(*Form, {60, 60});
  panel->Hide();
  OdcFreeResources(panel);
  OdcFreeResources(nullptr);
  EXPECT_FALSE(panel->HandleAllocated() || child->HandleAllocated());
  panel->Show();
  EXPECT_TRUE(child->HandleAllocated());
  EXPECT_EQ(ShownPixel(*Form, {60, 60}), before);
}

}  // namespace
}  // namespace tamsenvue

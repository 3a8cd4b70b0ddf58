#include "support/system/Placement.h"

#include <gtest/gtest.h>

#include "framework/forms/Screen.h"
#include "support/system/Explode.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

TEST(Placement, WindowsStandInTheirAreaAndOnTheScreen) {
  const auto form = ShowTestForm();
  const std::tuple<TRect, TOdcDlgPosition, TPoint> cases[] = {
      {{10, 20, 610, 420}, bpCustom, {10, 20}},
      {{10, 20, 610, 420}, bpTopRight, {210, 20}},
      {{10, 20, 610, 420}, bpBottomCenter, {110, 120}},
      {{0, 0, 100, 9000}, bpCenter, {0, TScreen::GetHeight() - 300}},
  };
  for (const auto& [area, position, origin] : cases) {
    OdcPositionWindow(form->GetHandle(), area, position);
    EXPECT_EQ(form->GetBoundsRect().TopLeft(), origin);
  }

  const auto child = MakeOwned<TForm>(nullptr);
  child->SetBounds(0, 0, 200, 100);
  OdcCenterChild(form.get(), child.get(), false);
  child->Show();
  EXPECT_EQ(child->GetBoundsRect().Center(), form->GetBoundsRect().Center());
}

TEST(Placement, ExplodingEndsAtTheFormAndLeavesNoTrace) {
  const std::vector<TRect> frames = OdcExplodeFrames({0, 0, 0, 0}, {100, 50, 300, 150}, 4);
  EXPECT_EQ(frames.front(), TRect(25, 12, 75, 37));
  EXPECT_EQ(frames.back(), TRect(100, 50, 300, 150));

  const auto form = ShowTestForm();
  const TBytes before = CaptureWindow(*form)->GetDIB();
  OdcExplodeForm(*form);
  OdcExplodeForm2(*form);
  EXPECT_TRUE(CaptureWindow(*form)->GetDIB() == before);
}

}  // namespace
}  // namespace tamsenvue

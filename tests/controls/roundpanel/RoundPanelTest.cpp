#include "roundpanel/RoundPanel.h"

#include <gtest/gtest.h>

#include "framework/streaming/FormText.h"
#include "roundpanel/PanelGradient.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

TEST(RoundPanel, PaintsAGradientInsideItsCorners) {
  const auto form = ShowTestForm();
  auto* panel = AddControl<TRoundPanel>(*form, {0, 0, 60, 256});
  panel->SetColor(clLime);
  panel->SetStartColor(clBlack);
  panel->SetEndColor(clRed);
  const auto rounded = CaptureWindow(*panel);
  EXPECT_EQ(PixelAt(*rounded, 0, 0), ColorToRGB(clLime));
  EXPECT_EQ(PixelAt(*rounded, 30, 0), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(*rounded, 30, 254), RGB(254, 0, 0));
  EXPECT_EQ(PixelAt(*rounded, 30, 255), ColorToRGB(clLime));

  panel->SetRoundSize(0);
  EXPECT_EQ(PixelAt(*CaptureWindow(*panel), 0, 0), RGB(0, 0, 0));
  panel->SetRoundSize(20);
  EXPECT_EQ(PixelAt(*CaptureWindow(*panel), 0, 0), ColorToRGB(clLime));
}

TEST(RoundPanel, OtherGradients) {
  using enum TPanelGradient;
  // The red of the top left pixel, of the one in the middle of the left edge, and of the centre.
  const std::pair<TPanelGradient, std::array<int, 3>> cases[] = {{LeftToRight, {0, 0, 128}},
                                                                 {FromTopAndBottom, {0, 253, 253}},
                                                                 {FromLeftAndRight, {0, 0, 253}},
                                                                 {Elliptic, {15, 84, 253}},
                                                                 {None, {9, 9, 9}}};
  for (const auto& [style, reds] : cases) {
    const auto bitmap = FilledBitmap(256, 256, RGBToColor(9, 0, 0));
    FillPanelGradient(bitmap->GetCanvas(), clBlack, clRed, style, bitmap->GetBounds());
    const TPoint samples[] = {{0, 0}, {0, 128}, {128, 128}};
    for (int sample = 0; sample < 3; ++sample) {
      EXPECT_NEAR(GetRValue(PixelAt(*bitmap, samples[sample].x, samples[sample].y)), reds[sample], 3) << Ord(style);
    }
  }
}

TEST(RoundPanel, ClipCanExcludeItsShape) {
  const auto panel = MakeOwned<TRoundPanel>(nullptr);
  TBitmap bitmap(20, 20);
  panel->SetExcClipRect(bitmap.GetCanvas(), bitmap.GetBounds());
  EXPECT_TRUE(::PtVisible(bitmap.GetCanvas().GetHandle(), 0, 0));
  EXPECT_FALSE(::PtVisible(bitmap.GetCanvas().GetHandle(), 9, 9));
  TRoundPanel::ClearClipRect(bitmap.GetCanvas());
  EXPECT_TRUE(::PtVisible(bitmap.GetCanvas().GetHandle(), 9, 9));
}

TEST(RoundPanel, StreamsOutAndBack) {
  const auto source = MakeOwned<TDataModule>(nullptr);
  ReadFormText(R"(TDataModule { TRoundPanel Panel { RoundSize = 0  EndColor = clRed  About = "x" } })", *source);
  const auto copy = MakeOwned<TRoundPanel>(nullptr);
  CopyThroughStream(*source->FindComponent("Panel"), *copy);
  EXPECT_EQ(copy->GetRoundSize(), 0);
  EXPECT_EQ(copy->GetStartColor(), TColor{0xFFF9E3});
  EXPECT_EQ(copy->GetEndColor(), clRed);
}

}  // namespace
}  // namespace tamsenvue

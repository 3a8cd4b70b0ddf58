#include "controls/buttons/CheckBox.h"

#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class CheckBox : public TControlFixture {
 protected:
  CheckBox() {
    Box->SetCaption(L"&Top");
    Box->OnChange = [this](TObject*) { Log += std::string(EnumName(Box->GetState())) + " "; };
    Box->OnClick = Logs("click");
  }

  TOdcCheckBox* Box = Add<TOdcCheckBox>({10, 10, 110, 30});
};

TEST_F(CheckBox, ClicksAndKeysStepThroughTheStates) {
  // The input is c for a click, s for the space key and a for the accelerator.
  struct TCase {
    bool AllowGrayed;
    bool ReadOnly;
    TCheckBoxState Start;
    std::string Input;
    std::string Events;
  };
  const TCase cases[] = {
      {false, false, cbUnchecked, "cc", "cbChecked click cbUnchecked click"},
      {false, false, cbUnchecked, "as", "cbChecked cbUnchecked"},
      {true, false, cbUnchecked, "csa", "cbGrayed click cbChecked cbUnchecked"},
      {false, false, cbGrayed, "c", "cbChecked click"},
      {false, true, cbChecked, "csa", "click"},
  };
  for (const TCase& c : cases) {
    Box->SetAllowGrayed(c.AllowGrayed);
    Box->SetReadOnly(c.ReadOnly);
    Box->SetState(c.Start);
    TakeLog();
    for (const char input : c.Input) {
      if (input == 'c') {
        ClickOn(*Box);
      } else if (input == 's') {
        TypeKeys({VK_SPACE});
      } else {
        Form->Perform(CM_DIALOGCHAR, 't');
      }
    }
    EXPECT_EQ(TakeLog(), c.Events) << &c - cases;
  }
}

TEST_F(CheckBox, CodeChangesEvenAReadOnlyBoxAndIsReportedOnce) {
  Box->SetReadOnly(true);
  Box->SetChecked(true);
  Box->SetChecked(true);
  Box->SetState(cbChecked);
  EXPECT_EQ(TakeLog(), "cbChecked");
}

TEST_F(CheckBox, FollowsItsActionWhileTheyAgree) {
  auto* action = Create<TAction>(Form.get());
  action->SetChecked(true);
  Box->SetAction(action);
  action->SetChecked(false);
  EXPECT_EQ(TakeLog(), "cbChecked cbUnchecked");
  EXPECT_FALSE(Box->IsCheckedStored());
  Box->SetChecked(true);
  EXPECT_TRUE(Box->IsCheckedStored());
}

TEST_F(CheckBox, PicksTheImageOfItsStateFromAListsStrip) {
  // Two states in three sets; the red part of each image's colour is its index.
  constexpr int kSize = 10;
  const auto strip = FilledBitmap(12 * kSize, kSize, clBlack);
  for (int index = 0; index < 12; ++index) {
    strip->GetCanvas().GetBrush().SetColor(RGBToColor(index, 0, 200));
    strip->GetCanvas().FillRect(TRect::FromBounds(index * kSize, 0, kSize, kSize));
  }
  Box->SetCaption(L"");
  Box->SetCtlXP(false);
  Box->SetGlyphNumber(2);
  Box->SetFlat(true);
  Box->SetDownGlyph(true);
  Box->SetImageList(AddImageList({strip.get()}));
  const auto image = [&] { return ShownPixel(*Box, {5, 5}) & 0xFF; };

  EXPECT_EQ(image(), 4U);
  Box->SetEnabled(false);
  EXPECT_EQ(image(), 5U);
  Box->SetEnabled(true);
  Box->SetState(cbGrayed);
  EXPECT_EQ(image(), 6U);
  Box->SetState(cbUnchecked);
  MoveMouse(CenterOf(*Box));
  EXPECT_EQ(image(), 0U);
  PressMouse();
  EXPECT_EQ(image(), 8U);
  ReleaseMouse();
  EXPECT_EQ(image(), 2U);

  Box->SetGlyphNumber(0);
  EXPECT_EQ(Box->GetGlyphNumber(), 1);
}

// Keeps the standard strip that it was given, and shows in place of each image one colour whose red part is its index.
class TTintedCheckBox : public TOdcCheckBox {
  DECLARE_CLASS(TTintedCheckBox, TOdcCheckBox);

 public:
  using TOdcCheckBox::TOdcCheckBox;

  std::unique_ptr<TBitmap> Standard;

 protected:
  TGlyphStrip CreateStandardGlyph() override {
    TGlyphStrip strip = inherited::CreateStandardGlyph();
    Standard = FilledBitmap(strip.Images->GetWidth(), strip.Images->GetHeight(), clBlack);
    Standard->GetCanvas().CopyRect(Standard->GetBounds(), strip.Images->GetCanvas(), strip.Images->GetBounds());
    for (int index = 0; index * strip.ImageSize.cx < strip.Images->GetWidth(); ++index) {
      strip.Images->GetCanvas().GetBrush().SetColor(RGBToColor(index, 0, 200));
      strip.Images->GetCanvas().FillRect(TRect(TPoint(index * strip.ImageSize.cx, 0), strip.ImageSize));
    }
    return strip;
  }
};

// Whether the image at this index of the strip is the system's drawing of that state.
bool IsSystemImage(const TBitmap& strip, int index, UINT state, TColor background) {
  constexpr int kSize = 13;
  const auto drawn = FilledBitmap(kSize, kSize, background);
  TRect bounds(0, 0, kSize, kSize);
  ::DrawFrameControl(drawn->GetCanvas().GetHandle(), &bounds, DFC_BUTTON, state);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (PixelAt(strip, index * kSize + x, y) != PixelAt(*drawn, x, y)) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(CheckBox, AFlatBoxShowsTheStandardSetForTheRestAwayFromTheMouse) {
  auto* box = Add<TTintedCheckBox>({10, 40, 110, 60});
  box->SetCaption(L"");
  box->SetCtlXP(false);
  box->SetFlat(true);
  box->SetState(cbChecked);
  box->SetEnabled(false);
  MoveMouseAway();
  const auto image = [&] { return ShownPixel(*box, {6, 10}) & 0xFF; };
  EXPECT_EQ(image(), 9U);
  ASSERT_EQ(box->Standard->GetWidth(), 156);
  EXPECT_EQ(box->Standard->GetHeight(), 13);
  const TColor background = box->GetGlyphTransparentColor();
  EXPECT_TRUE(IsSystemImage(*box->Standard, 9, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, background));
  EXPECT_TRUE(IsSystemImage(*box->Standard, 10, DFCS_BUTTON3STATE | DFCS_CHECKED, background));

  box->SetEnabled(true);
  EXPECT_EQ(image(), 8U);
  MoveMouse(CenterOf(*box));
  EXPECT_EQ(image(), 2U);
  box->SetFlat(false);
  EXPECT_EQ(image(), 2U);
  EXPECT_EQ(box->Standard->GetWidth(), 78);
}

TEST_F(CheckBox, AGlyphThatIsRedrawnAloneLooksAsAFullRepaintDoes) {
  Box->SetFocus();
  const auto look = [&] { return CaptureWindow(*Box)->GetDIB(); };
  for (const bool themed : {true, false}) {
    for (const TOdcGlyphTextFocusStyle style : {fcText, fcGlyph, fcControl}) {
      Box->SetCtlXP(themed);
      Box->SetTransparent(style == fcText);
      Box->SetFocusStyle(style);
      const TBytes before = look();
      Box->Toggle();
      const TBytes toggled = look();
      Box->Invalidate();
      EXPECT_TRUE(toggled != before && toggled == look()) << themed << EnumName(style);
    }
  }
}

TEST_F(CheckBox, SizesItselfToGlyphAndCaption) {
  Box->SetAutoSize(true);
  const int width = Box->GetWidth();
  Box->GetAlignment().SetSpacing(14);
  EXPECT_EQ(Box->GetWidth(), width + 10);
  Box->SetCaption(L"Always on top");
  EXPECT_GT(Box->GetWidth(), width + 10);
  EXPECT_EQ(Box->GetBoundsRect().TopLeft(), TPoint(10, 10));
}

}  // namespace
}  // namespace tamsenvue

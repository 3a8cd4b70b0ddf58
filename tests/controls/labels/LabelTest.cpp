#include "controls/labels/Label.h"

#include "controls/labels/SimpleLabel.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Text3D.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class TRecordingLink : public TOdcSimpleLabel {
 public:
  using TOdcSimpleLabel::TOdcSimpleLabel;
  WideString Opened;
  bool ShellSucceeds = true;

 protected:
  bool OpenTarget(const WideString& target) override {
    Opened = target;
    return ShellSucceeds;
  }
};

class TTimedLabel : public TOdcSimpleLabel {
 public:
  using TOdcSimpleLabel::HasTwinkleTimer;
  using TOdcSimpleLabel::TOdcSimpleLabel;
};

class Label : public TControlFixture {
 protected:
  // A label of 200 x 100 pixels at the form's corner, with large red letters.
  template <class Kind>
  Kind* AddLabel(const WideString& caption) {
    auto* label = Add<Kind>({});
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 200, 100);
    label->GetFont().SetHeight(-24);
    label->GetFont().SetStyle({fsBold});
    label->GetFont().SetColor(clRed);
    label->SetCaption(caption);
    return label;
  }

  // The smallest rectangle around the pixels of one colour.
  TRect InkOf(TColor color) const {
    TRect ink;
    const auto rows = PixelMap(*CaptureWindow(*Form), {0, 0, 200, 100}, {{'#', color}});
    for (int y = 0; const std::string& row : rows) {
      if (const std::size_t first = row.find('#'); first != std::string::npos) {
        const TRect line(static_cast<int>(first), y, static_cast<int>(row.rfind('#')) + 1, y + 1);
        ::UnionRect(&ink, &ink, &line);
      }
      ++y;
    }
    return ink;
  }
};

TEST_F(Label, PlacesOneLineOrSeveralInEachOfTheNinePositions) {
  auto* label = AddLabel<TOdcSimpleLabel>(L"");
  for (const bool multiLine : {false, true}) {
    label->SetMultiLine(multiLine);
    label->SetCaption(multiLine ? L"H\nH" : L"H");
    for (int position = 0; position < kEnumCount<TOdcAlignment>; ++position) {
      label->SetAlignment(static_cast<TOdcAlignment>(position));
      const TPoint center = InkOf(clRed).Center();
      EXPECT_EQ(TPoint(center.x * 3 / 200, center.y * 3 / 100), TPoint(position % 3, position / 3)) << multiLine;
    }
  }
}

TEST_F(Label, SizesItselfToCaptionBevelAndRotation) {
  auto* label = Add<TOdcLabelFill>({});
  label->SetCaption(L"A long caption");
  const TSize plain = label->GetBoundsRect().Size();
  EXPECT_GT(plain.cx, 2 * plain.cy);
  label->GetBevel().SetBorderWidth(3);
  EXPECT_EQ(label->GetBoundsRect().Size(), TSize(plain.cx + 6, plain.cy + 6));
  label->GetFontFX().SetAngle(90);
  EXPECT_GT(label->GetHeight(), 2 * label->GetWidth());

  // A shown ampersand takes the room of a letter.
  auto* literal = Add<TOdcSimpleLabel>({});
  literal->SetShowAccelChar(false);
  literal->SetCaption(L"W&W");
  auto* switched = Add<TOdcSimpleLabel>({});
  switched->SetCaption(L"W&W");
  EXPECT_LT(switched->GetWidth(), literal->GetWidth());
  switched->SetShowAccelChar(false);
  EXPECT_EQ(switched->GetWidth(), literal->GetWidth());
}

TEST_F(Label, ShowsItsFillThroughTheLettersOnly) {
  auto* label = AddLabel<TOdcLabelFill>(L"H");
  const TRect letter = InkOf(clRed);
  label->GetFillObject().GetBrush().SetColor(clLime);
  label->GetFillObject().SetStyle(sfBrush);
  EXPECT_TRUE(InkOf(clRed).IsEmpty());
  const TRect filled = InkOf(clLime);
  EXPECT_EQ(filled.Intersection(letter.Inflated(2, 2)), filled);
  EXPECT_FALSE(filled.IsEmpty());
  EXPECT_EQ(ShownPixel(*Form, {150, 50}), ColorToRGB(Form->GetColor()));
}

TEST_F(Label, RotationNeedsATrueTypeFont) {
  auto* label = Add<TOdcLabelFill>({});
  TFont raster;
  const auto isRaster = [&](const wchar_t* name) {
    raster.SetName(name);
    return !OdcIsTrueTypeFont(raster);
  };
  raster.SetCharset(ANSI_CHARSET);
  if (std::ranges::none_of(std::array{L"System", L"Courier", L"MS Sans Serif", L"Small Fonts"}, isRaster)) {
    GTEST_SKIP() << "This machine has no raster font";
  }
  label->SetFont(raster);
  label->GetFontFX().SetAngle(90);
  EXPECT_EQ(label->GetFont().GetName(), L"Arial");
  label->SetFont(raster);
  EXPECT_EQ(label->GetFontFX().GetAngle(), 0);
}

TEST_F(Label, FontSmoothingOutlastsAnotherFont) {
  auto* label = Add<TOdcSimpleLabel>({});
  label->SetFontSmoothing(true);
  label->SetFont(Form->GetFont());
  EXPECT_EQ(label->GetFont().GetLogFont().lfQuality, ANTIALIASED_QUALITY);
  label->SetFontSmoothing(false);
  EXPECT_EQ(label->GetFont().GetLogFont().lfQuality, DEFAULT_QUALITY);
}

TEST_F(Label, TwinklesInItsColourOrNotAtAll) {
  auto* label = AddLabel<TOdcSimpleLabel>(L"H");
  label->SetTwinkleVisible(10);
  label->SetTwinkleInVisible(60000);
  label->SetTwinkle(true);
  EXPECT_TRUE(PumpUntil([&] { return InkOf(clRed).IsEmpty(); }));
  label->SetTwinkleColor(clBlue);
  label->Invalidate();
  EXPECT_FALSE(InkOf(clBlue).IsEmpty());
  label->SetTwinkle(false);
  EXPECT_FALSE(InkOf(clRed).IsEmpty());
}

TEST_F(Label, TwinklesOnlyWhileEnabledAndVisible) {
  auto* label = AddLabel<TTimedLabel>(L"H");
  label->SetTwinkleVisible(10);
  label->SetTwinkleInVisible(60000);
  label->SetEnabled(false);
  label->SetTwinkle(true);
  EXPECT_FALSE(label->HasTwinkleTimer());
  label->SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return InkOf(clRed).IsEmpty(); }));

  // Hidden in its dark phase, it comes back lit and starts over.
  label->SetVisible(false);
  EXPECT_FALSE(label->HasTwinkleTimer());
  label->SetVisible(true);
  EXPECT_TRUE(label->HasTwinkleTimer());
  EXPECT_FALSE(InkOf(clRed).IsEmpty());
  label->SetTwinkle(false);
  EXPECT_FALSE(label->HasTwinkleTimer());
}

TEST_F(Label, ItsAcceleratorFocusesTheControl) {
  auto* label = AddLabel<TOdcSimpleLabel>(L"&Name");
  auto* target = Add<TOdcPanelFill>({0, 120, 50, 150});
  label->SetFocusControl(target);
  label->SetShowAccelChar(false);
  EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'n'), 0);
  label->SetShowAccelChar(true);
  EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'n'), 1);
  EXPECT_TRUE(target->Focused());
  target->Free();
  EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'n'), 0);
}

TEST_F(Label, ALinkOpensItsTarget) {
  struct TCase {
    TOdcJumpModes Mode;
    WideString Jump, Caption, Opened;
  };
  const TCase cases[] = {
      {jmInternet, L"https://example.org", L"a@b", L"https://example.org"},
      {jmInternet, L"  ", L"a@example.org", L"mailto:a@example.org"},
      {jmInternet, L"", L"www.example.org", L"www.example.org"},
      {jmApplication, L"", L"a@b.txt", L"a@b.txt"},
      {jmCustom, L"x", L"y", L""},
      {jmNone, L"x", L"y", L""},
  };
  for (const TCase& c : cases) {
    auto* link = AddLabel<TRecordingLink>(c.Caption);
    link->SetJumpMode(c.Mode);
    link->SetJump(c.Jump);
    link->OnClick = Logs("click");
    link->Execute();
    EXPECT_EQ(link->Opened, c.Opened);
    EXPECT_EQ(TakeLog(), c.Opened.empty() ? "click" : "");
    EXPECT_EQ(link->GetCounter(), c.Mode == jmNone ? 0 : 1);
  }
}

TEST_F(Label, ALinkShowsItsVisitsAndGivesUpWhenTheShellFails) {
  auto* link = AddLabel<TRecordingLink>(L"www.example.org");
  const TFont& font = link->GetFont();
  link->SetJumpMode(jmInternet);
  ClickMouse(CenterOf(*link), mbRight);
  EXPECT_TRUE(font.GetColor() == clBlue && font.GetStyle().Has(fsUnderline) && link->GetCursor() == crHandPoint);
  ClickOn(*link);
  EXPECT_TRUE(font.GetColor() == clPurple && link->GetCounter() == 1);
  link->SetJumpMode(jmNone);
  EXPECT_TRUE(font.GetColor() == clBlack && !font.GetStyle().Has(fsUnderline));

  link->SetJumpMode(jmInternet);
  link->ShellSucceeds = false;
  link->Click();
  EXPECT_TRUE(link->GetJumpMode() == jmNone && !link->GetEnabled());
}

TEST_F(Label, ABoundLabelTellsItsOwnerOfItsSize) {
  auto* owner = Add<TOdcPanelFill>({0, 0, 50, 50});
  owner->SetName("Amount");
  auto* label = Create<TOdcBoundLabel>(owner);
  EXPECT_EQ(label->GetName(), "SubLabel");
  EXPECT_EQ(label->GetCaption(), L"Amount");

  int changes = 0;
  const TWndMethod previous = owner->WindowProc;
  owner->WindowProc = [&](TMessage& message) { changes += message.Msg == CM_ODCLABELCHANGED ? 1 : 0; };
  label->SetCaption(L"A longer caption");
  EXPECT_EQ(changes, 1);
  label->SetAutoSize(false);
  changes = 0;
  label->SetWidth(10);
  EXPECT_EQ(changes, 1);
  owner->WindowProc = previous;
}

}  // namespace
}  // namespace tamsenvue

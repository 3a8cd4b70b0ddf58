#include "controls/buttons/Button.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/MMButton.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/labels/SimpleLabel.h"
#include "framework/streaming/FormText.h"
#include "support/lists/GlobalContainer.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

using ControlStreaming = TControlFixture;

constexpr std::string_view kClasses[] = {"TOdcPanelFill",      "TOdcSpeedButton", "TOdcButton",
                                         "TOdcCheckBox",       "TOdcLabelFill",   "TOdcSimpleLabel",
                                         "TOdcCustomMMButton", "TOdcFormDisplay", "TOdcTrackBar"};

std::int64_t OrdinalOf(const TPropertyInfo& property, TObject& object) {
  return std::get<std::int64_t>(property.Get(object));
}

std::int64_t AnotherValue(const TPropertyInfo& property, std::int64_t value) {
  switch (property.Kind) {
    case pkEnumeration:
      return (value + 1) % property.Names->GetCount();
    case pkInteger:
      return value + 1;
    default:
      return value ^ 1;
  }
}

// Changing one property at a time also shows a default that is not the constructor's value.
TEST_F(ControlStreaming, EveryPublishedValueSurvives) {
  for (const std::string_view name : kClasses) {
    const TClass* type = FindClass(name);
    ASSERT_NE(type, nullptr) << name;
    for (const TPropertyInfo* property : type->GetProperties().GetPublished()) {
      if (!property->IsOrdinal() || !property->Set) {
        continue;
      }
      const TOwned<TComponent> source(type->CreateComponent(nullptr));
      const TOwned<TComponent> copy(type->CreateComponent(nullptr));
      const std::int64_t first = OrdinalOf(*property, *source);
      if (property->IsStored(*source)) {
        EXPECT_EQ(property->Default.value_or(first), first) << name << "." << property->Name;
      }
      property->Set(*source, AnotherValue(*property, first));
      CopyThroughStream(*source, *copy);
      // The size of a label follows its caption.
      if (property->Name != "Width" && property->Name != "Height") {
        EXPECT_EQ(OrdinalOf(*property, *copy), OrdinalOf(*property, *source)) << name << "." << property->Name;
      }
    }
  }
}

TEST_F(ControlStreaming, AFormKeepsItsPartsAndReferences) {
  const auto source = MakeOwned<TForm>(nullptr);
  ReadFormText(R"(TForm {
    TOdcPanelFill Bar {
      FillObject.Style = sfGradient
      FillObject.Gradient.ColorCount = 64
      TOdcSpeedButton Start { ButtonStyle = ubsClassicFlat GroupIndex = 2 AllowAllUp = true Pressed = true
                              ButtonLayout.ArrowColor = clWindow DropDownMenu = Menu }
      TOdcCheckBox Top { Alignment.Spacing = 7 Transparent = true Checked = true }
      TOdcLabelFill Title { Caption = "Title" FontFX.Style = tdSunkenShadow FocusControl = Top Options = [] }
    }
    TPopupMenu Menu {}
  })",
               *source);
  auto& button = dynamic_cast<TOdcSpeedButton&>(*source->FindComponent("Start"));
  button.SetGlyph(FilledBitmap(32, 16, clRed).get());

  const auto copy = MakeOwned<TForm>(nullptr);
  const TBytes bytes = CopyThroughStream(*source, *copy);
  EXPECT_EQ(StreamedBytes(*copy), bytes);
  auto& copied = dynamic_cast<TOdcSpeedButton&>(*copy->FindComponent("Start"));
  EXPECT_TRUE(copied.GetPressed());
  EXPECT_EQ(copied.GetNumGlyphs(), 2);
  EXPECT_EQ(copied.GetGlyph().GetWidth(), 32);
  EXPECT_EQ(copied.GetDropDownMenu(), copy->FindComponent("Menu"));
  EXPECT_NE(copied.BackBitmap(), nullptr);
}

TEST_F(ControlStreaming, AGlobalImageListIsStoredByIdentity) {
  const auto source = MakeOwned<TOdcButton>(nullptr);
  const auto copy = MakeOwned<TOdcButton>(nullptr);
  source->SetImageList(&OdcContainer().GetImageList());
  CopyThroughStream(*source, *copy);
  EXPECT_EQ(copy->GetImageList(), source->GetImageList());
  EXPECT_FALSE(copy->HasControl());
}

TEST_F(ControlStreaming, ReadsTheStyleEntriesOfOlderForms) {
  struct TCase {
    std::string Entries;
    TOdcUserButtonStyle Style;
    bool Themed;
  };
  const TCase pushCases[] = {
      {"ButtonStyle = ubsFlat Style = nbsAutoDetect", ubsWin40, true},
      {"ButtonStyle = ubsFlat Style = nbsWin31", ubsWin40, true},
      {"Style = nbsWin40", ubsClassic, true},
      {"CtlXP = false ExtStyle = ubsWinXPCombo", ubsCombo, true},
      {"CtlXP = false ExtStyle = ubsOffice", ubsOffice, false},
  };
  for (const TCase& c : pushCases) {
    const auto button = MakeOwned<TOdcButton>(nullptr);
    ReadFormText("TOdcButton {" + c.Entries + "}", *button);
    EXPECT_EQ(button->GetExtStyle(), c.Style) << c.Entries;
    EXPECT_EQ(button->GetCtlXP(), c.Themed) << c.Entries;
  }

  const auto speed = MakeOwned<TOdcSpeedButton>(nullptr);
  ReadFormText("TOdcSpeedButton { CtlXP = false Style = ubsWinXPTool }", *speed);
  EXPECT_EQ(speed->GetButtonStyle(), ubsExplorer);
  EXPECT_TRUE(speed->GetCtlXP());
  EXPECT_THROW(ReadFormText("TOdcSpeedButton { Style = ubsUnknown }", *speed), EReadError);

  const auto label = MakeOwned<TOdcSimpleLabel>(nullptr);
  ReadFormText("TOdcSimpleLabel { UseAsJump = true }", *label);
  EXPECT_EQ(label->GetJumpMode(), jmInternet);
}

TEST_F(ControlStreaming, LoadingFiresNoEvents) {
  const auto box = MakeOwned<TOdcCheckBox>(nullptr);
  box->OnChange = Logs("change");
  ReadFormText("TOdcCheckBox { Checked = true }", *box);
  const auto button = MakeOwned<TOdcSpeedButton>(nullptr);
  button->OnBoundsChange = [this](TObject*, TOdcBoundsChangeStates) { Log += "bounds"; };
  ReadFormText("TOdcSpeedButton { Width = 50 DropDownCombo = true }", *button);
  EXPECT_TRUE(box->GetChecked());
  EXPECT_EQ(button->GetWidth(), 50);
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tamsenvue

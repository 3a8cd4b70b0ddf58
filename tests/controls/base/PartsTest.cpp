// What the controls ask of the parts that they own, and of the library around them: a change of a part repaints the
// control, and the library's theme switch reaches every control.
#include "controls/buttons/Button.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/edit/Edit.h"
#include "controls/labels/Label.h"
#include "controls/labels/SimpleLabel.h"
#include "controls/trackbar/TrackBar.h"
#include "support/appearance/FaceController.h"
#include "support/appearance/FaceSettings.h"
#include "support/core/OdcApplication.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

// The window that paints the control.
HWND PaintingWindow(TControl& control) {
  auto* window = dynamic_cast<TWinControl*>(&control);
  return window != nullptr ? window->GetHandle() : control.GetParent()->GetHandle();
}

// Whether a paint of the control is pending.
bool IsPending(TControl& control) {
  const HWND window = PaintingWindow(control);
  const TRegionHandle update(::CreateRectRgn(0, 0, 0, 0));
  ::GetUpdateRgn(window, update.get(), FALSE);
  const TRect bounds =
      dynamic_cast<TWinControl*>(&control) != nullptr ? control.GetClientRect() : control.GetBoundsRect();
  return ::RectInRegion(update.get(), &bounds) != FALSE;
}

bool LookSame(const TBitmap& a, const TBitmap& b, const TRect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (PixelAt(a, x, y) != PixelAt(b, x, y)) {
        return false;
      }
    }
  }
  return true;
}

class Parts : public TControlFixture {
 protected:
  // Each change must show on the screen.
  template <class Control>
  void ExpectShown(const char* name, std::initializer_list<std::function<void(Control&)>> changes) {
    auto* control = Add<Control>({10, 10, 150, 60});
    static_cast<TControl&>(*control).SetText(L"Text");
    int index = 0;
    for (const auto& change : changes) {
      const auto before = CaptureWindow(*Form);
      change(*control);
      EXPECT_FALSE(LookSame(*before, *CaptureWindow(*Form), control->GetBoundsRect())) << name << ", change " << index;
      ++index;
    }
    control->Free();
  }
};

TEST_F(Parts, AChangeOfAnOwnedPartShowsAtOnce) {
  using enum TOdcThreeDStyle;
  ExpectShown<TOdcSpeedButton>("speed button", {
                                                   [](auto& c) { c.GetFontFX().SetStyle(tdRaisedShadow); },
                                                   [](auto& c) { c.GetButtonLayout().SetAlignment(agTopLeft); },
                                                   [](auto& c) { c.GetFont().SetColor(clRed); },
                                               });
  ExpectShown<TOdcButton>("push button", {
                                             [](auto& c) { c.GetFontFX().SetStyle(tdRaisedShadow); },
                                             [](auto& c) { c.GetButtonLayout().SetAlignment(agTopLeft); },
                                             [](auto& c) { c.GetFont().SetColor(clRed); },
                                         });
  ExpectShown<TOdcCheckBox>("check box", {
                                             [](auto& c) { c.GetAlignment().SetAlignment(agBottomRight); },
                                             [](auto& c) { c.GetFont3D().SetStyle(tdRaisedShadow); },
                                             [](auto& c) { c.GetFont().SetColor(clRed); },
                                         });
  ExpectShown<TOdcPanelFill>("panel", {
                                          [](auto& c) { c.GetFillObject().SetStyle(sfGradient); },
                                          [](auto& c) { c.GetFillObject().GetGradient().SetColor(clRed); },
                                          [](auto& c) { c.GetFontFX().SetStyle(tdRaisedShadow); },
                                          [](auto& c) { c.GetBevel().SetMode(bmEdge); },
                                          [](auto& c) { c.GetFont().SetColor(clRed); },
                                      });
  ExpectShown<TOdcEdit>("edit", {
                                    [](auto& c) { c.GetFont3D().SetStyle(tdRaisedShadow); },
                                    [](auto& c) { c.GetBevel().SetMode(bmEdge); },
                                    [](auto& c) { c.GetFont().SetColor(clRed); },
                                });
  ExpectShown<TOdcLabelFill>("label", {
                                          [](auto& c) { c.GetFillObject().SetStyle(sfGradient); },
                                          [](auto& c) { c.GetFontFX().SetStyle(tdRaisedShadow); },
                                          [](auto& c) { c.GetBevel().SetMode(bmStandard); },
                                      });
  ExpectShown<TOdcSimpleLabel>("simple label", {
                                                   [](auto& c) { c.GetFont3D().SetStyle(tdRaisedShadow); },
                                                   [](auto& c) { c.GetFont().SetColor(clRed); },
                                               });
  ExpectShown<TOdcTrackBar>("track bar", {
                                             [](auto& c) { c.GetTrackFillObject().SetStyle(sfGradient); },
                                             [](auto& c) { c.GetTrackFillObject().GetGradient().SetColor(clRed); },
                                         });
}

TEST_F(Parts, TheLibrarysThemeSwitchReachesEveryControl) {
  std::vector<TControl*> controls = {Add<TOdcSpeedButton>({10, 10, 80, 35}), Add<TOdcButton>({90, 10, 160, 35}),
                                     Add<TOdcCheckBox>({170, 10, 260, 35}), Add<TOdcEdit>({10, 50, 150, 71}),
                                     Add<TOdcTrackBar>({10, 80, 230, 115})};
  auto* panel = Add<TOdcPanelFill>({10, 130, 200, 200});
  controls.push_back(AddControl<TOdcSpeedButton>(*panel, {10, 10, 80, 35}));
  controls.push_back(AddControl<TOdcEdit>(*panel, {10, 40, 150, 61}));
  controls.push_back(panel);
  const bool themed = OdcApplication().GetXPThemeSupport();
  for (const bool on : {!themed, themed}) {
    ::RedrawWindow(Form->GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const bool before = OdcApplication().GetXPThemeSupport();
    OdcApplication().SetXPThemeSupport(on);
    const bool switched = OdcApplication().GetXPThemeSupport() != before;
    for (TControl* control : controls) {
      EXPECT_EQ(IsPending(*control), switched) << control->ClassName();
    }
  }
}

TEST_F(Parts, TimersOnTheLibrarysPoolDriveTheControls) {
  auto* speedButton = Add<TOdcSpeedButton>({10, 10, 80, 35});
  auto* pushButton = Add<TOdcButton>({90, 10, 160, 35});
  for (TOdcClickRepeater* button : std::initializer_list<TOdcClickRepeater*>{speedButton, pushButton}) {
    button->SetUseGlobalTimer(true);
    button->SetRepeatedClick(true);
  }
  int clicks = 0;
  speedButton->OnClick = pushButton->OnClick = [&](TObject*) { ++clicks; };
  for (TControl* button : std::initializer_list<TControl*>{speedButton, pushButton}) {
    clicks = 0;
    MoveMouse(CenterOf(*button));
    PressMouse();
    EXPECT_TRUE(PumpUntil([&] { return clicks >= 3; })) << button->ClassName();
    ReleaseMouse();
  }
  EXPECT_FALSE(speedButton->IsRepeating() || pushButton->IsRepeating());

  auto* label = Add<TOdcSimpleLabel>({10, 50, 100, 70});
  label->SetCaption(L"Twinkle");
  label->SetTwinkleColor(clRed);
  label->SetUseGlobalTimer(true);
  label->SetTwinkleVisible(50);
  label->SetTwinkleInVisible(50);
  label->SetTwinkle(true);
  const auto first = CaptureWindow(*Form);
  EXPECT_TRUE(PumpUntil([&] { return !LookSame(*first, *CaptureWindow(*Form), label->GetBoundsRect()); }));
}

// The edit tells its face controller whether it is focused, read-only or modified, and repaints when that changes.
TEST_F(Parts, AFaceControllerFollowsTheStatesOfAnEdit) {
  auto* controller = Create<TOdcFaceController>(Form.get());
  for (const auto& [state, color] : {std::pair{L"Modified", clRed}, {L"ReadOnly", clBlue}, {L"Focused", clLime}}) {
    auto setting = MakeOwned<TOdcColorObject>();
    setting->SetColor(color);
    TOdcCFCStateObject* object = controller->GetStates().Add();
    object->setKind(OdcCFCGetStateByDescription(state));
    object->Add(controller->GetSettingObjects().GetItem(controller->AddSettingObject(std::move(setting))), true);
  }
  auto* edit = Add<TOdcEdit>({10, 10, 150, 31});
  edit->SetCtlXP(false);
  edit->SetColor(clYellow);
  edit->SetFaceController(controller);
  const TPoint inside(edit->GetWidth() - 8, edit->GetHeight() / 2);
  const auto shown = [&] { return ShownPixel(*edit, inside); };
  EXPECT_EQ(shown(), ColorToRGB(clYellow));
  edit->SetModified(true);
  EXPECT_EQ(shown(), ColorToRGB(clRed));
  edit->SetReadOnly(true);
  EXPECT_EQ(shown(), ColorToRGB(clBlue));
  edit->SetFocus();
  EXPECT_EQ(shown(), ColorToRGB(clLime));
  controller->Free();
  EXPECT_EQ(shown(), ColorToRGB(clYellow));
}

}  // namespace
}  // namespace tamsenvue

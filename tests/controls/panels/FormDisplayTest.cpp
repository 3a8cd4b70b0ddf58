#include "controls/panels/FormDisplay.h"

#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class FormDisplay : public TControlFixture {
 protected:
  TForm* NewForm(const std::string& name) {
    auto* form = Create<TForm>(Form.get());
    form->SetName(name);
    form->SetBounds(0, 0, 60, 40);
    return form;
  }

  std::array<TForm*, 3> AddThreeForms() {
    const std::array forms{NewForm("A"), NewForm("B"), NewForm("C")};
    for (TForm* form : forms) {
      Display->AddFormExt(*form, false);
    }
    return forms;
  }

  // In the display's client coordinates.
  TRect PlaceOf(TForm& form) const {
    TRect window;
    ::GetWindowRect(form.GetHandle(), &window);
    return window.Moved(-Display->GetClientOrigin());
  }

  TOdcFormDisplay* Display = Add<TOdcFormDisplay>({10, 10, 214, 114});
};

TEST_F(FormDisplay, ShowsOneFormAndFreesThePreviousOne) {
  EXPECT_EQ(ErrorOf([&] { Display->Execute(nullptr); }), L"TOdcFormDisplay: Form not instanced!");
  TForm* first = NewForm("First");
  EXPECT_TRUE(Display->Execute(first));
  EXPECT_FALSE(Display->Execute(first));
  EXPECT_EQ(Display->GetFormName(), "First");
  Display->SetWidth(304);
  EXPECT_EQ(PlaceOf(*first), TRect(0, 0, 300, 100));

  TForm* second = NewForm("Second");
  Display->SetFormName("Second");
  EXPECT_EQ(Display->GetForm(), second);
  EXPECT_EQ(Form->FindComponent("First"), nullptr);

  Display->SetSaveResources(true);
  Display->Hide();
  EXPECT_FALSE(second->GetVisible() || second->HandleAllocated());

  Display->ExecuteEnh(TForm::Class())->Free();
  EXPECT_EQ(Display->GetForm(), nullptr);
  Display->UnLoad();
}

TEST_F(FormDisplay, SwitchesFormsWithEventsInOrder) {
  const auto [a, b, c] = AddThreeForms();
  Display->SetActiveForm(a);
  a->OnDeactivate = Logs("deactivate");
  a->OnHide = Logs("hide");
  b->OnActivate = Logs("activate");
  Display->OnChange = Logs("change");
  Display->OnChanging = [&, c = c](TObject*, TForm* form, bool& stop) {
    Log += "changing ";
    stop = form == c;
  };
  Display->SelectNextForm(true);
  EXPECT_EQ(TakeLog(), "changing deactivate hide activate change");
  EXPECT_TRUE(b->GetShowing() && !a->GetShowing());

  Display->SelectNextForm(true);
  Display->SetActiveFormIndex(3);
  Display->SetActiveFormIndex(-2);
  EXPECT_EQ(TakeLog(), "changing");
  EXPECT_EQ(Display->GetActiveForm(), b);
}

TEST_F(FormDisplay, TheActiveIndexFollowsChangesOfTheList) {
  const auto [a, b, c] = AddThreeForms();
  Display->SetActiveForm(b);
  Display->MoveForm(c, 1);
  EXPECT_EQ(Display->GetActiveForm(), c);
  a->Free();
  EXPECT_EQ(Display->GetActiveForm(), c);
  Display->RemoveForm(c, true);
  EXPECT_EQ(Display->GetActiveFormIndex(), -1);
  Display->SetHookWindowProc(true);
  Display->SetActiveForm(b);
  b->Free();
  EXPECT_EQ(Display->GetActiveFormIndex(), -1);
  EXPECT_EQ(Display->GetCount(), 0);
}

TEST_F(FormDisplay, PlacesTheActiveFormWithOrWithoutBecomingItsParent) {
  for (const bool useResForms : {false, true}) {
    SCOPED_TRACE(useResForms);
    Display->SetUseResForms(useResForms);
    Display->SetPosition(fdpBottomRight);
    TForm* form = NewForm("");
    Display->AddFormExt(*form, true);
    EXPECT_EQ(form->GetParent() == nullptr, useResForms);
    EXPECT_EQ(PlaceOf(*form), TRect(140, 60, 200, 100));
    Display->SetPosition(fdpClient);
    Display->RecreateWnd();
    EXPECT_EQ(PlaceOf(*form), TRect(0, 0, 200, 100));
    EXPECT_EQ(::GetParent(form->GetHandle()), Display->GetHandle());
    EXPECT_TRUE(::IsWindowVisible(form->GetHandle()));
  }
}

TEST_F(FormDisplay, AHookedFormOutlivesTheDisplay) {
  Display->SetHookWindowProc(true);
  Display->OnMessage = [this](TObject*, TMessage& message) { Log += message.Msg == WM_USER ? "seen " : ""; };
  TForm* form = NewForm("Guest");
  Display->AddFormExt(*form, true);
  form->Perform(WM_USER);
  Display->Free();
  ASSERT_EQ(Form->FindComponent("Guest"), form);
  form->Perform(WM_USER);
  EXPECT_EQ(TakeLog(), "seen");
}

TEST_F(FormDisplay, APanelOnTheFormCanTakeTheDisplaysBackground) {
  TOdcPanelFill* background = AddGradientPanel({0, 0, 300, 200});
  Display->SetParent(background);
  Display->SetTransparent(true);
  Display->SetPosition(fdpCenter);
  TForm* form = NewForm("");
  auto* panel = AddControl<TOdcPanelFill>(*form, {15, 10, 55, 35});
  panel->SetTransparent(true);
  panel->SetFDSupport(true);
  Display->AddFormExt(*form, true);

  const TPoint point = background->ScreenToClient(CenterOf(*panel));
  EXPECT_EQ(ShownPixel(*background, point), PixelAt(*background->BackBitmap(), point.x, point.y));
}

}  // namespace
}  // namespace tamsenvue

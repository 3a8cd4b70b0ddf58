#include "support/system/WndProcComponent.h"

#include <gtest/gtest.h>

#include "framework/streaming/FormText.h"
#include "support/core/OdcApplication.h"
#include "support/system/Themes.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

constexpr UINT kProbe = WM_APP + 7;
// The spy with this letter keeps the application's messages to itself.
constexpr char kStopper = '!';

// Adds its letter to the trail when the probe passes.
class TSpy : public TOdcWndProcComponent {
  DECLARE_CLASS(TSpy, TOdcWndProcComponent);

 public:
  TSpy(TComponent* owner, char letter, std::string* trail) : inherited(owner), FLetter(letter), FTrail(trail) {}

 protected:
  void WndProc(TMessage& message) override {
    Note(message);
    inherited::WndProc(message);
  }
  bool AppWndProc(TMessage& message) override {
    Note(message);
    return FLetter != kStopper && inherited::AppWndProc(message);
  }

 private:
  void Note(const TMessage& message) { FTrail->append(message.Msg == kProbe ? 1 : 0, FLetter); }

  char FLetter;
  std::string* FTrail;
};

class WndProcComponent : public testing::Test {
 protected:
  WndProcComponent() {
    Form->WindowProc = [this, own = Form->WindowProc](TMessage& message) {
      Trail.append(message.Msg == kProbe ? "F" : "");
      own(message);
    };
  }

  TSpy* AddSpy(char letter) {
    auto* spy = Create<TSpy>(Form.get(), letter, &Trail);
    spy->Init();
    return spy;
  }

  std::string Probe(HWND window = nullptr) {
    ::SendMessageW(window != nullptr ? window : Form->GetHandle(), kProbe, 0, 0);
    return std::exchange(Trail, {});
  }

  std::string Trail;
  TOwned<TForm> Form = MakeOwned<TForm>(nullptr);
};

TEST_F(WndProcComponent, SeesMessagesFirstWhileEnabledAlsoOnANewWindow) {
  const TWndMethod original = Form->WindowProc;
  TSpy* spy = AddSpy('a');
  Form->RecreateWnd();
  EXPECT_EQ(Probe(), "aF");
  spy->SetEnabled(false);
  EXPECT_EQ(Form->WindowProc, original);
  spy->SetEnabled(true);
  EXPECT_EQ(Probe(), "aF");
}

TEST_F(WndProcComponent, SilentRemoveKeepsTheOwnersMessagesFlowing) {
  const TWndMethod original = Form->WindowProc;
  TSpy* spy = AddSpy('a');
  const TWndMethod hooked = Form->WindowProc;
  spy->SilentRemove();
  EXPECT_FALSE(spy->GetEnabled() || spy->ExistWndProcOld());
  EXPECT_EQ(Form->WindowProc, hooked);
  EXPECT_EQ(Probe(), "F");
  spy->Free();
  EXPECT_EQ(Form->WindowProc, original);
}

TEST_F(WndProcComponent, HooksGoInAnyOrder) {
  TSpy* first = AddSpy('a');
  TSpy* second = AddSpy('b');
  EXPECT_EQ(Probe(), "baF");
  first->Free();
  EXPECT_EQ(Probe(), "bF");
  second->Free();
  EXPECT_EQ(Probe(), "F");
}

TEST_F(WndProcComponent, OnAnMDIFormItHooksTheClientWindow) {
  Form->SetFormStyle(fsMDIForm);
  TSpy* spy = AddSpy('a');
  EXPECT_EQ(Probe(), "F");
  EXPECT_EQ(Probe(Form->GetClientHandle()), "a");
  spy->SetEnabled(false);
  EXPECT_EQ(Probe(Form->GetClientHandle()), "");
}

TEST_F(WndProcComponent, DesigningDecidesOnTheHookAndOnHandleApp) {
  TSpy* spy = Create<TSpy>(Form.get(), 'a', &Trail);
  spy->SetHandleApp(true);
  EXPECT_FALSE(spy->GetHandleApp());

  spy->SetDesigning(true);
  spy->SetHandleApp(true);
  spy->Init();
  EXPECT_EQ(Probe(), "F");
  spy->SetDesignEnabled(true);
  EXPECT_EQ(Probe(), "aF");
  EXPECT_EQ(Probe(Application().GetHandle()), "a");
  spy->Free();
  EXPECT_EQ(Probe(Application().GetHandle()), "");
}

TEST_F(WndProcComponent, TheApplicationsMessagesGoOnUnlessAnOverrideStopsThem) {
  for (const char letter : {'a', 'b', kStopper, 'c'}) {
    TSpy* spy = Create<TSpy>(Form.get(), letter, &Trail);
    spy->SetDesigning(true);
    spy->SetHandleApp(true);
    spy->SetDesignEnabled(true);
  }
  EXPECT_EQ(Probe(Application().GetHandle()), "ab!");
}

// Stands in for the theme library, and restores the application's switches.
class ThemeSwitch : public testing::Test {
 protected:
  ThemeSwitch() { Calls().clear(); }
  ~ThemeSwitch() override {
    OdcXPStyles().IsThemeActive = IsActive;
    OdcApplication().InitXPSupport();
    OdcApplication().SetXPOdcOnly(false);
  }

  static std::vector<DWORD>& Calls() {
    static std::vector<DWORD> calls;
    return calls;
  }
  static void WINAPI SetProperties(DWORD flags) { Calls().push_back(flags); }
  static BOOL WINAPI IsActive() { return TRUE; }

  TScopedValue<decltype(&SetProperties)> Setter{OdcXPStyles().SetThemeAppProperties, SetProperties};
  TScopedValue<decltype(&IsActive)> Query{OdcXPStyles().IsThemeActive, IsActive};
};

TEST_F(ThemeSwitch, TellsTheControlsOfVisibleForms) {
  const auto form = ShowTestForm();
  auto* child = AddControl<TWinControl>(*form, {0, 0, 10, 10});
  std::vector<UINT> seen;
  child->WindowProc = [&seen, own = child->WindowProc](TMessage& message) {
    if (message.Msg == CM_ODCTHEMECHANGED || message.Msg == WM_THEMECHANGED) {
      seen.push_back(message.Msg);
    }
    own(message);
  };
  OdcApplication().SetXPThemeSupport(false);
  EXPECT_FALSE(OdcApplication().GetUseXPThemes());
  EXPECT_EQ(seen, (std::vector<UINT>{CM_ODCTHEMECHANGED, WM_THEMECHANGED}));

  // From here on the system's own controls stay themed.
  OdcApplication().SetXPOdcOnly(true);
  OdcApplication().SetXPThemeSupport(true);
  OdcApplication().SetXPThemeSupport(false);
  EXPECT_EQ(Calls(), (std::vector<DWORD>{0, 3, 3}));
}

TEST_F(ThemeSwitch, StaysOffWithoutTheLibrarysFunctions) {
  OdcXPStyles().IsThemeActive = nullptr;
  OdcXPStyles().SetThemeAppProperties = nullptr;
  EXPECT_FALSE(OdcApplication().GetUseXPThemes());
  OdcApplication().SetXPThemeSupport(false);
  OdcApplication().SetXPOdcOnly(true);
  OdcApplication().SetXPThemeSupport(true);
  EXPECT_FALSE(OdcApplication().GetXPThemeSupport());
}

TEST_F(ThemeSwitch, ManagersCycleItOnceForEachMessage) {
  const TOwned<TForm> forms[] = {ShowTestForm(), ShowTestForm()};
  for (const auto& form : forms) {
    ReadFormText("TForm { TOdcXPThemeManager Manager {} }", *form);
  }
  forms[0]->Perform(WM_THEMECHANGED);
  EXPECT_EQ(Calls(), (std::vector<DWORD>{0, 3}));
  EXPECT_TRUE(OdcApplication().GetUseXPThemes());
}

}  // namespace
}  // namespace tamsenvue

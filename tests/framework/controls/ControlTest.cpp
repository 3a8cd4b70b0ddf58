#include <gtest/gtest.h>

#include <mutex>

#include "framework/controls/Actions.h"
#include "framework/controls/Button.h"
#include "framework/controls/Edit.h"
#include "framework/controls/Menus.h"
#include "framework/controls/StaticControls.h"
#include "framework/forms/TrayIcon.h"
#include "framework/system/Timer.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TLog = std::vector<std::string>;

class ControlTest : public testing::Test {
 protected:
  TNotifyEvent Logs(const char* text) {
    return [this, text](TObject*) { Log.emplace_back(text); };
  }
  static TPoint CenterOf(const TControl& control) { return control.ClientToScreen(control.GetClientRect().Center()); }

  TLog Log;
  TOwned<TForm> Form = ShowTestForm();
};

TEST_F(ControlTest, AlignsAndAnchors) {
  auto* top = AddControl<TPanel>(*Form, {0, 0, 10, 20});
  auto* right = AddControl<TImage>(*Form, {0, 0, 30, 10});
  auto* client = AddControl<TPanel>(*Form, {});
  top->SetAlign(alTop);
  right->SetAlign(alRight);
  client->SetAlign(alClient);
  auto* anchored = AddControl<TImage>(*client, {10, 250, 360, 270});
  anchored->SetAnchors({akLeft, akRight, akBottom});

  ::SetWindowPos(Form->GetHandle(), nullptr, 0, 0, 20, 20, SWP_NOMOVE);
  ::SetWindowPos(Form->GetHandle(), nullptr, 0, 0, 500, 400, SWP_NOMOVE);
  EXPECT_EQ(right->GetBoundsRect(), TRect(470, 20, 500, 400));
  EXPECT_EQ(anchored->GetBoundsRect(), TRect(10, 350, 460, 370));
  top->Hide();
  EXPECT_EQ(client->GetBoundsRect(), TRect(0, 0, 470, 400));
}

TEST_F(ControlTest, RoutesTheMouseToAWindowlessControl) {
  auto* image = AddControl<TImage>(*Form, {10, 10, 50, 50});
  image->OnClick = Logs("click");
  image->OnDblClick = Logs("double");
  image->WindowProc = [&, next = image->WindowProc](TMessage& message) {
    if (message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE) {
      Log.emplace_back(message.Msg == CM_MOUSEENTER ? "enter" : "leave");
    }
    next(message);
  };
  DoubleClickMouse(CenterOf(*image));
  PressMouse();
  MoveMouse(CenterOf(*Form));
  ReleaseMouse();
  MoveMouse(CenterOf(*image));
  MoveMouse({5, 5});
  EXPECT_TRUE(PumpUntil([&] { return Log.size() >= 6; }));
  EXPECT_EQ(Log, (TLog{"enter", "click", "double", "leave", "enter", "leave"}));
}

TEST_F(ControlTest, AHandlerMayFreeItsControlOrThrow) {
  const TExceptionLog errors;
  auto* thrower = AddControl<TPanel>(*Form, {0, 0, 50, 50});
  thrower->OnClick = [](TObject*) { throw Exception(L"boom"); };
  ClickMouse(CenterOf(*thrower));
  EXPECT_EQ(errors.Messages, std::vector<WideString>{L"boom"});

  auto* panel = AddControl<TPanel>(*Form, {100, 0, 150, 50});
  panel->OnClick = [](TObject* sender) { sender->Free(); };
  panel->OnMouseUp = [&](auto...) { Log.emplace_back("after its end"); };
  ClickMouse(CenterOf(*panel));
  EXPECT_EQ(Form->GetControlCount(), 1);

  auto* button = AddControl<TButton>(*Form, {100, 100, 150, 150});
  button->OnClick = [&](TObject*) { Form.reset(); };
  ClickMouse(CenterOf(*button));
  EXPECT_FALSE(Form);
  EXPECT_EQ(Log, TLog{});
}

TEST_F(ControlTest, RoutesKeysAndKeepsTheFocusAcrossANewWindow) {
  auto* panel = AddControl<TPanel>(*Form, {0, 0, 200, 100});
  auto* first = AddControl<TEdit>(*panel, {0, 0, 100, 20});
  auto* second = AddControl<TEdit>(*Form, {0, 150, 100, 170});
  auto* menu = Create<TPopupMenu>(Form.get());
  auto* item = Create<TMenuItem>(Form.get());
  item->SetShortCut(TextToShortCut(L"Ctrl+K"));
  item->OnClick = Logs("shortcut");
  menu->GetItems().Add(item);
  panel->SetPopupMenu(menu);
  panel->OnExit = Logs("exit panel");
  first->OnExit = Logs("exit first");
  second->OnEnter = Logs("enter second");
  Form->SetKeyPreview(true);
  Form->OnKeyPress = [](TObject*, wchar_t& key) { key = key == L'a' ? L'x' : 0; };

  first->SetFocus();
  TypeKeys({'A'});
  TypeKeys({'B'});
  panel->RecreateWnd();
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(first->GetText(), L"x");
  TypeKeys({VK_CONTROL, 'K'});
  TypeKeys({VK_TAB});
  TypeKeys({VK_CONTROL, 'K'});
  EXPECT_EQ(Log, (TLog{"shortcut", "exit first", "exit panel", "enter second"}));
}

TEST_F(ControlTest, AModalFormDisablesTheOthersUntilItHasAResult) {
  const auto dialog = MakeOwned<TForm>(nullptr);
  auto* timer = Create<TTimer>(dialog.get());
  timer->SetInterval(1);
  timer->SetOnTimer([&](TObject* sender) {
    EXPECT_FALSE(::IsWindowEnabled(Form->GetHandle()));
    sender->Free();
    dialog->Close();
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_TRUE(::IsWindowEnabled(Form->GetHandle()));
  EXPECT_EQ(::GetActiveWindow(), Form->GetHandle());
}

TEST_F(ControlTest, ShowsAHintUntilTheMouseLeaves) {
  auto* image = AddControl<TImage>(*Form, {10, 10, 50, 50});
  image->SetHint(L"Short|Long");
  Form->SetShowHint(true);
  const auto showing = [] { return ::IsWindowVisible(::FindWindowW(L"THintWindow", L"Short")) != FALSE; };
  MoveMouse(CenterOf(*image));
  EXPECT_TRUE(PumpUntil(showing));
  MoveMouse(CenterOf(*Form));
  EXPECT_FALSE(showing());
}

TEST_F(ControlTest, DragsToAControlThatAccepts) {
  auto* source = AddControl<TImage>(*Form, {0, 0, 50, 50});
  auto* target = AddControl<TPanel>(*Form, {100, 0, 150, 50});
  source->SetDragMode(dmAutomatic);
  source->OnEndDrag = [&](TObject*, TObject* at, int, int) {
    Log.emplace_back(at == target ? "ended there" : "cancelled");
  };
  target->OnDragOver = [&](TObject*, TObject* from, int, int, TDragState, bool& accept) { accept = from == source; };
  target->OnDragDrop = [&](TObject*, TObject*, int x, int y) { Log.push_back(Format("drop %d %d", x, y)); };
  for (const TPoint end : {CenterOf(*target), CenterOf(*Form)}) {
    MoveMouse(CenterOf(*source));
    PressMouse();
    MoveMouse(end);
    ReleaseMouse();
  }
  EXPECT_EQ(Log, (TLog{"drop 25 25", "ended there", "cancelled"}));
}

TEST_F(ControlTest, FollowsItsActionWhereItHasNoValueOfItsOwn) {
  auto* action = Create<TAction>(Form.get());
  action->OnExecute = Logs("executed");
  auto* panel = AddControl<TPanel>(*Form, {});
  panel->SetAction(action);
  panel->SetHint(L"own");
  action->SetCaption(L"Go");
  action->SetHint(L"other");
  panel->Click();
  action->Free();
  panel->Click();
  EXPECT_EQ(panel->GetCaption() + panel->GetHint(), L"Goown");
  EXPECT_EQ(Log, TLog{"executed"});
}

TEST_F(ControlTest, RepeatedPaintingLeavesTheGdiObjectsFlat) {
  auto* panel = AddControl<TPanel>(*Form, {0, 0, 200, 100});
  auto* label = AddControl<TLabel>(*panel, {10, 10, 20, 20});
  label->SetCaption(L"text");
  const auto paint = [&](int times) {
    for (int shade = 1; shade <= times; ++shade) {
      panel->SetColor(RGBToColor(shade, 0, 0));
      label->GetFont().SetHeight(-10 - shade % 5);
      panel->Repaint();
    }
    return CountGdiObjects();
  };
  const int before = paint(10);
  EXPECT_EQ(paint(100), before);
  EXPECT_EQ(PixelAt(*CaptureWindow(*Form), 150, 80), RGB(100, 0, 0));
}

TEST_F(ControlTest, AWindowBearsItsClassNameAndIgnoresOurInnerMessages) {
  auto* panel = AddControl<TPanel>(*Form, {0, 0, 10, 10});
  EXPECT_EQ(::FindWindowExW(Form->GetHandle(), nullptr, L"TPanel", nullptr), panel->GetHandle());
  EXPECT_EQ(::SendMessageW(panel->GetHandle(), CM_DRAG, 0, 1), 0);
}

// Records what the shell is told, on the icon's thread; a held shell does not answer until it is let go.
class TRecordedTrayIcon : public TTrayIcon {
 public:
  using TTrayIcon::TTrayIcon;

  struct TRequest {
    DWORD Kind;
    std::wstring Hint;
    bool operator==(const TRequest&) const = default;
  };

  std::vector<TRequest> GetRequests() {
    const std::scoped_lock lock(FLock);
    return FRequests;
  }
  HWND GetWindow() {
    const std::scoped_lock lock(FLock);
    return FWindow;
  }
  void Hold() { ::ResetEvent(FAnswer.get()); }
  void LetGo() { ::SetEvent(FAnswer.get()); }
  bool Await(std::size_t count) {
    return PumpUntil([&] { return GetRequests().size() >= count; });
  }

 protected:
  bool NotifyShell(DWORD request, NOTIFYICONDATAW& data) override {
    {
      const std::scoped_lock lock(FLock);
      FRequests.push_back({request, data.szTip});
      FWindow = data.hWnd;
    }
    ::WaitForSingleObject(FAnswer.get(), INFINITE);
    return true;
  }

 private:
  std::mutex FLock;
  std::vector<TRequest> FRequests;
  HWND FWindow = nullptr;
  TKernelHandle FAnswer{::CreateEventW(nullptr, TRUE, TRUE, nullptr)};
};

using TRequests = std::vector<TRecordedTrayIcon::TRequest>;

TEST(TrayIcon, ComesBackWhenTheShellRestarts) {
  const auto icon = MakeOwned<TRecordedTrayIcon>(nullptr);
  icon->SetVisible(true);
  ASSERT_TRUE(icon->Await(1));
  icon->SetHint(L"hint");
  ASSERT_TRUE(icon->Await(2));
  ::SendMessageW(icon->GetWindow(), ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  ASSERT_TRUE(icon->Await(4));
  EXPECT_EQ(icon->GetRequests(),
            (TRequests{{NIM_ADD, L""}, {NIM_MODIFY, L"hint"}, {NIM_DELETE, L"hint"}, {NIM_ADD, L"hint"}}));
}

// The GUI thread goes on while the shell keeps it waiting, and the shell then hears only of the newest state.
TEST(TrayIcon, DoesNotWaitForTheShell) {
  const auto icon = MakeOwned<TRecordedTrayIcon>(nullptr);
  icon->Hold();
  icon->SetVisible(true);
  ASSERT_TRUE(icon->Await(1));
  for (const wchar_t* hint : {L"1", L"2", L"3"}) {
    icon->SetHint(hint);
  }
  icon->LetGo();
  ASSERT_TRUE(icon->Await(2));
  EXPECT_EQ(icon->GetRequests(), (TRequests{{NIM_ADD, L""}, {NIM_MODIFY, L"3"}}));
}

}  // namespace
}  // namespace tamsenvue

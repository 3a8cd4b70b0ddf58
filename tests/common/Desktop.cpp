#include "tests/common/Desktop.h"

#include <gtest/gtest.h>

#include "framework/forms/Screen.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"

namespace tamsenvue {
namespace {

void PostKey(WORD key, bool down) {
  const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  ::keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

// Input carries its own time, so the tests decide what is a double click however slowly they run.
constinit DWORD mouseTime = 0;

void SendButton(TMouseButton button, bool down) {
  constexpr DWORD kDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
  INPUT input{INPUT_MOUSE};
  input.mi.dwFlags = kDown[Ord(button)] << (down ? 0 : 1);
  input.mi.time = mouseTime;
  ::SendInput(1, &input, sizeof input);
}

}  // namespace

TOwned<TForm> ShowTestForm() {
  ::SetCursorPos(TScreen::GetWidth() - 1, TScreen::GetHeight() - 1);
  auto form = MakeOwned<TForm>(nullptr);
  form->SetBorderStyle(TFormBorderStyle::bsNone);
  form->SetBounds(100, 100, 400, 300);
  form->Show();
  ::SetForegroundWindow(form->GetHandle());
  Application().ProcessMessages();
  return form;
}

bool PumpUntil(const std::function<bool()>& condition) {
  constexpr ULONGLONG kPatienceMs = 30'000;
  constexpr DWORD kPollMs = 5;
  const ULONGLONG start = ::GetTickCount64();
  for (Application().ProcessMessages(); !condition(); Application().ProcessMessages()) {
    if (::GetTickCount64() - start > kPatienceMs) {
      return false;
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
  }
  return true;
}

void MoveMouse(TPoint screenPoint) {
  ::SetCursorPos(screenPoint.x, screenPoint.y);
  Application().ProcessMessages();
}

void PostMouseButton(TMouseButton button, bool down) {
  if (down) {
    mouseTime = std::max(mouseTime, ::GetTickCount()) + 2 * ::GetDoubleClickTime();
  }
  SendButton(button, down);
}

void PressMouse(TMouseButton button) {
  PostMouseButton(button, true);
  Application().ProcessMessages();
}

void ReleaseMouse(TMouseButton button) {
  PostMouseButton(button, false);
  Application().ProcessMessages();
}

void ClickMouse(TPoint screenPoint, TMouseButton button) {
  MoveMouse(screenPoint);
  PressMouse(button);
  ReleaseMouse(button);
}

void DoubleClickMouse(TPoint screenPoint) {
  ClickMouse(screenPoint);
  SendButton(mbLeft, true);
  Application().ProcessMessages();
  ReleaseMouse();
}

void PressKey(WORD key) {
  PostKey(key, true);
  Application().ProcessMessages();
}

void ReleaseKey(WORD key) {
  PostKey(key, false);
  Application().ProcessMessages();
}

void TypeKeys(std::initializer_list<WORD> keys) {
  std::ranges::for_each(keys, PressKey);
  std::for_each(std::rbegin(keys), std::rend(keys), ReleaseKey);
}

void PostKeys(std::initializer_list<WORD> keys) {
  std::ranges::for_each(keys, [](WORD key) { PostKey(key, true); });
  std::for_each(std::rbegin(keys), std::rend(keys), [](WORD key) { PostKey(key, false); });
}

TExceptionLog::TExceptionLog() : FPrevious(Application().OnException) {
  Application().OnException = [this](TObject*, const Exception& error) { Messages.push_back(error.GetMessage()); };
}

TExceptionLog::~TExceptionLog() {
  Application().OnException = FPrevious;
}

TTempFolder::TTempFolder() {
  static int count = 0;
  FPath = std::filesystem::temp_directory_path() / Format(L"test-%d-%d", ::GetCurrentProcessId(), ++count);
  std::filesystem::create_directories(FPath);
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FPath, ignored);
}

TBytes StreamedBytes(TComponent& component) {
  TMemoryStream stream;
  WriteComponent(stream, component);
  return stream.GetBytes();
}

TBytes CopyThroughStream(TComponent& source, TComponent& target) {
  TMemoryStream stream(StreamedBytes(source));
  ReadComponent(stream, &target);
  EXPECT_EQ(stream.GetRemaining(), 0);
  return stream.GetBytes();
}

}  // namespace tamsenvue

// Windows, waiting and real input for tests.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "framework/forms/Application.h"
#include "framework/streaming/Stream.h"
#include "tests/common/Errors.h"

namespace tamsenvue {

// A borderless, active form of 400 x 300 pixels that is on the screen, with the mouse away from it.
TOwned<TForm> ShowTestForm();

// A control that the parent owns and holds.
template <class Control>
Control* AddControl(TWinControl& parent, const TRect& bounds) {
  auto* control = Create<Control>(&parent);
  control->SetBoundsRect(bounds);
  control->SetParent(&parent);
  return control;
}

// Handles messages until the condition holds. False when that has not happened after many seconds.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Real input: it moves the cursor and changes the key state. Each call handles the messages that it causes in this
// program, unless it is a Post... one, which only queues the input and so also serves for a modal loop.
void MoveMouse(TPoint screenPoint);
void PressMouse(TMouseButton button = mbLeft);
void ReleaseMouse(TMouseButton button = mbLeft);
// Never half of a double click.
void ClickMouse(TPoint screenPoint, TMouseButton button = mbLeft);
void DoubleClickMouse(TPoint screenPoint);
void PressKey(WORD key);
void ReleaseKey(WORD key);
// Holds the keys down in order and lets go of them in reverse: TypeKeys({VK_CONTROL, 'C'}).
void TypeKeys(std::initializer_list<WORD> keys);
void PostKeys(std::initializer_list<WORD> keys);
void PostMouseButton(TMouseButton button, bool down);

// Collects, while it lives, the messages of the exceptions that reach the application object.
class TExceptionLog {
 public:
  TExceptionLog();
  ~TExceptionLog();

  std::vector<WideString> Messages;

 private:
  decltype(TApplication::OnException) FPrevious;
};

// A new, empty folder that is removed again.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();

  WideString GetPath() const { return FPath.wstring(); }
  WideString File(std::wstring_view name) const { return (FPath / name).wstring(); }

 private:
  std::filesystem::path FPath;
};

// Writes the component with all that it owns, and reads that into `target`. Returns the bytes.
TBytes CopyThroughStream(TComponent& source, TComponent& target);
TBytes StreamedBytes(TComponent& component);

}  // namespace tamsenvue

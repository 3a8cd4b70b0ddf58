#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/Desktop.h"

namespace tamsenvue {

// The built trace.exe, in a folder of its own, as a user and a sender see it. It is started through with-launcher.
// Whatever does not come about in time throws, which fails the test.
class TViewer {
 public:
  // Places in the title bar.
  static constexpr TPoint kStart{55, 15}, kClear{115, 15}, kSave{170, 15}, kLimit{440, 17}, kAlpha{495, 17},
      kTopMost{530, 17}, kTitle{620, 15};
  // From the window's top right corner.
  static constexpr TPoint kMaximize{-40, 15}, kToTray{-16, 15};

  // `settings` are the lines of the section "config".
  explicit TViewer(const std::string& settings = "");
  ~TViewer();

  void Open();
  // Returns the exit code.
  int Close();
  // Ends the viewer at once, as the task manager would.
  void Kill();
  int RunSecondInstance();
  const std::filesystem::path& GetFolder() const { return FFolder; }

  HWND GetWindow() const { return FWindow; }
  // Whether the window can be seen, at these bounds.
  bool IsShownAt(const TRect& bounds) const;
  TRect GetBounds() const;
  void Click(TPoint place) const;
  // As a hand drags: in steps of a few pixels, each with a pixel of wobble across the way, and then waits for the
  // window to take it in. Given where the window's top left ends, the hand rests until the window is there before it
  // lets go: the late echo of an earlier step from the X server would otherwise take the window back.
  void Drag(TPoint from, TPoint to, std::optional<TPoint> restAt = std::nullopt) const;
  // A drag in steps of one's own: any number of moves between the two.
  void BeginDrag(TPoint at) const;
  void MoveMouse(TPoint to) const;
  void EndDrag(TPoint at) const;
  void Enter(TPoint field, const std::string& digits) const;
  // The combo boxes count from the left.
  void Choose(int comboBox, int item) const;
  void SetCapture(bool on) const;
  // Whether the mode choices are locked, as they are while capture runs.
  bool IsCapturing() const;
  // The viewer's window that has the keyboard focus.
  HWND GetFocus() const;
  // The items count from 0.
  void ChooseFromTrayMenu(int item) const;
  // Waits for a modal box of that class, and closes it with Escape.
  void CloseBox(const wchar_t* className) const;

  void Send(std::string_view bytes) const;
  // Waits until the viewer has handled all the input and window events that it has been given. Keys typed before
  // that may meet a late activation, which makes the system forget the modifier keys that are held.
  void AwaitInputIdle() const;
  // Saves the list until the rows of the file, without their time stamps, are as expected; returns the last ones.
  std::vector<std::string> WaitForRows(const std::vector<std::string>& expected) const;
  // The rows of the one trace file, without their time stamps; none when there is no file.
  std::vector<std::string> ReadRows() const;
  std::string ReadSettings() const;
  // The trace file, if there is one.
  std::optional<std::filesystem::path> FindTraceFile() const;
  std::size_t GetMemoryUse() const;

  // Puts tools/soak_probe's DLL into the viewer's process.
  void StartProbe(const std::filesystem::path& dll);
  // What the probe counts in there now.
  struct TSample {
    unsigned long long GdiObjects, Handles, WorkingSet, PrivateBytes, Milliseconds;
  };
  TSample Sample() const;

 private:
  // The viewer, or what `request` names.
  std::filesystem::path Launch(const std::string& request = "");
  std::vector<HWND> ComboBoxes() const;

  std::filesystem::path FFolder;
  std::filesystem::path FExitFile;
  int FLaunches = 0;
  HWND FWindow = nullptr;
};

TRect BoundsOf(HWND window);
// Real input, at a place on the screen. `button` is a MOUSEEVENTF_ flag, or 0 for a move.
void SendMouse(TPoint at, DWORD button);

// PumpUntil that throws.
void Await(const char* what, const std::function<bool()>& condition);

// The rows of a trace file's text, without its header and their time stamps, which must be as the viewer writes them.
std::vector<std::string> TraceFileRows(const std::string& text);

// Ctrl+C, into the window that has the focus.
void TypeCopy();

}  // namespace tamsenvue

#include "tests/e2e/Viewer.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/forms/Screen.h"
#include "framework/forms/TrayIcon.h"

namespace tamsenvue {
namespace {

namespace fs = std::filesystem;

const fs::path kProbe = "soak_probe.dll";

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

int AwaitExitCode(const fs::path& exitFile) {
  Await("the exit", [&] { return fs::exists(exitFile); });
  return std::stoi(ReadFile(exitFile));
}

std::string ClassOf(HWND window) {
  std::array<char, 64> name{};
  return window != nullptr && ::GetClassNameA(window, name.data(), static_cast<int>(name.size())) > 0 ? name.data()
                                                                                                      : "nothing";
}

GUITHREADINFO StateOf(HWND window) {
  GUITHREADINFO state{sizeof state};
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &state);
  return state;
}

void ClickAt(TPoint at) {
  SendMouse(at, MOUSEEVENTF_LEFTDOWN);
  SendMouse(at, MOUSEEVENTF_LEFTUP);
}

HWND AwaitWindow(const wchar_t* className) {
  HWND window = nullptr;
  Await(ToUtf8(className).c_str(),
        [&] { return ::IsWindowVisible(window = ::FindWindowW(className, nullptr)) != FALSE; });
  return window;
}

}  // namespace

TRect BoundsOf(HWND window) {
  TRect bounds;
  ::GetWindowRect(window, &bounds);
  return bounds;
}

// Each event names its own position. Under Wine the viewer hears of a moved pointer once more, late, from the X server,
// and that would take a bare click back to where the pointer was before.
void SendMouse(TPoint at, DWORD button) {
  constexpr int kRange = 0x10000;
  // Presses that lie this far apart are never a double click.
  static DWORD time = ::GetTickCount();
  time += 2 * ::GetDoubleClickTime();
  const auto scaled = [](int pixel, int size) { return (pixel * kRange + kRange / 2) / size; };
  INPUT input{INPUT_MOUSE};
  input.mi = {scaled(at.x, TScreen::GetWidth()), scaled(at.y, TScreen::GetHeight()), 0,
              MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button, time};
  ::SendInput(1, &input, sizeof input);
}

void Await(const char* what, const std::function<bool()>& condition) {
  // The viewer may be emulated, on a busy machine.
  if (!PumpUntil(condition) && !PumpUntil(condition)) {
    throw std::runtime_error(Format("Waited in vain for %s", what));
  }
}

std::vector<std::string> TraceFileRows(const std::string& text) {
  std::istringstream lines(text);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(line);
  }
  const std::string rule(52, '*');
  EXPECT_EQ(rows.at(0) + rows.at(1) + rows.at(2).substr(0, 14) + rows.at(3) + rows.at(4),
            rule + "Trace DataTrace Date :  " + rule);
  rows.erase(rows.begin(), rows.begin() + 5);
  for (std::string& row : rows) {
    std::string stamp = row.substr(0, 21);
    std::ranges::replace_if(
        stamp, [](char c) { return c >= '0' && c <= '9'; }, '9');
    EXPECT_EQ(stamp, "99-99 99:99:99:999 \t ");
    row.erase(0, stamp.size());
  }
  return rows;
}

// Under Wine, a program that hears late that it has the X server's focus lets go of the modifiers that the server does
// not know to be down, and typed keys are unknown to it. When that comes between the Ctrl and the C, the C did nothing,
// and the keys are typed again.
void TypeCopy() {
  constexpr int kTries = 5;
  for (int tries = kTries; tries > 0; --tries) {
    PressKey(VK_CONTROL);
    PressKey('C');
    const bool held = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    ReleaseKey('C');
    ReleaseKey(VK_CONTROL);
    if (held) {
      return;
    }
  }
}

TViewer::TViewer(const std::string& settings) {
  const wchar_t* root = ::_wgetenv(L"LAUNCH_ROOT");
  if (root == nullptr) {
    throw std::runtime_error("Run these tests with scripts/test e2e");
  }
  FFolder = fs::path(root) / testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::create_directories(FFolder);
  if (!settings.empty()) {
    std::ofstream(FFolder / "trace.ini") << "[config]\n" << settings;
  }
  Open();
}

TViewer::~TViewer() {
  Kill();
}

void TViewer::Kill() {
  DWORD process = 0;
  if (::GetWindowThreadProcessId(FWindow, &process) != 0) {
    const TKernelHandle handle(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process));
    ::TerminateProcess(handle.get(), 1);
    ::WaitForSingleObject(handle.get(), INFINITE);
  }
}

fs::path TViewer::Launch(const std::string& request) {
  const fs::path name = FFolder / std::to_string(++FLaunches);
  std::ofstream start(fs::path(name).replace_extension(".start"));
  start << request;
  return fs::path(name).replace_extension(".exit");
}

void TViewer::Open() {
  FExitFile = Launch();
  FWindow = AwaitWindow(L"TFormTrace");
  Await("the start-up",
        [&] { return ComboBoxes().size() == 3 && ::SendMessageW(ComboBoxes()[0], CB_GETCURSEL, 0, 0) >= 0; });
  FWindow = AwaitWindow(L"TFormTrace");
}

int TViewer::Close() {
  if (::IsWindow(FWindow) != FALSE) {
    ::PostMessageW(FWindow, WM_CLOSE, 0, 0);
  }
  return AwaitExitCode(FExitFile);
}

int TViewer::RunSecondInstance() {
  return AwaitExitCode(Launch());
}

TRect TViewer::GetBounds() const {
  return BoundsOf(FWindow);
}

std::vector<HWND> TViewer::ComboBoxes() const {
  HWND panel = ::FindWindowExW(FWindow, nullptr, L"TPanel", nullptr);
  std::vector<HWND> boxes;
  for (HWND bar = nullptr;
       panel != nullptr && (bar = ::FindWindowExW(panel, bar, L"TOdcPanelFill", nullptr)) != nullptr;) {
    for (HWND box = nullptr; (box = ::FindWindowExW(bar, box, L"TComboBox", nullptr)) != nullptr;) {
      boxes.push_back(box);
    }
  }
  std::ranges::sort(boxes, {}, [](HWND box) { return BoundsOf(box).left; });
  return boxes;
}

void TViewer::Click(TPoint place) const {
  const TRect bounds = GetBounds();
  ClickAt(place + TPoint(place.x < 0 ? bounds.right : bounds.left, bounds.top));
}

void TViewer::Drag(TPoint from, TPoint to, std::optional<TPoint> restAt) const {
  constexpr int kStep = 6;
  const TRect before = GetBounds();
  BeginDrag(from);
  const TPoint way = to - from;
  const bool across = std::abs(way.x) >= std::abs(way.y);
  const int steps = std::max(std::abs(way.x), std::abs(way.y)) / kStep;
  for (int step = 1; step < steps; ++step) {
    const int wobble = step % 2 == 0 ? 1 : -1;
    const TPoint along = from + TPoint(way.x * step / steps, way.y * step / steps);
    MoveMouse(along + (across ? TPoint(0, wobble) : TPoint(wobble, 0)));
  }
  MoveMouse(to);
  if (restAt) {
    // The system may lose the last move: the new place can reach the one that the move loop is taking in, and leave
    // with it. The hand at rest then stirs by a pixel, as a hand does.
    constexpr DWORD kStirMs = 1000;
    DWORD stirred = ::GetTickCount();
    try {
      Await("the window where the hand rests", [&] {
        if (GetBounds().TopLeft() == *restAt) {
          return true;
        }
        if (::GetTickCount() - stirred > kStirMs) {
          stirred = ::GetTickCount();
          MoveMouse(to + TPoint(1, 0));
          MoveMouse(to);
        }
        return false;
      });
    } catch (const std::runtime_error& error) {
      const TPoint at = GetBounds().TopLeft();
      throw std::runtime_error(Format("%s: it stayed at (%d, %d)", error.what(), at.x, at.y));
    }
  }
  EndDrag(to);
  Await("the new bounds", [&] { return GetBounds() != before; });
}

void TViewer::BeginDrag(TPoint at) const {
  SendMouse(at, MOUSEEVENTF_LEFTDOWN);
  try {
    Await("the move loop", [&] { return (StateOf(FWindow).flags & GUI_INMOVESIZE) != 0; });
  } catch (const std::runtime_error& error) {
    // Where the press went, for whoever reads the failure.
    const GUITHREADINFO state = StateOf(FWindow);
    throw std::runtime_error(Format("%s: the press at (%d, %d) was over %s; capture %s, active %s, flags %x",
                                    error.what(), at.x, at.y, ClassOf(::WindowFromPoint(at)).c_str(),
                                    ClassOf(state.hwndCapture).c_str(), ClassOf(state.hwndActive).c_str(),
                                    static_cast<int>(state.flags)));
  }
}

void TViewer::MoveMouse(TPoint to) const {
  SendMouse(to, 0);
}

void TViewer::EndDrag(TPoint at) const {
  SendMouse(at, MOUSEEVENTF_LEFTUP);
  Await("the end of the move loop", [&] { return (StateOf(FWindow).flags & GUI_INMOVESIZE) == 0; });
}

void TViewer::Enter(TPoint field, const std::string& digits) const {
  Click(field);
  Await("the focus", [&] { return BoundsOf(StateOf(FWindow).hwndFocus).Contains(GetBounds().TopLeft() + field); });
  TypeKeys({VK_END});
  for (int count = 0; count < 4; ++count) {
    TypeKeys({VK_BACK});
  }
  for (const char digit : digits) {
    TypeKeys({static_cast<WORD>(digit)});
  }
  TypeKeys({VK_RETURN});
}

void TViewer::Choose(int comboBox, int item) const {
  HWND box = ComboBoxes().at(comboBox);
  const auto dropped = [box] { return ::SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; };
  // A click that follows the close of another list closely may be taken for part of that.
  DWORD clicked = 0;
  Await("the list to open", [&] {
    if (!dropped() && ::GetTickCount() - clicked > 2000) {
      clicked = ::GetTickCount();
      ClickAt(BoundsOf(box).Center());
    }
    return dropped();
  });
  TypeKeys({item == 0 ? WORD{VK_UP} : WORD{VK_DOWN}});
  TypeKeys({VK_RETURN});
  Await("the list to close", std::not_fn(dropped));
}

void TViewer::SetCapture(bool on) const {
  Click(kStart);
  Await("the capture to switch", [&] { return IsCapturing() == on; });
}

bool TViewer::IsCapturing() const {
  return ::IsWindowEnabled(ComboBoxes().at(0)) == FALSE;
}

HWND TViewer::GetFocus() const {
  return StateOf(FWindow).hwndFocus;
}

void TViewer::ChooseFromTrayMenu(int item) const {
  const auto openMenu = [] { return ::FindWindowW(L"#32768", nullptr); };
  // A menu that is still closing would be taken for the new one.
  Await("the last menu to close", [&] { return ::IsWindowVisible(openMenu()) == FALSE; });
  // The posted request overtakes keys that the viewer has not read yet, and the menu would get them: Enter closes it.
  constexpr int kTries = 5;
  constexpr DWORD kSettleMs = 250;
  for (int attempt = 1;; ++attempt) {
    ::PostMessageW(::FindWindowW(L"TTrayIcon", nullptr), TTrayIcon::kCallbackMessage, 0, WM_RBUTTONUP);
    const TRect menu = BoundsOf(AwaitWindow(L"#32768"));
    ::Sleep(kSettleMs);
    if (::IsWindowVisible(openMenu()) != FALSE || attempt == kTries) {
      ClickAt({menu.Center().x, menu.top + menu.Height() * (2 * item + 1) / 6});
      return;
    }
  }
}

void TViewer::CloseBox(const wchar_t* className) const {
  HWND box = AwaitWindow(className);
  Await("the box to take the focus", [&] { return ::IsChild(box, StateOf(box).hwndFocus) != FALSE; });
  TypeKeys({VK_ESCAPE});
  Await("the box to go", [&] { return ::IsWindow(box) == FALSE; });
}

// A viewer that stops answering fails the test, and does not hold up the senders for ever.
void TViewer::Send(std::string_view bytes) const {
  constexpr UINT kPatienceMs = 30'000;
  COPYDATASTRUCT block{0, static_cast<DWORD>(bytes.size()), const_cast<char*>(bytes.data())};
  DWORD_PTR result = 0;
  ASSERT_NE(::SendMessageTimeoutW(FWindow, WM_COPYDATA, 0, ToLParam(&block), SMTO_NORMAL, kPatienceMs, &result), 0)
      << "The viewer took no record for " << kPatienceMs << " ms";
  EXPECT_EQ(result, 0U);
}

std::optional<fs::path> TViewer::FindTraceFile() const {
  for (const auto& entry : fs::directory_iterator(FFolder)) {
    if (entry.path().extension() == ".txt") {
      return entry.path();
    }
  }
  return std::nullopt;
}

std::vector<std::string> TViewer::WaitForRows(const std::vector<std::string>& expected) const {
  std::vector<std::string> rows;
  static_cast<void>(PumpUntil([&] {
    if (const auto old = FindTraceFile()) {
      fs::remove(*old);
    }
    Click(kSave);
    CloseBox(L"TfrmMsg");
    return (rows = ReadRows()) == expected;
  }));
  return rows;
}

std::vector<std::string> TViewer::ReadRows() const {
  const auto path = FindTraceFile();
  return path ? TraceFileRows(ReadFile(*path)) : std::vector<std::string>();
}

std::string TViewer::ReadSettings() const {
  return ReadFile(FFolder / "trace.ini");
}

void TViewer::StartProbe(const fs::path& dll) {
  fs::copy_file(dll, FFolder / kProbe, fs::copy_options::overwrite_existing);
  Launch("rundll32 " + kProbe.string() + ",Watch");
  static_cast<void>(Sample());
}

TViewer::TSample TViewer::Sample() const {
  static const UINT request = ::RegisterWindowMessageW(L"SoakProbeSample");
  const fs::path log = fs::path(FFolder / kProbe).replace_extension(".log");
  const auto before = std::ranges::count(ReadFile(log), '\n');
  std::string text;
  // The probe may not have hooked the viewer yet, and then the request goes by unseen.
  DWORD posted = 0;
  Await("a sample", [&] {
    if (::GetTickCount() - posted > 2000) {
      posted = ::GetTickCount();
      ::PostMessageW(FWindow, request, 0, 0);
    }
    text = ReadFile(log);
    return std::ranges::count(text, '\n') > before;
  });
  text.pop_back();
  std::istringstream last(text.substr(text.rfind('\n') + 1));
  TSample sample{};
  last >> sample.GdiObjects >> sample.Handles >> sample.WorkingSet >> sample.PrivateBytes >> sample.Milliseconds;
  return sample;
}

bool TViewer::IsShownAt(const TRect& bounds) const {
  return ::IsWindowVisible(FWindow) != FALSE && GetBounds() == bounds;
}

void TViewer::AwaitInputIdle() const {
  constexpr DWORD kPatienceMs = 60'000;
  DWORD process = 0;
  ::GetWindowThreadProcessId(FWindow, &process);
  const TKernelHandle handle(::OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, process));
  ASSERT_EQ(::WaitForInputIdle(handle.get(), kPatienceMs), 0U) << "the viewer never became idle";
}

std::size_t TViewer::GetMemoryUse() const {
  DWORD process = 0;
  ::GetWindowThreadProcessId(FWindow, &process);
  PROCESS_MEMORY_COUNTERS counters{};
  ::GetProcessMemoryInfo(
      TKernelHandle(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process)).get(), &counters,
      sizeof counters);
  return counters.WorkingSetSize;
}

}  // namespace tamsenvue

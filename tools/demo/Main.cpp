// For `scripts/run --demo`: waits for the viewer, presses Start with the mouse, and sends sample records.
#include <cstdio>

#include "framework/core/Geometry.h"
#include "framework/core/Text.h"
#include "tools/send_trace/SendRecord.h"

namespace {

constexpr tamsenvue::TPoint kStartButton(55, 15);
constexpr DWORD kPollMs = 100;
constexpr int kPolls = 600;
// Long enough for the viewer to settle, or to list what it was sent and show its clock.
constexpr DWORD kSettleMs = 1500;

constexpr const wchar_t* kRecords[] = {
    L"Server starting, version 2.4.1|41|main|c:\\shop\\main.cpp",
    L"Read 18 settings from shop.ini|88|LoadSettings|c:\\shop\\settings.cpp",
    L"Listening on port 8080|132|Server::Start|c:\\shop\\server.cpp",
    L"데이터베이스에 연결했습니다|57|Database::Open|c:\\shop\\database.cpp",
    L"GET /orders/1042 -> 200 in 12 ms|210|Server::Handle|c:\\shop\\server.cpp",
    L"Cache miss for customer 77|64|Cache::Find|c:\\shop\\cache.cpp",
    L"POST /orders -> 201 in 31 ms|210|Server::Handle|c:\\shop\\server.cpp",
    L"Payment timed out, retrying|305|Payments::Charge|c:\\shop\\payments.cpp",
    L"Order 1043 paid|322|Payments::Charge|c:\\shop\\payments.cpp",
};

}  // namespace

int main() {
  HWND viewer = nullptr;
  for (int poll = 0; poll < kPolls && ::IsWindowVisible(viewer) == FALSE; ++poll) {
    ::Sleep(kPollMs);
    viewer = ::FindWindowW(L"TFormTrace", nullptr);
  }
  if (viewer == nullptr) {
    std::fputs("The viewer did not appear.\n", stderr);
    return 1;
  }
  ::Sleep(kSettleMs);
  POINT button = kStartButton;
  ::ClientToScreen(viewer, &button);
  ::SetCursorPos(button.x, button.y);
  ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  ::Sleep(kSettleMs);

  for (const wchar_t* text : kRecords) {
    SendRecord(viewer, tamsenvue::ToAnsi(text));
    ::Sleep(kPollMs);
  }
  ::Sleep(kSettleMs);
}

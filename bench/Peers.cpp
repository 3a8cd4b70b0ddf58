#include "bench/Peers.h"

#include <commctrl.h>

#include <array>
#include <cwchar>
#include <deque>
#include <string>
#include <utility>

#include "app/Records.h"
#include "framework/core/Errors.h"
#include "framework/core/Strings.h"
#include "framework/system/Files.h"

namespace tamsenvue {
namespace {

constexpr wchar_t kViewerClass[] = L"TFormTrace";
constexpr std::string_view kSinkName = "sink";
constexpr std::string_view kListViewName = "listview";
// The viewer's default columns and row limit.
constexpr std::array<int, 5> kColumnWidths = {120, 500, 50, 200, 300};
constexpr int kMaxRows = 20;

// How often the list view shows what came in, as the viewer's tick does.
constexpr UINT kRefreshMs = 200;
constexpr UINT_PTR kRefreshTimer = 1;

HWND listView = nullptr;
// The rows, the newest first, as the viewer adds them by default.
std::deque<std::array<WideString, 5>> rows;
bool rowsChanged = false;

std::string_view RecordIn(LPARAM lParam) {
  const auto* block = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  return RecordOf(block->lpData, block->cbData);
}

LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA:
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

// A new row at the top, with the time of its arrival; the oldest row goes.
void AddRow(std::string_view record) {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  std::array<wchar_t, 32> stamp{};
  std::swprintf(stamp.data(), stamp.size(), L"%02d-%02d %02d:%02d:%02d:%03d", now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond, now.wMilliseconds);
  const TRecordFields fields = SplitRecord(record);
  rows.push_front(
      {stamp.data(), ToWide(fields.Text), ToWide(fields.Line), ToWide(fields.Function), ToWide(fields.SourcePath)});
  if (rows.size() > kMaxRows) {
    rows.pop_back();
  } else {
    ::SendMessageW(listView, LVM_SETITEMCOUNT, rows.size(), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  }
  rowsChanged = true;
}

void GetCell(NMLVDISPINFOW& cell) {
  if ((cell.item.mask & LVIF_TEXT) != 0 && cell.item.iItem < static_cast<int>(rows.size())) {
    const WideString& text = rows[cell.item.iItem][cell.item.iSubItem];
    lstrcpynW(cell.item.pszText, text.c_str(), cell.item.cchTextMax);
  }
}

LRESULT CALLBACK ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA:
      AddRow(RecordIn(lParam));
      return 0;
    case WM_TIMER:
      if (std::exchange(rowsChanged, false)) {
        ::InvalidateRect(listView, nullptr, FALSE);
      }
      return 0;
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW) {
        GetCell(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
      }
      return 0;
    case WM_SIZE:
      ::MoveWindow(listView, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    default:
      return SinkProc(window, message, wParam, lParam);
  }
}

void MakeListView(HWND parent) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&controls);
  RECT client;
  ::GetClientRect(parent, &client);
  listView = Win32Check(::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0,
                                          0, client.right, client.bottom, parent, nullptr, nullptr, nullptr));
  for (int index = 0; index < static_cast<int>(kColumnWidths.size()); ++index) {
    LVCOLUMNW column{LVCF_WIDTH, 0, kColumnWidths[index]};
    ::SendMessageW(listView, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
  }
  ::SetTimer(parent, kRefreshTimer, kRefreshMs, nullptr);
}

}  // namespace

bool RunPeer(std::string_view name, std::string_view ready) {
  const bool sink = name == kSinkName;
  if (!sink && name != kListViewName) {
    return false;
  }
  WNDCLASSW type{};
  type.lpfnWndProc = sink ? SinkProc : ListViewProc;
  type.hInstance = ::GetModuleHandleW(nullptr);
  type.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  type.lpszClassName = kViewerClass;
  Win32Check(::RegisterClassW(&type));
  // The viewer's size.
  HWND window = Win32Check(::CreateWindowExW(0, kViewerClass, L"peer", WS_OVERLAPPEDWINDOW, 0, 0, 843, 480, nullptr,
                                             nullptr, type.hInstance, nullptr));
  if (!sink) {
    MakeListView(window);
  }
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetEvent(reinterpret_cast<HANDLE>(std::stoull(std::string(ready))));
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return true;
}

TPeerProcess::TPeerProcess(TPeer peer) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const TKernelHandle ready(Win32Check(::CreateEventW(&inheritable, TRUE, FALSE, nullptr)));
  WideString command = L"\"" + ProgramFileName() + L"\" peer " +
                       FromUtf8(peer == TPeer::Sink ? kSinkName : kListViewName) + L" " +
                       std::to_wstring(reinterpret_cast<std::uintptr_t>(ready.get()));
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  Win32Check(
      ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started));
  ::CloseHandle(started.hThread);
  FProcess.reset(started.hProcess);
  const std::array<HANDLE, 2> ends = {ready.get(), started.hProcess};
  if (::WaitForMultipleObjects(ends.size(), ends.data(), FALSE, INFINITE) != WAIT_OBJECT_0) {
    throw Exception(L"The peer ended before it was ready.");
  }
}

TPeerProcess::~TPeerProcess() {
  ::PostMessageW(::FindWindowW(kViewerClass, nullptr), WM_CLOSE, 0, 0);
  ::WaitForSingleObject(FProcess.get(), INFINITE);
}

}  // namespace tamsenvue

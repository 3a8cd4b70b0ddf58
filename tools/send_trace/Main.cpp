// A sample sender. Each argument is one record; without arguments, each line of standard input is.
//
//   send_trace "Hello" "Saved|120|SaveFile|c:\src\file.cpp"
#include <cstdio>
#include <iostream>
#include <string>

#include "framework/core/Win32.h"

namespace {

void Send(HWND viewer, const std::string& record) {
  COPYDATASTRUCT block{0, static_cast<DWORD>(record.size() + 1), const_cast<char*>(record.c_str())};
  ::SendMessageA(viewer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
}

}  // namespace

int main(int argc, char** argv) {
  HWND viewer = ::FindWindowA("TFormTrace", nullptr);
  if (viewer == nullptr) {
    std::fputs("Tamsenvue is not running.\n", stderr);
    return 1;
  }
  for (int index = 1; index < argc; ++index) {
    Send(viewer, argv[index]);
  }
  for (std::string line; argc == 1 && std::getline(std::cin, line);) {
    Send(viewer, line);
  }
}

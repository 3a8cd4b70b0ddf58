// A sample sender. Each argument is one record; without arguments, each line of standard input is.
//
//   send_trace "Hello" "Saved|120|SaveFile|c:\src\file.cpp"
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/send_trace/SendRecord.h"

int main(int argc, char** argv) {
  HWND viewer = ::FindWindowA("TFormTrace", nullptr);
  if (viewer == nullptr) {
    std::fputs("Tamsenvue is not running.\n", stderr);
    return 1;
  }
  for (int index = 1; index < argc; ++index) {
    SendRecord(viewer, argv[index]);
  }
  for (std::string line; argc == 1 && std::getline(std::cin, line);) {
    SendRecord(viewer, line);
  }
}

// A sample sender. Each argument is one record; without arguments, each line of standard input is. It stops at a
// record that the viewer does not take.
//
//   send_trace "Hello" "Saved|120|SaveFile|c:\src\file.cpp"
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/send_trace/SendRecord.h"

namespace {

bool Send(HWND viewer, const std::string& record) {
  if (SendRecord(viewer, record)) {
    return true;
  }
  std::fprintf(stderr,
               "Tamsenvue did not take a record of %zu bytes within %u s. Under Wine a record of more than about 2 MB "
               "never arrives.\n",
               record.size(), kRecordPatienceMs / 1000);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  HWND viewer = ::FindWindowA("TFormTrace", nullptr);
  if (viewer == nullptr) {
    std::fputs("Tamsenvue is not running.\n", stderr);
    return 1;
  }
  for (int index = 1; index < argc; ++index) {
    if (!Send(viewer, argv[index])) {
      return 2;
    }
  }
  for (std::string line; argc == 1 && std::getline(std::cin, line);) {
    if (!Send(viewer, line)) {
      return 2;
    }
  }
}

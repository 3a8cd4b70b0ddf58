// Counts this program's calls into system libraries, by function, through its import address table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Win32.h"

namespace tamsenvue {

// While it lives, every call that this program's own code makes to a function that it imports by name from one of
// the libraries given goes through a small counting stub. Calls that the libraries make among themselves, and
// functions found with GetProcAddress, are not counted.
class TImportCounter {
 public:
  explicit TImportCounter(std::initializer_list<std::string_view> libraries);
  ~TImportCounter();
  TImportCounter(const TImportCounter&) = delete;
  TImportCounter& operator=(const TImportCounter&) = delete;

  // From now on, only the calls from a BeginPaint for `window` to its EndPaint, both included, count.
  void CountPaintsOf(HWND window);
  void Reset();
  std::uint64_t Total() const;
  // The functions called since the last reset, the most called first.
  std::vector<std::pair<std::string, std::uint64_t>> Calls() const;

 private:
  struct TStub;
  struct TPatch {
    void** Slot;
    void* Original;
    std::string Name;
  };

  void Patch(void** slot, std::string name);
  std::vector<std::uintptr_t> Counts() const;
  static HDC WINAPI BeginPaint(HWND window, PAINTSTRUCT* paint);
  static BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint);

  std::vector<TPatch> FPatches;
  TStub* FStubs = nullptr;
  std::size_t FStubCount = 0;
  HWND FPaintedWindow = nullptr;
  // The counts at the BeginPaint of the paint that is under way, and what the paints so far have added.
  std::vector<std::uintptr_t> FAtBegin;
  std::vector<std::uintptr_t> FInPaints;
};

}  // namespace tamsenvue

#include "bench/ImportCounter.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Handle.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// A stub adds one to its count and jumps on to the function that the slot held. It touches no register but the flags,
// which no call keeps, so it serves every signature.
struct TImportCounter::TStub {
  std::uint8_t Code[16];
  volatile std::uintptr_t Count;
  void* Target;
};

namespace {

constexpr std::uint8_t kBreak = 0xCC;

// The counter whose paint bracket is watched. There is one at a time.
TImportCounter* gWatching = nullptr;
decltype(&::BeginPaint) gBeginPaint = nullptr;
decltype(&::EndPaint) gEndPaint = nullptr;

void WriteStubCode(std::uint8_t* code, const volatile std::uintptr_t* count, void* const* target) {
  std::memset(code, kBreak, 16);
#if defined(_WIN64)
  // lock inc qword ptr [rip + count]; jmp qword ptr [rip + target]
  const std::uint8_t increment[] = {0xF0, 0x48, 0xFF, 0x05};
  const std::uint8_t jump[] = {0xFF, 0x25};
  const auto relative = [](const void* to, const std::uint8_t* next) {
    return static_cast<std::int32_t>(reinterpret_cast<const std::uint8_t*>(to) - next);
  };
  std::memcpy(code, increment, sizeof increment);
  const std::int32_t toCount = relative(const_cast<const std::uintptr_t*>(count), code + 8);
  std::memcpy(code + 4, &toCount, 4);
  std::memcpy(code + 8, jump, sizeof jump);
  const std::int32_t toTarget = relative(target, code + 14);
  std::memcpy(code + 10, &toTarget, 4);
#else
  // lock inc dword ptr [count]; jmp dword ptr [target]
  const std::uint8_t increment[] = {0xF0, 0xFF, 0x05};
  const std::uint8_t jump[] = {0xFF, 0x25};
  const auto address = reinterpret_cast<std::uint32_t>(count);
  const auto targetAddress = reinterpret_cast<std::uint32_t>(target);
  std::memcpy(code, increment, sizeof increment);
  std::memcpy(code + 3, &address, 4);
  std::memcpy(code + 7, jump, sizeof jump);
  std::memcpy(code + 9, &targetAddress, 4);
#endif
}

template <class T>
T* At(std::uint8_t* base, DWORD offset) {
  return reinterpret_cast<T*>(base + offset);
}

// Calls `visit(slot, name)` for each function imported by name from one of `libraries`.
template <class Visit>
void ForEachImport(std::initializer_list<std::string_view> libraries, const Visit& visit) {
  auto* base = reinterpret_cast<std::uint8_t*>(::GetModuleHandleW(nullptr));
  const auto* nt = At<IMAGE_NT_HEADERS>(base, At<IMAGE_DOS_HEADER>(base, 0)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(base, imports.VirtualAddress); library->Name != 0; ++library) {
    const char* name = At<char>(base, library->Name);
    if (std::ranges::none_of(libraries, [&](std::string_view wanted) {
          return wanted.size() == std::strlen(name) && ::_strnicmp(name, wanted.data(), wanted.size()) == 0;
        })) {
      continue;
    }
    const DWORD lookup = library->OriginalFirstThunk != 0 ? library->OriginalFirstThunk : library->FirstThunk;
    auto* names = At<IMAGE_THUNK_DATA>(base, lookup);
    auto* slots = At<IMAGE_THUNK_DATA>(base, library->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (!IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        const auto* byName = At<IMAGE_IMPORT_BY_NAME>(base, static_cast<DWORD>(names->u1.AddressOfData));
        visit(reinterpret_cast<void**>(&slots->u1.Function), std::string(byName->Name));
      }
    }
  }
}

void WriteSlot(void** slot, void* value) {
  DWORD old = 0;
  Win32Check(::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old));
  *slot = value;
  ::VirtualProtect(slot, sizeof(void*), old, &old);
}

}  // namespace

TImportCounter::TImportCounter(std::initializer_list<std::string_view> libraries) {
  std::size_t count = 0;
  ForEachImport(libraries, [&](void**, const std::string&) { ++count; });
  void* memory = ::VirtualAlloc(nullptr, std::max<std::size_t>(count, 1) * sizeof(TStub), MEM_COMMIT | MEM_RESERVE,
                                PAGE_EXECUTE_READWRITE);
  Win32Check(memory != nullptr);
  FStubs = static_cast<TStub*>(memory);
  ForEachImport(libraries, [&](void** slot, std::string name) { Patch(slot, std::move(name)); });
  ::FlushInstructionCache(::GetCurrentProcess(), FStubs, FStubCount * sizeof(TStub));
}

TImportCounter::~TImportCounter() {
  if (gWatching == this) {
    gWatching = nullptr;
  }
  for (const TPatch& patch : FPatches) {
    WriteSlot(patch.Slot, patch.Original);
  }
  ::VirtualFree(FStubs, 0, MEM_RELEASE);
}

void TImportCounter::Patch(void** slot, std::string name) {
  TStub& stub = FStubs[FStubCount++];
  stub.Count = 0;
  stub.Target = *slot;
  // The paint bracket goes through the counter on its way, after the stub has counted it.
  if (name == "BeginPaint") {
    gBeginPaint = reinterpret_cast<decltype(gBeginPaint)>(*slot);
    stub.Target = reinterpret_cast<void*>(&TImportCounter::BeginPaint);
  } else if (name == "EndPaint") {
    gEndPaint = reinterpret_cast<decltype(gEndPaint)>(*slot);
    stub.Target = reinterpret_cast<void*>(&TImportCounter::EndPaint);
  }
  WriteStubCode(stub.Code, &stub.Count, &stub.Target);
  FPatches.push_back({slot, *slot, std::move(name)});
  WriteSlot(slot, stub.Code);
}

void TImportCounter::CountPaintsOf(HWND window) {
  FPaintedWindow = window;
  gWatching = this;
  Reset();
}

void TImportCounter::Reset() {
  for (std::size_t index = 0; index < FStubCount; ++index) {
    FStubs[index].Count = 0;
  }
  FInPaints.assign(FStubCount, 0);
  FAtBegin.clear();
}

std::vector<std::uintptr_t> TImportCounter::Counts() const {
  if (FPaintedWindow != nullptr) {
    return FInPaints;
  }
  std::vector<std::uintptr_t> counts(FStubCount);
  for (std::size_t index = 0; index < FStubCount; ++index) {
    counts[index] = FStubs[index].Count;
  }
  return counts;
}

HDC WINAPI TImportCounter::BeginPaint(HWND window, PAINTSTRUCT* paint) {
  HDC dc = gBeginPaint(window, paint);
  if (TImportCounter* counter = gWatching; counter != nullptr && window == counter->FPaintedWindow) {
    counter->FAtBegin.resize(counter->FStubCount);
    for (std::size_t index = 0; index < counter->FStubCount; ++index) {
      counter->FAtBegin[index] = counter->FStubs[index].Count;
    }
    // This BeginPaint counts too.
    const auto self = std::ranges::find(counter->FPatches, "BeginPaint", &TPatch::Name) - counter->FPatches.begin();
    --counter->FAtBegin[self];
  }
  return dc;
}

BOOL WINAPI TImportCounter::EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (TImportCounter* counter = gWatching;
      counter != nullptr && window == counter->FPaintedWindow && !counter->FAtBegin.empty()) {
    for (std::size_t index = 0; index < counter->FStubCount; ++index) {
      counter->FInPaints[index] += counter->FStubs[index].Count - counter->FAtBegin[index];
    }
    counter->FAtBegin.clear();
  }
  return gEndPaint(window, paint);
}

std::uint64_t TImportCounter::Total() const {
  std::uint64_t total = 0;
  for (const std::uintptr_t count : Counts()) {
    total += count;
  }
  return total;
}

std::vector<std::pair<std::string, std::uint64_t>> TImportCounter::Calls() const {
  std::vector<std::pair<std::string, std::uint64_t>> calls;
  const std::vector<std::uintptr_t> counts = Counts();
  for (std::size_t index = 0; index < FStubCount; ++index) {
    if (counts[index] != 0) {
      calls.emplace_back(FPatches[index].Name, counts[index]);
    }
  }
  std::ranges::sort(calls, [](const auto& a, const auto& b) { return a.second > b.second; });
  return calls;
}

}  // namespace tamsenvue

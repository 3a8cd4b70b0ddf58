#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

#include "bench/Bench.h"
#include "bench/Peers.h"
#include "framework/core/Win32.h"
#include "tree/TreeUnit.h"

namespace tamsenvue {
namespace {

struct TGroup {
  std::string_view Name;
  void (*Run)();
  // scripts/bench runs such a group on its own, on one processor.
  bool OnlyWhenNamed = false;
};

const std::vector<TGroup>& Groups() {
  static const std::vector<TGroup> groups = {
      {"drawing", BenchDrawing},        {"tree", BenchTreeModel}, {"edit", BenchEdit},
      {"support", BenchSupport},        {"viewer", BenchViewer},  {"tree-paint", BenchTreePaint},
      {"tree-export", BenchTreeExport}, {"paint", BenchPaint},    {"one-core", BenchViewerOnOneCore, true}};
  return groups;
}

}  // namespace

void Report(std::string_view name, double value) {
  std::printf("%.*s %.3f\n", static_cast<int>(name.size()), name.data(), value);
  std::fflush(stdout);
}

double BestSeconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < runs; ++run) {
    if (prepare) {
      prepare();
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double AllocatedBytes() {
  std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
  ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  double total = 0;
  for (HANDLE heap : heaps) {
    PROCESS_HEAP_ENTRY entry{};
    ::HeapLock(heap);
    while (::HeapWalk(heap, &entry) != FALSE) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
        total += entry.cbData + entry.cbOverhead;
      }
    }
    ::HeapUnlock(heap);
  }
  return total;
}

}  // namespace tamsenvue

int main(int argc, char** argv) {
  using namespace tamsenvue;
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  if (wanted.size() == 3 && wanted[0] == "peer") {
    return RunPeer(wanted[1], wanted[2]) ? 0 : 1;
  }
  const TUnitScope tree(TreeUnit);
  for (const TGroup& group : Groups()) {
    if (wanted.empty() ? !group.OnlyWhenNamed : std::ranges::count(wanted, group.Name) > 0) {
      group.Run();
    }
  }
}

// What it costs a tree to hold rows, and to take them in and drop them at the ends of a long list.
#include <algorithm>
#include <cstdint>

#include "bench/Bench.h"
#include "framework/forms/Form.h"
#include "tree/StringTree.h"

namespace tamsenvue {
namespace {

constexpr std::uint32_t kShortList = 1'000;
constexpr std::uint32_t kLongList = 1'000'000;
constexpr int kOperations = 100'000;

TStringTree& AddTree(TForm& form) {
  auto* tree = Create<TStringTree>(&form);
  tree->SetParent(&form);
  return *tree;
}

// Each row that comes in at one end pushes one out at the other.
double SecondsToRotate(TBaseTree& tree, std::uint32_t rows, bool addAtTop) {
  tree.Clear();
  tree.SetRootNodeCount(rows);
  return BestSeconds([&] {
    const auto update = UpdateScope(tree);
    for (int count = 0; count < kOperations; ++count) {
      if (addAtTop) {
        tree.SetRootNodeCount(rows - 1);
        tree.InsertNode(nullptr, amInsertBefore);
      } else {
        tree.DeleteNode(tree.GetFirstNoInit());
        tree.AddChild(nullptr);
      }
    }
  });
}

void MeasureEnds(TForm& form) {
  TStringTree& tree = AddTree(form);
  double worstRatio = 0;
  double worstSeconds = 0;
  for (const bool addAtTop : {true, false}) {
    const double seconds = SecondsToRotate(tree, kLongList, addAtTop);
    worstSeconds = std::max(worstSeconds, seconds);
    worstRatio = std::max(worstRatio, seconds / SecondsToRotate(tree, kShortList, addAtTop));
  }
  Report("tree_ends_1m_vs_1k", worstRatio);
  Report("tree_ends_ns_per_row", worstSeconds / kOperations * 1e9);
  tree.Free();
}

// Each item names the one that it follows, which spares the system a search for the last.
double SecondsToFillSystemTree(TForm& form) {
  HWND window = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, form.GetHandle(),
                                  nullptr, nullptr, nullptr);
  const TScopeExit destroy([window] { ::DestroyWindow(window); });
  ::SendMessageW(Win32Check(window), WM_SETREDRAW, FALSE, 0);
  const auto fill = [window] {
    TVINSERTSTRUCTW insert{TVI_ROOT, TVI_LAST};
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = LPSTR_TEXTCALLBACKW;
    for (int count = 0; count < kOperations; ++count) {
      insert.hInsertAfter = reinterpret_cast<HTREEITEM>(::SendMessageW(window, TVM_INSERTITEMW, 0, ToLParam(&insert)));
    }
  };
  return BestSeconds(fill, {}, 1);
}

void MeasureAdding(TForm& form) {
  TStringTree& tree = AddTree(form);
  const auto fill = [&] {
    const auto update = UpdateScope(tree);
    for (int count = 0; count < kOperations; ++count) {
      tree.AddChild(nullptr);
    }
  };
  const double seconds = BestSeconds(fill, [&] { tree.Clear(); });
  tree.Free();
  Report("tree_add_vs_system", seconds / SecondsToFillSystemTree(form));
}

void MeasureMemory(TForm& form) {
  TStringTree& tree = AddTree(form);
  const double before = AllocatedBytes();
  tree.SetRootNodeCount(kLongList);
  Report("tree_node_bytes", (AllocatedBytes() - before) / kLongList);
  tree.Free();
}

double SecondsPerRowToSelectAndDelete(TBaseTree& tree, std::uint32_t rows) {
  const auto work = [&] {
    tree.SelectAll(false);
    tree.DeleteSelectedNodes();
  };
  const auto fill = [&] { tree.SetRootNodeCount(rows); };
  return BestSeconds(work, fill, 3) / rows;
}

void MeasureSelection(TForm& form) {
  TStringTree& tree = AddTree(form);
  tree.GetOptions().Set(toMultiSelect);
  Report("tree_select_delete_per_row_1m_vs_100k",
         SecondsPerRowToSelectAndDelete(tree, kLongList) / SecondsPerRowToSelectAndDelete(tree, kLongList / 10));
  tree.Free();
}

}  // namespace

void BenchTreeModel() {
  const auto form = MakeOwned<TForm>(nullptr);
  form->Show();
  MeasureEnds(*form);
  MeasureAdding(*form);
  MeasureMemory(*form);
  MeasureSelection(*form);
}

}  // namespace tamsenvue

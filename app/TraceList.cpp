#include "app/TraceList.h"

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

// More than the widest column can show. Measuring all of a huge record would stall every repaint.
constexpr std::size_t kMaxShownBytes = 8192;

}  // namespace

TTraceList::TTraceList(TStringTree& tree, const TSettings& settings)
    : FTree(tree), FSettings(settings), FShownHeight(tree.GetClientHeight()) {
  FTree.SetNodeDataSize(TTraceRow::SizeFor(kShortLayoutColumns));
  FTree.OnGetText = {this, &TTraceList::lstTraceGetText};
  FTree.OnFreeNode = {this, &TTraceList::lstTraceFreeNode};
  FTree.OnLoadingNode = {this, &TTraceList::lstTraceLoadingNode};
  FTree.OnNewText = {this, &TTraceList::lstTraceNewText};
  FTree.OnResize = {this, &TTraceList::lstTraceResize};
  FTreeWindowProc = std::exchange(FTree.WindowProc, {this, &TTraceList::lstTraceWindowProc});
}

TTraceList::~TTraceList() {
  FTree.WindowProc = FTreeWindowProc;
  FTree.Clear();
  FTree.OnGetText = nullptr;
  FTree.OnFreeNode = nullptr;
  FTree.OnLoadingNode = nullptr;
  FTree.OnNewText = nullptr;
  FTree.OnResize = nullptr;
}

int TTraceList::GetColumnCount() const {
  return FMode == TTraceMode::Trace12 ? kTraceColumnCount : kShortLayoutColumns;
}

void TTraceList::SetTraceMode(TTraceMode mode) {
  FTree.Clear();
  FMode = mode;
  TTreeColumns& columns = FTree.GetHeader().GetColumns();
  columns.Clear();
  for (int index = 0; index < GetColumnCount(); ++index) {
    TTreeColumn* column = columns.Add();
    column->SetWidth(FSettings.ColWidth[index]);
    column->SetText(kTraceColumns[index].Caption);
  }
  FHasModeColumns = true;
  FTree.SetNodeDataSize(TTraceRow::SizeFor(GetColumnCount()));
  FStatusAddType = FSettings.AddType;
  AddStatus(mode == TTraceMode::Trace12 ? L"Trace 1.2모드" : L"Trace 1.0모드");
}

void TTraceList::AddTypeChanged() {
  if (FMode == TTraceMode::Trace10) {
    FStatusAddType = FSettings.AddType;
  }
}

void TTraceList::StoreColumnWidths(TColumnWidths& widths) const {
  for (int index = 0; FHasModeColumns && index < GetColumnCount(); ++index) {
    widths[index] = FTree.GetHeader().GetColumns()[index].GetWidth();
  }
}

// --- Adding ----------------------------------------------------------------------------------------------------------

void TTraceList::AddRecords(TRecordQueue& queue) {
  {
    const auto update = UpdateScope(FTree);
    // Records that arrive while the tree waits for its worker are left to the next call.
    for (std::size_t count = queue.size(); count > 0; --count) {
      AddRow(std::move(queue.front()), false, FSettings.AddType, FClock.Read());
      queue.pop_front();
    }
  }
  ShowNewest(FSettings.AddType);
}

void TTraceList::AddStatus(const WideString& text) {
  {
    const auto update = UpdateScope(FTree);
    AddRow(ToUtf8(text), true, FStatusAddType, FClock.Read());
  }
  ShowNewest(FStatusAddType);
}

void TTraceList::MakeRoom(TAddType addType) {
  const auto kept = static_cast<std::uint32_t>(std::max(FSettings.MaxCount, 1) - 1);
  if (addType == TAddType::Top && FTree.GetRootNodeCount() > kept) {
    FTree.SetRootNodeCount(kept);
  }
  while (FTree.GetRootNodeCount() > kept) {
    FTree.DeleteNode(FTree.GetFirst());
  }
}

// Inside an update bracket, so that nothing looks at the node before it holds its row.
void TTraceList::AddRow(AnsiString&& bytes, bool isStatus, TAddType addType, const TTraceTime& time) {
  MakeRoom(addType);
  // The tree fires OnFreeNode for a node that was given user data, even if it never initialises it.
  TTreeNode* node =
      addType == TAddType::Top ? FTree.InsertNode(nullptr, amInsertBefore, this) : FTree.AddChild(nullptr, this);
  BuildRow(node, std::move(bytes), time, isStatus);
}

void TTraceList::BuildRow(TTreeNode* node, AnsiString&& bytes, const TTraceTime& time, bool isStatus) {
  TTraceRow::Build(FTree.GetNodeData(node), GetColumnCount(), node, std::move(bytes), time, isStatus);
}

void TTraceList::ShowNewest(TAddType addType) {
  if (addType == TAddType::Bottom) {
    FTree.Perform(WM_VSCROLL, SB_BOTTOM);
  }
}

// The tree has fitted its view to the new size by now, which keeps the rows at the top in their place.
void TTraceList::lstTraceResize(TObject* /*sender*/) {
  const bool reachedNewest = CheckedAdd(-FTree.GetOffsetY(), FShownHeight) >= FTree.GetRangeY();
  FShownHeight = FTree.GetClientHeight();
  if (reachedNewest) {
    ShowNewest(FSettings.AddType);
  }
}

void TTraceList::lstTraceWindowProc(TMessage& message) {
  if (message.Msg != WM_PASTE) {
    FTreeWindowProc(message);
    return;
  }
  // What a damaged paste brought before the damage stays, and becomes rows too.
  const TScopeExit place([this] { PlacePasted(); });
  const TScopedValue pasting(FPasting, true);
  FTreeWindowProc(message);
}

// Each node that arrived, nested or not, becomes a top-level row where a new record goes, with the row limit kept, in
// the order of its arrival and with its own time.
void TTraceList::PlacePasted() {
  const std::vector<TTreeNode*> pasted = std::exchange(FPasted, {});
  if (pasted.empty()) {
    return;
  }
  struct TArrival {
    AnsiString Bytes;
    TTraceTime Time;
    bool IsStatus;
  };
  std::vector<TArrival> arrivals;
  arrivals.reserve(pasted.size());
  for (TTreeNode* node : pasted) {
    const TTraceRow& row = GetRow(node);
    arrivals.push_back({AnsiString(row.GetBytes()), row.GetTime(), row.IsStatus()});
  }
  {
    const auto update = UpdateScope(FTree);
    // Children go before their parents, so that each goes alone.
    for (auto node = pasted.rbegin(); node != pasted.rend(); ++node) {
      FTree.DeleteNode(*node);
    }
    for (TArrival& arrival : arrivals) {
      AddRow(std::move(arrival.Bytes), arrival.IsStatus, FSettings.AddType, arrival.Time);
    }
  }
  ShowNewest(FSettings.AddType);
}

void TTraceList::Clear() {
  const auto update = UpdateScope(FTree);
  FTree.Clear();
}

void TTraceList::lstTraceFreeNode(TBaseTree* /*sender*/, TTreeNode* node) {
  if (!FPasted.empty()) {
    std::erase(FPasted, node);
  }
  std::destroy_at(&GetRow(node));
}

void TTraceList::lstTraceLoadingNode(TBaseTree* /*sender*/, TTreeNode* node) {
  BuildRow(node, {}, FClock.Read(), true);
  if (FPasting) {
    FPasted.push_back(node);
  }
}

void TTraceList::lstTraceNewText(TBaseTree* /*sender*/, TTreeNode* node, TColumnIndex /*column*/,
                                 const WideString& text) {
  AnsiString bytes = ToUtf8(text);
  TTraceRow& row = GetRow(node);
  const TTraceTime time = row.GetTime();
  std::destroy_at(&row);
  BuildRow(node, std::move(bytes), time, true);
}

// --- Reading ---------------------------------------------------------------------------------------------------------

TTraceRow& TTraceList::GetRow(const TTreeNode* node) const {
  return *FTree.GetNodeData<TTraceRow>(node);
}

// "Trace1.0" shows its text in every column but the first.
std::string_view TTraceList::GetCell(const TTreeNode* node, int column) const {
  return GetRow(node).GetCell(FMode == TTraceMode::Trace10 && column != 0 ? 1 : column);
}

unsigned TTraceList::GetCodePage(const TTreeNode* node) const {
  return GetRow(node).GetCodePage();
}

void TTraceList::lstTraceGetText(TBaseTree* /*sender*/, TTreeNode* node, TColumnIndex column,
                                 TStringTreeTextType /*textType*/, WideString& cellText) {
  if (FMode == TTraceMode::Trace10 || (column >= 0 && column < GetColumnCount())) {
    cellText = ToWide(GetCell(node, column).substr(0, kMaxShownBytes), GetCodePage(node));
  }
}

void TTraceList::SaveTo(TTraceFile& file) const {
  std::vector<std::string_view> cells(GetColumnCount());
  for (TTreeNode* node = FTree.GetFirst(); node != nullptr; node = FTree.GetNext(node)) {
    for (int column = 0; column < CountOf(cells); ++column) {
      cells[column] = GetCell(node, column);
    }
    AnsiString status;
    if (GetCodePage(node) == CP_UTF8) {
      status = ToAnsi(FromUtf8(cells[1]));
      cells[1] = status;
    }
    file.WriteRow(cells);
  }
  file.Flush();
}

WideString TTraceList::GetSelectedText() const {
  WideString text;
  for (TTreeNode* node = FTree.GetFirstSelected(); node != nullptr; node = FTree.GetNextSelected(node)) {
    for (int column = 0; column < GetColumnCount(); ++column) {
      text += ToWide(GetCell(node, column), GetCodePage(node));
      text += column + 1 < GetColumnCount() ? L"\t" : L"\r\n";
    }
  }
  return text;
}

}  // namespace tamsenvue

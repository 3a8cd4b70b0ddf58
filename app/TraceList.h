#pragma once

#include <vector>

#include "app/Records.h"
#include "app/Settings.h"
#include "app/TraceFile.h"
#include "app/TraceRow.h"
#include "tree/StringTree.h"

namespace tamsenvue {

// The rows of the viewer, kept in the nodes of a string tree that is used as a flat list. Adding a row costs the same
// however many there are. The tree must outlive it.
class TTraceList {
 public:
  // The row limit and the add position are read from `settings` whenever they are needed.
  TTraceList(TStringTree& tree, const TSettings& settings);
  ~TTraceList();
  TTraceList(const TTraceList&) = delete;
  TTraceList& operator=(const TTraceList&) = delete;

  // Empties the list, gives it the mode's columns, and says so in a status row.
  void SetTraceMode(TTraceMode mode);
  // Follows a change of the add position. In "Trace1.2" the status rows keep theirs until the mode changes.
  void AddTypeChanged();
  // Copies the width of each column that the mode has.
  void StoreColumnWidths(TColumnWidths& widths) const;

  // Moves the queued records into the list, in one update.
  void AddRecords(TRecordQueue& queue);
  // A message of the viewer itself. It counts as a row like any other.
  void AddStatus(const WideString& text);
  void Clear();

  bool IsEmpty() const { return FTree.GetRootNodeCount() == 0; }
  void SaveTo(TTraceFile& file) const;
  // The cells joined by tabs, each row ended by CR LF.
  WideString GetSelectedText() const;

 private:
  int GetColumnCount() const;
  void MakeRoom(TAddType addType);
  void AddRow(AnsiString&& bytes, bool isStatus, TAddType addType, const TTraceTime& time);
  // The tree pastes where its focus and its paste mode say; what arrived then becomes rows like any other.
  void lstTraceWindowProc(TMessage& message);
  void PlacePasted();
  // In the node's data area, which holds no row.
  void BuildRow(TTreeNode* node, AnsiString&& bytes, const TTraceTime& time, bool isStatus);
  void ShowNewest(TAddType addType);
  TTraceRow& GetRow(const TTreeNode* node) const;
  std::string_view GetCell(const TTreeNode* node, int column) const;
  unsigned GetCodePage(const TTreeNode* node) const;
  void lstTraceGetText(TBaseTree* sender, TTreeNode* node, TColumnIndex column, TStringTreeTextType textType,
                       WideString& cellText);
  void lstTraceFreeNode(TBaseTree* sender, TTreeNode* node);
  // A node that a paste or a drop brings in is a row from the time it arrives, and takes its caption as its text.
  void lstTraceLoadingNode(TBaseTree* sender, TTreeNode* node);
  void lstTraceNewText(TBaseTree* sender, TTreeNode* node, TColumnIndex column, const WideString& text);
  // A view that reached the newest row at the bottom still does when the list gets shorter.
  void lstTraceResize(TObject* sender);

  TStringTree& FTree;
  const TSettings& FSettings;
  TTraceMode FMode = TTraceMode::Trace10;
  bool FHasModeColumns = false;
  TAddType FStatusAddType = TAddType::Top;
  TTraceClock FClock;
  // The height of the rows' area before the latest resize.
  int FShownHeight;
  TWndMethod FTreeWindowProc;
  bool FPasting = false;
  // What a paste in progress has brought, parents before their children.
  std::vector<TTreeNode*> FPasted;
};

}  // namespace tamsenvue

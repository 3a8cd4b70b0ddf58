// A tree on the screen with named rows, and ways to give it input.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {

// Every text that is not empty is equally wide, whatever the font; and a failed search is counted instead of heard.
class TInputTree : public TStringTree {
  DECLARE_CLASS(TInputTree, TStringTree);

 public:
  using TStringTree::TStringTree;

  int TextWidth = 40;
  int Measurements = 0;
  int Beeps = 0;

 protected:
  int DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* /*canvas*/) override {
    ++Measurements;
    return GetText(node, column).empty() ? 0 : TextWidth;
  }
  void DoSearchFailed() override { ++Beeps; }
};

// Modifier keys are down, for this thread, while it lives.
class THeldKeys {
 public:
  explicit THeldKeys(TShiftState shift) { Set(shift); }
  ~THeldKeys() { Set({}); }

 private:
  static void Set(TShiftState shift);
};

// The tree has no border and shows six rows. A top-level row's text lies from x = 22 to 62.
class TInputTest : public testing::Test {
 protected:
  static constexpr int kRowHeight = 18;
  static constexpr int kOnButton = 9;
  static constexpr int kOnLabel = 40;
  static constexpr int kBesideLabel = 150;

  TInputTest() { Reset(); }

  // A new tree, with the focus.
  void Reset();
  // Names separated by blanks; children follow their parent in brackets, and start expanded: "a b[c d] e".
  void AddRows(std::string_view outline);
  void AddColumns(std::initializer_list<int> widths);
  template <class... Options>
  void Enable(Options... options) {
    (Tree->GetOptions().Set(options), ...);
  }
  TTreeColumn& Column(TColumnIndex index) const { return Tree->GetHeader().GetColumns()[index]; }

  TTreeNode* Node(std::string_view name) const;
  // "-" for null.
  std::string NameOf(const TTreeNode* node) const;
  // The names run together, in tree order.
  std::string Selection() const;
  std::string Focus() const { return NameOf(Tree->GetFocusedNode()); }
  // Appends an entry to the log, and returns and empties the log.
  void Note(const std::string& entry) { FLog += (FLog.empty() ? "" : " ") + entry; }
  std::string TakeLog() { return std::exchange(FLog, {}); }
  void LogSelectionEvents();

  static TPoint At(int row, int x = kOnLabel) { return {x, row * kRowHeight + kRowHeight / 2}; }
  TPoint OnScreen(TPoint point) const { return Tree->ClientToScreen(point); }
  // These send messages; they do not move the cursor.
  void SendMouse(UINT msg, TPoint point, TShiftState shift = {});
  void Click(TPoint point, TShiftState shift = {});
  void DragTo(TPoint point) { SendMouse(WM_MOUSEMOVE, point, {ssLeft}); }
  void SendKeyDown(WORD key, TShiftState shift = {});
  void SendKey(WORD key, TShiftState shift = {});

  TOwned<TForm> Form = ShowTestForm();
  TInputTree* Tree = nullptr;

 private:
  std::string FLog;
};

}  // namespace tamsenvue

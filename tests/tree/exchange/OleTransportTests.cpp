// Nodes on their way through the system: OLE's drag loop under the real mouse, and a second process.
#include "framework/core/Handle.h"
#include "framework/forms/Screen.h"
#include "framework/system/Clipboard.h"
#include "framework/system/Timer.h"
#include "tests/tree/exchange/Marshalling.h"
#include "tests/tree/model/ModelTest.h"
#include "tree/StringTree.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/exchange/Medium.h"

namespace tamsenvue {
namespace {

constexpr TRect kLeftHalf(0, 0, 190, 200);
constexpr TRect kRightHalf(210, 0, 400, 200);
// Where the second process shows its tree, clear of this one's form.
constexpr TRect kPeerBounds = TRect::FromBounds(600, 100, 190, 200);

// Its nodes have labels to take hold of, and it takes whatever is dropped as the last children of the node there.
class TDragTree : public TLetterTree {
  DECLARE_CLASS(TDragTree, TLetterTree);

 public:
  using TLetterTree::TLetterTree;

  TPoint LabelOnScreen(char letter) { return ClientToScreen(GetDisplayRect((*this)[letter], NoColumn, true).Center()); }
  void Select(std::string_view letters) {
    ClearSelection();
    for (const char letter : letters) {
      SetSelected((*this)[letter], true);
    }
  }

  // What the user does once the drag is over this tree.
  std::function<void()> OnArrival = [] { PostMouseButton(mbLeft, false); };

 protected:
  void AfterConstruction() override {
    inherited::AfterConstruction();
    GetOptions().Set(toMultiSelect);
    GetClipboardFormats().Add(L"Node Tree Data");
    OnDragAllowed = [](TBaseTree*, TTreeNode*, TColumnIndex, bool& allowed) { allowed = true; };
    OnDragDrop = [this](TBaseTree*, TObject*, IDataObject* data, const TFormatArray&, TShiftState, TPoint,
                        DWORD& effect, TDropMode) { ProcessDrop(data, GetDropTargetNode(), effect, amAddChildLast); };
    OnDragOver = [this](TBaseTree*, TObject* source, TShiftState, TDragState state, TPoint, TDropMode, DWORD&,
                        bool& accept) {
      accept = source != this;
      if (accept && state == dsDragMove && OnArrival) {
        std::exchange(OnArrival, nullptr)();
      }
    };
  }

  int DoGetNodeWidth(TTreeNode* /*node*/, TColumnIndex /*column*/, TCanvas* /*canvas*/) override { return 60; }
};

TDragTree& AddTree(TForm& form, const TRect& bounds, std::string_view outline) {
  TDragTree& tree = *AddControl<TDragTree>(form, bounds);
  tree.Build(outline);
  return tree;
}

// Takes hold of a node and moves the mouse to a screen point. Returns when the drag has ended there.
void DragWithMouse(TDragTree& tree, char letter, TPoint destination) {
  constexpr int kPatienceMs = 30'000;
  bool ended = false;
  tree.OnStartDrag = [&](TObject*, TDragObject*&) { ::SetCursorPos(destination.x, destination.y); };
  tree.OnEndDrag = [&](TObject*, TObject*, int, int) { ended = true; };
  const auto watchdog = MakeOwned<TTimer>(nullptr);
  watchdog->SetInterval(kPatienceMs);
  watchdog->SetOnTimer([](TObject*) {
    ADD_FAILURE() << "The drag did not end";
    PostMouseButton(mbLeft, false);
  });
  watchdog->SetEnabled(true);

  const TPoint start = tree.LabelOnScreen(letter);
  MoveMouse(start);
  PressMouse();
  MoveMouse(start + TPoint(2 * TScreen::GetDragThreshold(), 0));
  EXPECT_TRUE(PumpUntil([&] { return ended; }));
  ReleaseMouse();
  tree.OnStartDrag = nullptr;
  tree.OnEndDrag = nullptr;
}

// This program, started again to run only the current test, in which IsThisProcess then tells it to play the other
// part.
class TPeer {
 public:
  static bool IsThisProcess() { return ::GetEnvironmentVariableW(kVariable, nullptr, 0) > 0; }

  TPeer() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const WideString program = TApplication::GetExeName();
    WideString command =
        Format(L"\"%s\" --gtest_brief=1 --gtest_filter=%s.%s", program, test.test_suite_name(), test.name());
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    ::SetEnvironmentVariableW(kVariable, L"1");
    if (::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                         &startup, &started) != FALSE) {
      FProcess.reset(started.hProcess);
      ::CloseHandle(started.hThread);
    }
    ::SetEnvironmentVariableW(kVariable, nullptr);
  }

  ~TPeer() { ::TerminateProcess(FProcess.get(), 1); }

  // An emulated 32-bit program cannot start another.
  bool HasStarted() const { return FProcess != nullptr; }

  bool ShowsTreeAt(TPoint screenPoint) const {
    HWND window = ::WindowFromPoint(screenPoint);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    return owner == ::GetProcessId(FProcess.get()) && ::GetParent(window) != nullptr;
  }

  // Serves its requests until it ends.
  bool Passes() const {
    DWORD status = STILL_ACTIVE;
    return PumpUntil(
               [&] { return ::GetExitCodeProcess(FProcess.get(), &status) != FALSE && status != STILL_ACTIVE; }) &&
           status == 0;
  }

 private:
  static constexpr const wchar_t* kVariable = L"TREE_TESTS_PEER";

  TKernelHandle FProcess;
};

TEST(OleTransport, TheMouseDragsNodesFromOneTreeToAnother) {
  SKIP_WITHOUT_MARSHALLING();
  struct TCase {
    const char* Name;
    std::function<void(TDragTree& source, TDragTree& target)> Prepare;
    const char* Source;
    const char* Target;
  };
  const auto moveOnly = [](TDragTree& source) { source.SetDragOperations({doMove}); };
  const TCase cases[] = {
      {"copy", [](TDragTree&, TDragTree&) {}, "a(b)cd", "xy(a(b)d)"},
      {"move", [&](TDragTree& source, TDragTree&) { moveOnly(source); }, "c", "xy(a(b)d)"},
      {"nobody takes the drop",
       [&](TDragTree& source, TDragTree& target) {
         moveOnly(source);
         target.OnDragDrop = nullptr;
       },
       "a(b)cd", "xy"},
      {"the right button cancels",
       [&](TDragTree& source, TDragTree& target) {
         moveOnly(source);
         target.OnArrival = [] { PostMouseButton(mbRight, true); };
       },
       "a(b)cd", "xy"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto form = ShowTestForm();
    TDragTree& source = AddTree(*form, kLeftHalf, "a(b)cd");
    TDragTree& target = AddTree(*form, kRightHalf, "xy");
    source.Select("ad");
    test.Prepare(source, target);

    DragWithMouse(source, 'a', target.LabelOnScreen('y'));
    ReleaseMouse(mbRight);

    EXPECT_FALSE(target.OnArrival) << "The drag never arrived";
    EXPECT_EQ(source.Outline(), test.Source);
    EXPECT_EQ(target.Outline(), test.Target);
    EXPECT_FALSE(source.Dragging() || source.HasState(tsLeftButtonDown) || target.IsDropTarget());
    EXPECT_TRUE(IsConsistent(source));
    EXPECT_TRUE(IsConsistent(target));
  }
}

TEST(OleTransport, AFrameworkDragCarriesTheTreeInPlaceOfAnObject) {
  const auto form = ShowTestForm();
  TDragTree& source = AddTree(*form, kLeftHalf, "ab");
  TDragTree& target = AddTree(*form, kRightHalf, "xy");
  source.SetDragType(dtFramework);
  target.OnDragDrop = [&](TBaseTree*, TObject* from, IDataObject* data, const TFormatArray&, TShiftState, TPoint,
                          DWORD& effect, TDropMode mode) {
    EXPECT_TRUE(from == &source && data == nullptr && effect == DROPEFFECT_COPY && mode == dmOnNode);
    source.CopyTo(source.GetFocusedNode(), target.GetDropTargetNode(), amAddChildLast, false);
  };
  target.OnArrival = nullptr;

  MoveMouse(source.LabelOnScreen('b'));
  PressMouse();
  MoveMouse(target.LabelOnScreen('x'));
  MoveMouse(target.LabelOnScreen('y'));
  ASSERT_TRUE(PumpUntil([&] { return target.GetDropTargetNode() == target['y']; }));
  ReleaseMouse();

  EXPECT_TRUE(PumpUntil([&] { return !source.Dragging(); }));
  EXPECT_EQ(target.Outline(), "xy(b)");
  EXPECT_EQ(target.GetDropTargetNode(), nullptr);
  EXPECT_FALSE((source.GetTreeStates() + target.GetTreeStates()).HasAny({tsFrameworkDragging, tsFrameworkDragPending}));
}

TEST(OleTransport, TextsAndTheOwnersFormatsAreRenderedOnlyOnRequest) {
  SKIP_WITHOUT_MARSHALLING();
  const auto form = ShowTestForm();
  auto& tree = *AddControl<TStringTree>(*form, kLeftHalf);
  const FORMATETC ownFormat = ContentFormat(static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Tree test format")));
  int renderings = 0;
  tree.SetDefaultText(L"한글");
  tree.SetRootNodeCount(3);
  tree.GetClipboardFormats().Add(L"Unicode text");
  tree.OnGetUserClipboardFormats = [&](TBaseTree*, TFormatEtcArray& formats) { formats.push_back(ownFormat); };
  tree.OnRenderOLEData = [&](TBaseTree*, const FORMATETC& format, STGMEDIUM& medium, bool, HRESULT& result) {
    if (format.cfFormat == ownFormat.cfFormat) {
      ++renderings;
      medium = BlockMediumOf(TBytes{42});
      result = S_OK;
    }
  };
  tree.SetSelected(tree.GetLast(), true);

  tree.Perform(WM_COPY);
  tree.ClearSelection();
  EXPECT_EQ(renderings, 0);
  EXPECT_EQ(TClipboard::GetAsText(), L"한글\r\n");

  TComPtr<IDataObject> clipboard;
  ASSERT_EQ(::OleGetClipboard(clipboard.Put()), S_OK);
  FORMATETC request = ownFormat;
  TMedium medium;
  ASSERT_EQ(clipboard->GetData(&request, &medium), S_OK);
  EXPECT_EQ(TGlobalLock(medium.hGlobal).GetBytes().front(), 42);
}

TEST(OleTransport, NodesThatAreMovedToAnotherProcessLeaveTheirTree) {
  SKIP_WITHOUT_MARSHALLING();
  const auto form = ShowTestForm();
  if (TPeer::IsThisProcess()) {
    form->SetBoundsRect(kPeerBounds);
    TDragTree& target = AddTree(*form, kLeftHalf, "x");
    EXPECT_TRUE(PumpUntil([&] { return target.Outline() == "xa(b)d"; }));
    // The source is still talking to this process.
    EXPECT_TRUE(PumpUntil([&] { return !kPeerBounds.Contains(TScreen::GetCursorPos()); }));
    return;
  }
  TDragTree& source = AddTree(*form, kLeftHalf, "a(b)cd");
  source.Select("ad");
  source.SetDragOperations({doMove});
  const TPeer peer;
  if (!peer.HasStarted()) {
    GTEST_SKIP() << "No second process can be started";
  }
  ASSERT_TRUE(PumpUntil([&] { return peer.ShowsTreeAt(kPeerBounds.Center()); }));

  DragWithMouse(source, 'a', kPeerBounds.Center());
  MoveMouse({0, 0});

  EXPECT_TRUE(peer.Passes());
  EXPECT_EQ(source.Outline(), "c");
}

TEST(OleTransport, NodesTravelToAnotherProcessAndBackOverTheClipboard) {
  SKIP_WITHOUT_MARSHALLING();
  const auto form = ShowTestForm();
  if (TPeer::IsThisProcess()) {
    TDragTree& tree = AddTree(*form, kLeftHalf, "x");
    tree.SetFocusedNode(tree['x']);
    EXPECT_TRUE(tree.PasteFromClipboard());
    EXPECT_EQ(tree.Outline(), "x(a(b)d)");
    tree.Select("x");
    tree.CopyToClipBoard();
    tree.FlushClipboard();
    return;
  }
  TDragTree& tree = AddTree(*form, kLeftHalf, "a(b)cd");
  tree.Select("ad");
  tree.CutToClipBoard();
  const TPeer peer;
  if (!peer.HasStarted()) {
    GTEST_SKIP() << "No second process can be started";
  }
  ASSERT_TRUE(peer.Passes());

  // Another process pastes copies, so the cut nodes are still here. Its own copy has outlasted it.
  EXPECT_TRUE(tree.PasteFromClipboard());
  EXPECT_EQ(tree.Outline(), "a(b)cdx(a(b)d)");
  EXPECT_TRUE(IsConsistent(tree));
}

}  // namespace
}  // namespace tamsenvue

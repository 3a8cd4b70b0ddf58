#include "tests/tree/exchange/ExchangeTest.h"
#include "tree/exchange/DragManager.h"
#include "tree/exchange/DropTarget.h"
#include "tree/paint/DragImage.h"

namespace tamsenvue {
namespace {

constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;

// The second tree accepts every drag, and takes dropped nodes in at its end.
class TreeDrag : public TExchangeTest {
 protected:
  TreeDrag() {
    Other->OnDragOver = [](TBaseTree*, TObject*, TShiftState, TDragState, TPoint, TDropMode, DWORD&, bool& accept) {
      accept = true;
    };
    Other->OnDragDrop = [](TBaseTree* tree, TObject*, IDataObject* data, const TFormatArray&, TShiftState, TPoint,
                           DWORD& effect, TDropMode) { tree->ProcessDrop(data, nullptr, effect, amAddChildLast); };
  }

  TComPtr<IDropTarget> Target() { return TComPtr<ITreeDragManager>(&Other->GetDragManager()).As<IDropTarget>(); }

  POINTL At(int y) {
    const TPoint point = Other->ClientToScreen({150, y});
    return {point.x, point.y};
  }

  // The selected nodes, without any sign of the tree that they come from.
  TComPtr<IDataObject> ForeignSelection() {
    const TBytes block = BytesOf(*MakeCom<TTreeDataObject>(Tree, false), ContentFormat(TreeDataFormat()));
    return MakeCom<TForeignData>(Tree, TreeDataFormat(), block);
  }

  void Enter(IDataObject* data, int y) {
    DWORD effect = kCopyOrMove;
    ASSERT_EQ(Target()->DragEnter(data, MK_LBUTTON, At(y), &effect), S_OK);
  }

  void Over(int y) {
    DWORD effect = kCopyOrMove;
    ASSERT_EQ(Target()->DragOver(MK_LBUTTON, At(y), &effect), S_OK);
  }

  // Returns what the source is told.
  DWORD DropAsMove(const TComPtr<IDataObject>& data) {
    Enter(data.Get(), 50);
    DWORD effect = kCopyOrMove;
    Target()->Drop(data.Get(), MK_SHIFT, At(50), &effect);
    return effect;
  }
};

TEST(TreeDropEffect, FollowsTheKeysWhereThatIsAllowed) {
  const struct {
    bool SameTree;
    TShiftState Shift;
    DWORD Allowed;
    DWORD Effect;
  } cases[] = {{true, {}, 7, 2},      {false, {}, 7, 1},     {true, {ssCtrl}, 7, 1},          {false, {ssShift}, 7, 2},
               {true, {ssAlt}, 7, 4}, {true, {ssAlt}, 3, 2}, {true, {ssCtrl, ssShift}, 7, 4}, {false, {}, 6, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(TTreeDropTarget::SuggestEffect(c.SameTree, c.Shift, c.Allowed), c.Effect);
  }
}

TEST_F(TreeDrag, TheSourceKeepsItsNodesWhenAHandlerDeletesACopyOrTheTarget) {
  Select("cd");
  const auto drop = [this](TTreeNodeAttachMode mode) {
    DWORD effect = DROPEFFECT_MOVE;
    Other->ProcessDrop(ForeignSelection().Get(), (*Other)['x'], effect, mode);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
    return Other->Outline();
  };
  Other->OnNodeCopied = [](TBaseTree* tree, TTreeNode* node) { tree->DeleteNode(node); };
  EXPECT_EQ(drop(amInsertAfter), "x");
  Other->OnNodeCopied = [this](TBaseTree* tree, TTreeNode*) { tree->DeleteNode((*Other)['x']); };
  EXPECT_EQ(drop(amInsertBefore), "c");
}

TEST_F(TreeDrag, TracksTheRowAndShowsTheDropMark) {
  Other->GetColors().SetDropMarkColor(clRed);
  Enter(ForeignSelection().Get(), 60);
  EXPECT_TRUE(Other->IsDropTarget());
  EXPECT_EQ(Other->GetLastDropMode(), dmNowhere);
  Over(15);
  EXPECT_EQ(Other->GetLastDropMode(), dmBelow);
  Over(3);
  EXPECT_EQ(Other->GetLastDropMode(), dmAbove);
  EXPECT_EQ(Other->GetCanvas().GetPixel(100, 0), clRed);
  Other->GetOptions().Set(toShowDropmark, false);
  Over(3);
  EXPECT_EQ(Other->GetLastDropMode(), dmOnNode);
  EXPECT_EQ(Other->GetDropTargetNode(), (*Other)['x']);

  Other->Clear();
  EXPECT_EQ(Other->GetDropTargetNode(), nullptr);
  Target()->DragLeave();
  EXPECT_FALSE(Other->IsDropTarget());
}

TEST_F(TreeDrag, ExpandsANodeThatItRestsOnAndScrollsAtTheEdge) {
  Other->Build("x(yzefghij)");
  Other->FullCollapse();
  Other->SetAutoExpandDelay(1);
  Other->SetAutoScrollDelay(0);
  Other->GetOptions().Set(toAutoScroll);
  Enter(ForeignSelection().Get(), 5);
  EXPECT_TRUE(PumpUntil([this] { return Other->GetExpanded((*Other)['x']); }));
  Over(Other->GetClientHeight() - 2);
  EXPECT_EQ(Other->GetOffsetY(), -20);
  Target()->DragLeave();
}

TEST_F(TreeDrag, AForeignSourceIsToldOfAMoveOnlyWhenAllItsNodesArrived) {
  Select("cd");
  const TComPtr<IDataObject> data = ForeignSelection();
  EXPECT_EQ(DropAsMove(data), DROPEFFECT_MOVE);

  Other->OnNodeCopying = [this](TBaseTree*, TTreeNode* node, TTreeNode*, bool& ok) { ok = Other->Letter(node) != 'd'; };
  EXPECT_EQ(DropAsMove(data), DROPEFFECT_COPY);
  Other->GetOptions().Set(toReadOnly);
  EXPECT_EQ(DropAsMove(data), DROPEFFECT_NONE);
  const TExceptionLog log;
  Other->OnDragDrop = [](TBaseTree*, TObject*, IDataObject*, const TFormatArray&, TShiftState, TPoint, DWORD&,
                         TDropMode) { Fail(); };
  EXPECT_EQ(DropAsMove(data), DROPEFFECT_NONE);
  EXPECT_EQ(log.Messages, std::vector<WideString>{L"handler"});
  Other->OnDragDrop = nullptr;
  EXPECT_EQ(DropAsMove(data), DROPEFFECT_NONE);
  EXPECT_EQ(Other->Outline(), "xcdc");
}

TEST_F(TreeDrag, TheManagerOutlivesItsTree) {
  auto tree = MakeOwned<TLetterTree>(nullptr);
  const TComPtr<IDropTarget> target = TComPtr<ITreeDragManager>(&tree->GetDragManager()).As<IDropTarget>();
  tree.reset();
  DWORD effect = kCopyOrMove;
  EXPECT_EQ(target->DragOver(0, {}, &effect), E_UNEXPECTED);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
}

class TCountingHelper : public TInterfacedObject<IDropTargetHelper> {
 public:
  HRESULT STDMETHODCALLTYPE DragEnter(HWND, IDataObject*, POINT*, DWORD) override { return Note('e'); }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return Note('l'); }
  HRESULT STDMETHODCALLTYPE DragOver(POINT*, DWORD) override { return Note('o'); }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, POINT*, DWORD) override { return Note('d'); }
  HRESULT STDMETHODCALLTYPE Show(BOOL) override { return Note('s'); }

  std::string Calls;

 private:
  HRESULT Note(char call) {
    Calls += call;
    return S_OK;
  }
};

TEST_F(TreeDrag, TheShellIsKeptInformedWhileFullDraggingIsOn) {
  const auto helper = MakeCom<TCountingHelper>();
  bool fullDragging = false;
  const TScopedValue shell(ShellDrag(),
                           {[&] { return TComPtr<IDropTargetHelper>(helper); }, [&] { return fullDragging; }});
  const auto manager = MakeCom<TTreeDragManager>(*Other);
  const TComPtr<IDataObject> data = ForeignSelection();
  for (const bool on : {false, true}) {
    fullDragging = on;
    DWORD effect = kCopyOrMove;
    manager->DragEnter(data.Get(), MK_LBUTTON, At(5), &effect);
    manager->DragOver(MK_LBUTTON, At(6), &effect);
    manager->Drop(data.Get(), 0, At(6), &effect);
  }
  EXPECT_EQ(helper->Calls, "eod");
}

}  // namespace
}  // namespace tamsenvue

#include <atomic>
#include <thread>

#include "tests/tree/model/ModelTest.h"
#include "tree/model/PositionCache.h"

namespace tamsenvue {
namespace {

constexpr int kRows = 2 * TPositionCache::kRowsPerEntry + 1;

// Lets a test know that the worker is inside the tree, and keeps it there for a while.
class TSlowTree : public TLetterTree {
 public:
  using TLetterTree::TLetterTree;

  std::atomic<bool> Entered = false;
  std::atomic<bool> Inside = false;
  bool Raises = false;

 protected:
  bool DoValidateCache() override {
    Inside = true;
    const TScopeExit leave([this] { Inside = false; });
    Entered = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Raises) {
      Fail();
    }
    return TLetterTree::DoValidateCache();
  }
};

class TreePositionCache : public TModelTest {
 protected:
  TreePositionCache() { Show(); }

  bool CacheIsBuilt() {
    return PumpUntil([this] { return Tree.HasState(tsUseCache); });
  }

  TSlowTree* StartSlowTree(bool raises = false) {
    auto* tree = AddControl<TSlowTree>(*Form, {0, 0, 50, 50});
    tree->Raises = raises;
    tree->SetRootNodeCount(kRows);
    EXPECT_TRUE(PumpUntil([tree] { return tree->Entered.load(); }));
    return tree;
  }
};

TEST_F(TreePositionCache, TheLastRowEndsWhereTheTreeDoes) {
  for (const int rows : {kRows, kRows + 5}) {
    Tree.SetRootNodeCount(rows);
    ASSERT_TRUE(CacheIsBuilt());
    EXPECT_FALSE(Tree.GetTreeStates().HasAny({tsValidating, tsValidationNeeded, tsStopValidation}));
    int top = 0;
    EXPECT_EQ(Tree.GetNodeTop(Tree.GetLast()), (rows - 1) * 18);
    EXPECT_EQ(Tree.GetNodeAtPosition(rows * 18 - 1, top), Tree.GetLast());
    EXPECT_EQ(Tree.GetNodeAtPosition(rows * 18, top), nullptr);
  }
}

TEST_F(TreePositionCache, AChangeDropsItAndHasItRebuilt) {
  Tree.SetRootNodeCount(kRows);
  ASSERT_TRUE(CacheIsBuilt());
  Tree.InsertNode(nullptr, amInsertBefore);
  EXPECT_FALSE(Tree.HasState(tsUseCache));
  ASSERT_TRUE(CacheIsBuilt());
  EXPECT_EQ(Tree.GetNodeTop(Tree.GetLast()), kRows * 18);
}

TEST_F(TreePositionCache, AChangeWaitsForTheWorkerAndLeavesPostedMessagesQueued) {
  TSlowTree* tree = StartSlowTree();
  tree->BeginUpdate();
  ::PostMessageW(tree->GetHandle(), WM_USER, 0, 0);
  tree->DeleteNode(tree->GetLastNoInit());

  EXPECT_FALSE(tree->Inside);
  EXPECT_EQ(tree->GetTreeStates() * (TTreeStates{tsUseCache, tsValidating, tsValidationNeeded}),
            TTreeStates{tsValidationNeeded});
  MSG posted{};
  EXPECT_TRUE(::PeekMessageW(&posted, tree->GetHandle(), WM_USER, WM_USER, PM_REMOVE));
  tree->EndUpdate();
}

TEST_F(TreePositionCache, TreesCanBeFreedWhileValidatedOrQueued) {
  TSlowTree* running = StartSlowTree();
  auto* queued = AddControl<TLetterTree>(*Form, {0, 0, 50, 50});
  queued->SetRootNodeCount(kRows);
  Tree.SetRootNodeCount(kRows);
  queued->Free();
  const TLifeGuard memory(running);
  running->Free();
  EXPECT_FALSE(running->Inside);
  EXPECT_TRUE(CacheIsBuilt());
}

TEST_F(TreePositionCache, TheWorkerOutlivesAFailure) {
  TSlowTree* failing = StartSlowTree(true);
  Tree.SetRootNodeCount(kRows);
  EXPECT_TRUE(CacheIsBuilt());
  EXPECT_FALSE(failing->GetTreeStates().HasAny({tsValidating, tsUseCache}));
}

TEST_F(TreePositionCache, AHandlerMayChangeTheTreeWhenTheWorkerReports) {
  for (const TTreeState trigger : {tsValidating, tsUseCache}) {
    bool changed = false;
    Tree.OnStateChange = [&](TBaseTree*, TTreeStates enter, TTreeStates) {
      if (enter.Has(trigger) && !std::exchange(changed, true)) {
        Tree.DeleteNode(Tree.GetFirstNoInit());
      }
    };
    Tree.SetRootNodeCount(kRows);
    EXPECT_TRUE(PumpUntil([&] { return changed && Tree.HasState(tsUseCache); }));
    EXPECT_EQ(Tree.GetNodeTop(Tree.GetLast()), (kRows - 2) * 18);
    Tree.OnStateChange = nullptr;
  }
}

TEST_F(TreePositionCache, AForeignMessageCannotBringAnOldCacheBack) {
  Tree.SetRootNodeCount(kRows);
  ASSERT_TRUE(CacheIsBuilt());
  Tree.SetRootNodeCount(1);
  ::SendMessageW(Tree.GetHandle(), WM_CHANGESTATE, TChangeStates{csUseCache}.ToBits(), 0);
  EXPECT_FALSE(Tree.HasState(tsUseCache));
}

TEST_F(TreePositionCache, ItIsBuiltOnceThereIsAWindow) {
  Tree.SetParent(nullptr);
  Tree.SetRootNodeCount(kRows);
  Tree.SetParent(Form.get());
  EXPECT_TRUE(CacheIsBuilt());
}

TEST(TreeWorker, EndsWithTheLastTreeEvenWhileItIsSending) {
  const TOwned<TForm> form = ShowTestForm();
  auto* tree = AddControl<TLetterTree>(*form, {0, 0, 50, 50});
  const std::weak_ptr<TWorkerThread> worker = TWorkerThread::AddThreadReference();
  tree->SetRootNodeCount(kRows);
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_SENDMESSAGE);
  EXPECT_FALSE(worker.expired());
  tree->Free();
  EXPECT_TRUE(worker.expired());
}

}  // namespace
}  // namespace tamsenvue

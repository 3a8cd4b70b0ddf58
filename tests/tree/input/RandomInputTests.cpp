// Random input, while the rows change between the messages and from inside the handlers.
#include <random>

#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {
namespace {

class RandomInput : public TInputTest {
 protected:
  void Run(unsigned seed) {
    FRandom.seed(seed);
    AttachMeddlingHandlers();
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
      SCOPED_TRACE(step);
      if (Below(8) == 0) {
        ChangeRows();
      }
      const TScopedValue meddling(FMayMeddle, true);
      SendRandomInput();
      CheckModel();
    }
    Tree->Perform(WM_CANCELMODE);
    Application().ProcessMessages();
  }

 private:
  static constexpr int kSteps = 250;

  int Below(int limit) { return static_cast<int>(FRandom() % limit); }

  TTreeNode* RandomNode() {
    TTreeNode* node = Tree->GetFirstNoInit();
    for (int steps = Below(12); steps > 0 && node != nullptr; --steps) {
      node = Tree->GetNextNoInit(node);
    }
    return node;
  }

  void ChangeRows() {
    const int choice = Below(12);
    if (choice == 0) {
      Tree->Clear();
    } else if (choice < 3) {
      Tree->DeleteNode(Tree->GetFocusedNode());
    } else if (choice < 5) {
      Tree->DeleteNode(RandomNode());
    } else {
      for (int count = Below(6); count > 0; --count) {
        Tree->SetCheckType(Tree->AddChild(Below(2) == 0 ? RandomNode() : nullptr), ctTriStateCheckBox);
      }
    }
  }

  void AttachMeddlingHandlers() {
    const auto meddle = [this](auto&&...) {
      if (FMayMeddle && Below(10) == 0) {
        FMayMeddle = false;
        ChangeRows();
      }
    };
    Tree->OnChange = Tree->OnChecked = Tree->OnExpanded = Tree->OnCollapsed = meddle;
    Tree->OnExpanding = Tree->OnCollapsing = meddle;
    Tree->OnFocusChanging = meddle;
    Tree->OnFocusChanged = meddle;
    Tree->OnChecking = meddle;
    Tree->OnColumnClick = Tree->OnColumnDblClick = meddle;
    Tree->OnHotChange = meddle;
    Tree->OnEditing = meddle;
    Tree->OnEdited = meddle;
    Tree->OnGetPopupMenu = meddle;
    Tree->OnGetHelpContext = meddle;
    Tree->OnKeyAction = meddle;
    Tree->OnMouseDown = Tree->OnMouseUp = meddle;
    Tree->OnIncrementalSearch = [this, meddle](TBaseTree*, TTreeNode*, const WideString&, int& result) {
      result = Below(4);
      meddle();
    };
  }

  void SendRandomInput() {
    static constexpr WORD kKeys[] = {VK_UP,    VK_DOWN,     VK_LEFT, VK_RIGHT,  VK_HOME,   VK_END,
                                     VK_PRIOR, VK_NEXT,     VK_BACK, VK_TAB,    VK_F1,     VK_F2,
                                     VK_SPACE, VK_MULTIPLY, VK_APPS, VK_DIVIDE, VK_ESCAPE, 'A'};
    static constexpr UINT kMouse[] = {WM_LBUTTONDOWN,   WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONUP,
                                      WM_LBUTTONDBLCLK, WM_MOUSEMOVE,   WM_MOUSEMOVE, WM_RBUTTONDOWN,
                                      WM_RBUTTONUP,     WM_MBUTTONDOWN, WM_MBUTTONUP};
    TShiftState shift;
    shift.Set(ssShift, Below(3) == 0);
    shift.Set(ssCtrl, Below(4) == 0);
    shift.Set(ssAlt, Below(12) == 0);
    const int choice = Below(20);
    if (choice < 8) {
      SendKeyDown(kKeys[Below(std::size(kKeys))], shift);
      Tree->Perform(WM_CHAR, Below(3) == 0 ? VK_BACK : 'a');
    } else if (choice < 17) {
      const UINT msg = kMouse[Below(std::size(kMouse))];
      const int x = Below(130) - 5;
      SendMouse(msg, {x, Below(120) - 5}, shift + ssLeft);
    } else if (choice == 17) {
      Tree->Perform(WM_KEYUP, VK_SPACE);
    } else {
      Tree->Perform(WM_TIMER, 1 + Below(7));
    }
  }

  void CheckModel() {
    int selected = 0;
    int pressed = 0;
    for (TTreeNode* node = Tree->GetFirstNoInit(); node != nullptr; node = Tree->GetNextNoInit(node)) {
      selected += node->Has(vsSelected) ? 1 : 0;
      pressed += Ord(node->CheckState) % 2;
    }
    EXPECT_EQ(Tree->GetSelectedCount(), selected);
    EXPECT_LE(pressed, Tree->GetTreeStates().HasAny({tsKeyCheckPending, tsMouseCheckPending}) ? 1 : 0);
    for (const TTreeNode* node : {Tree->GetFocusedNode(), Tree->GetHotNode()}) {
      EXPECT_TRUE(node == nullptr || Tree->IsLiveNode(node));
    }
    EXPECT_EQ(Tree->IsEditing(), Tree->GetEditLink() != nullptr);
  }

  std::mt19937 FRandom;
  bool FMayMeddle = false;
};

TEST_F(RandomInput, AsAListOfRows) {
  AddColumns({60, 300});
  Enable(toMultiSelect, toFullRowSelect, toRightClickSelect);
  Run(1);
}

TEST_F(RandomInput, WithoutColumns) {
  Enable(toMultiSelect, toCheckSupport, toEditable);
  Tree->SetIncrementalSearch(isVisibleOnly);
  Run(2);
}

TEST_F(RandomInput, WithAllOptions) {
  AddColumns({70, 30, 300});
  TCustomTreeOptions& options = Tree->GetOptions();
  options.SetPaintOptions(TTreePaintOptions::All());
  options.SetAutoOptions(TTreeAutoOptions::All());
  options.SetSelectionOptions(TTreeSelectionOptions::All());
  options.SetMiscOptions(TTreeMiscOptions::All() - toReadOnly);
  Tree->SetIncrementalSearch(isAll);
  Run(3);
  // These two leave no way to a rubber band.
  options.Set(toDisableDrawSelection, false);
  options.Set(toFullRowDrag, false);
  Run(4);
}

}  // namespace
}  // namespace tamsenvue

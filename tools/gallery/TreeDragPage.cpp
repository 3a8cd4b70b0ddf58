#include "framework/forms/Application.h"
#include "framework/graphics/Guards.h"
#include "tools/gallery/Gallery.h"
#include "tree/StringTree.h"
#include "tree/paint/DragImage.h"

namespace tamsenvue {
namespace {

constexpr int kRows = 12;

// Holds still in the middle of a drag.
class TPosingTree : public TStringTree {
  DECLARE_CLASS(TPosingTree, TStringTree);

 public:
  using TStringTree::PrepareDragImage;
  using TStringTree::TStringTree;
};

TPosingTree& AddTree(TForm& form, int left, const WideString& name) {
  TPosingTree& tree = *Place<TPosingTree>(form, left, 20, 420, 560);
  tree.GetOptions().Set(toMultiSelect);
  tree.OnGetText = [name](TBaseTree*, TTreeNode* node, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = Format(L"%s %d", name, node->GetIndex() + 1);
  };
  tree.SetRootNodeCount(kRows);
  return tree;
}

// A drag image lies on the screen and in no window, so it would be missing from a saved page and gone with the next
// paint.
void KeepWhatIsOnScreen(TBaseTree& tree) {
  const auto picture = std::make_shared<TBitmap>(tree.GetClientWidth(), tree.GetClientHeight(), pf24bit);
  const TWindowDC screen;
  TCanvas screenCanvas(screen.get());
  picture->GetCanvas().CopyRect(picture->GetBounds(), screenCanvas, picture->GetBounds().Moved(tree.GetClientOrigin()));
  tree.OnAfterPaint = [picture](TBaseTree*, TCanvas& canvas) { canvas.Draw(0, 0, *picture); };
}

// Three rows of the left tree, as their image hangs over the right one, which shows where they would land.
void BuildDrag(TForm& form) {
  TPosingTree& source = AddTree(form, 20, L"Row of the source");
  TPosingTree& target = AddTree(form, 460, L"Target row");
  TTreeNode* second = source.GetNextSibling(source.GetFirst());
  for (TTreeNode* node : {source.GetFirst(), second, source.GetNextSibling(second)}) {
    source.SetSelected(node, true);
  }
  source.SetFocus();
  target.OnDragOver = [](TBaseTree*, TObject*, TShiftState, TDragState, TPoint, TDropMode, DWORD&, bool& accept) {
    accept = true;
  };
  Application().ProcessMessages();

  const TRect row = target.GetDisplayRect(target.GetPreviousSibling(target.GetLast()), NoColumn, true);
  const TPoint pointer = target.ClientToScreen({row.right + row.Width() / 2, row.top + 1});
  const auto dropTarget = TComPtr<ITreeDragManager>(&target.GetDragManager()).As<IDropTarget>();
  DWORD effect = DROPEFFECT_COPY;
  dropTarget->DragOver(MK_LBUTTON, {pointer.x, pointer.y}, &effect);
  Application().ProcessMessages();

  // Without a data object the tree draws the image itself.
  source.PrepareDragImage(source.GetDisplayRect(second, NoColumn, true).Center(), nullptr);
  source.GetDragImage().DragTo(pointer, false);
  source.GetDragImage().ShowDragImage();
  KeepWhatIsOnScreen(target);
  source.GetDragImage().EndDrag();
  target.Repaint();
}

}  // namespace

void AddTreeDragPages(TGalleryPages& pages) {
  pages.push_back({"tree-drag", BuildDrag});
}

}  // namespace tamsenvue

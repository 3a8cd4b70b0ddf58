#include "tree/frame/TreeViewMessages.h"

#include <cstring>

#include "framework/core/Text.h"
#include "tree/BaseTree.h"

namespace tamsenvue {
namespace {

// Not in the headers of newer systems.
constexpr UINT kFocusedItemState = 0x0001;
constexpr UINT kReportedStates = kFocusedItemState | TVIS_SELECTED | TVIS_CUT | TVIS_DROPHILITED | TVIS_EXPANDED |
                                 TVIS_OVERLAYMASK | TVIS_STATEIMAGEMASK;

// Asks the system, and touches nothing.
bool IsWritable(const void* address, std::size_t size) {
  constexpr DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  auto position = reinterpret_cast<std::uintptr_t>(address);
  const std::uintptr_t end = position + size;
  if (end < position) {
    return false;
  }
  while (position < end) {
    MEMORY_BASIC_INFORMATION region{};
    if (::VirtualQuery(reinterpret_cast<const void*>(position), &region, sizeof region) == 0 ||
        region.State != MEM_COMMIT || (region.Protect & kWritable) == 0 || (region.Protect & PAGE_GUARD) != 0) {
      return false;
    }
    position = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  }
  return true;
}

}  // namespace

bool TTreeViewMessages::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case TVM_GETITEMA:
      message.Result = TVMGetItem(message.LParamAs<void>()) ? TRUE : FALSE;
      return true;
    case TVM_GETITEMRECT:
      message.Result = TVMGetItemRect(message.LParamAs<void>(), message.WParam != 0) ? TRUE : FALSE;
      return true;
    case TVM_GETNEXTITEM:
      message.Result = ToLParam(TVMGetNextItem(message.WParam, NodeOf(message.LParamAs<void>())));
      return true;
    default:
      return false;
  }
}

// The record is copied in and out, since its address need not be aligned.
bool TTreeViewMessages::TVMGetItem(void* address) {
  TVITEMA item{};
  if (!IsWritable(address, sizeof item)) {
    return false;
  }
  std::memcpy(&item, address, sizeof item);
  TTreeNode* node = NodeOf(item.hItem);
  const bool wantsText = (item.mask & TVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0;
  const auto textSize = static_cast<std::size_t>(item.cchTextMax);
  if ((item.mask & TVIF_HANDLE) == 0 || node == nullptr || (wantsText && !IsWritable(item.pszText, textSize))) {
    return false;
  }

  if ((item.mask & TVIF_CHILDREN) != 0) {
    item.cChildren = static_cast<int>(node->ChildCount);
  }
  if ((item.mask & TVIF_IMAGE) != 0) {
    item.iImage = ImageOf(node, ikNormal);
  }
  if ((item.mask & TVIF_SELECTEDIMAGE) != 0) {
    item.iSelectedImage = ImageOf(node, ikSelected);
  }
  if ((item.mask & TVIF_STATE) != 0) {
    item.stateMask = kReportedStates;
    item.state = ItemState(node);
  }
  if (wantsText) {
    CopyText(node, item.pszText, textSize);
  }
  std::memcpy(address, &item, sizeof item);
  return true;
}

// The rectangle comes with the item's handle at its start.
bool TTreeViewMessages::TVMGetItemRect(void* address, bool textOnly) {
  if (!IsWritable(address, sizeof(RECT))) {
    return false;
  }
  void* handle = nullptr;
  std::memcpy(&handle, address, sizeof handle);
  TTreeNode* node = NodeOf(handle);
  if (node == nullptr || !FTree.GetVisible(node)) {
    return false;
  }
  const RECT bounds = FTree.GetDisplayRect(node, NoColumn, textOnly);
  std::memcpy(address, &bounds, sizeof bounds);
  return true;
}

TTreeNode* TTreeViewMessages::TVMGetNextItem(WPARAM code, TTreeNode* node) {
  switch (code) {
    case TVGN_ROOT:
      return FTree.GetFirst();
    case TVGN_FIRSTVISIBLE:
      return FTree.GetFirstVisible();
    case TVGN_LASTVISIBLE:
      return FTree.GetLastVisible();
    case TVGN_DROPHILITE:
      return FTree.GetDropTargetNode();
    case TVGN_CARET:
      return FTree.GetFocusedNode();
    default:
      return node != nullptr ? Relative(code, node) : nullptr;
  }
}

TTreeNode* TTreeViewMessages::Relative(WPARAM code, TTreeNode* node) {
  switch (code) {
    case TVGN_NEXT:
      return FTree.GetNextSibling(node);
    case TVGN_PREVIOUS:
      return FTree.GetPreviousSibling(node);
    case TVGN_PARENT:
      return FTree.GetNodeParent(node);
    case TVGN_CHILD:
      return FTree.GetFirstChild(node);
    case TVGN_NEXTVISIBLE:
      return FTree.GetNextVisible(node);
    case TVGN_PREVIOUSVISIBLE:
      return FTree.GetPreviousVisible(node);
    default:
      return nullptr;
  }
}

TTreeNode* TTreeViewMessages::NodeOf(void* handle) const {
  return FTree.IsLiveNode(handle) ? static_cast<TTreeNode*>(handle) : nullptr;
}

int TTreeViewMessages::ImageOf(TTreeNode* node, TTreeImageKind kind) {
  bool ghosted = false;
  int index = -1;
  FPaintHooks.DoGetImageIndex(node, kind, NoColumn, ghosted, index);
  return index;
}

UINT TTreeViewMessages::ItemState(TTreeNode* node) {
  UINT state = 0;
  state |= node == FTree.GetFocusedNode() ? kFocusedItemState : 0;
  state |= node->Has(vsSelected) ? TVIS_SELECTED : 0;
  state |= node->Has(vsCutOrCopy) ? TVIS_CUT : 0;
  state |= node == FTree.GetDropTargetNode() ? TVIS_DROPHILITED : 0;
  state |= node->Has(vsExpanded) ? TVIS_EXPANDED : 0;
  state |= INDEXTOSTATEIMAGEMASK(static_cast<UINT>(ImageOf(node, ikState) + 1));
  state |= INDEXTOOVERLAYMASK(static_cast<UINT>(ImageOf(node, ikOverlay) + 1));
  return state;
}

void TTreeViewMessages::CopyText(TTreeNode* node, char* buffer, std::size_t size) {
  TFont font;
  TRect bounds;
  WideString wide;
  FTree.GetTextInfo(node, NoColumn, font, bounds, wide);
  const AnsiString text = ToAnsi(wide);
  const std::size_t length = text.size() < size ? text.size() : CharStart(text, size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace tamsenvue

#include "tree/input/StringEditLink.h"

#include <algorithm>

#include "framework/graphics/Guards.h"
#include "tree/Platform.h"
#include "tree/StringTree.h"
#include "tree/paint/NodeGeometry.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

constexpr int kMinEditWidth = 30;
// What the box's frame takes from the text's margin.
constexpr int kClassicFrame = 2;
constexpr int kThemedFrame = 3;

}  // namespace

// --- The box ---------------------------------------------------------------------------------------------------------

TTreeEdit::TTreeEdit(TStringEditLink* link) : TCustomEdit(nullptr), FLink(link) {
  SetShowHint(false);
  SetParentShowHint(false);
}

void TTreeEdit::Release() {
  if (!HandleAllocated() || !::PostMessageW(GetWindowHandle(), CM_RELEASE, 0, 0)) {
    Free();
  }
}

bool TTreeEdit::IsLinkActive() const {
  return FLink != nullptr && FLink->FTree != nullptr && !FLink->FStopping;
}

void TTreeEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Only a multi-line box has a formatting rectangle that can be set.
  params.Style |= ES_MULTILINE;
  if (!IsLinkActive()) {
    return;
  }
  if (FLink->FMultiline) {
    params.Style = (params.Style & ~(WS_HSCROLL | ES_AUTOHSCROLL)) | WS_VSCROLL | ES_AUTOVSCROLL;
  }
  params.Style &= ~WS_BORDER;
  params.ExStyle &= ~WS_EX_CLIENTEDGE;
  AddFieldBorder(params, bsSingle, FLink->FTree->HasState(tsUseThemes));
}

void TTreeEdit::Dispatch(TMessage& message) {
  const bool isControlCharacter = message.Msg == WM_CHAR && (message.WParam == VK_TAB || message.WParam == VK_ESCAPE);
  if (isControlCharacter || (IsLinkActive() && DispatchForLink(message))) {
    return;
  }
  inherited::Dispatch(message);
  if (message.Msg == WM_GETDLGCODE) {
    message.Result |= DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
  }
}

bool TTreeEdit::DispatchForLink(TMessage& message) {
  // Ending the edit makes the tree let go of the link.
  const TComPtr<ITreeEditLink> keepAlive(FLink);
  TCustomStringTree& tree = *FLink->FTree;
  const TLifeGuard treeGuard(&tree);
  const bool autoAccept = tree.GetOptions().Has(toAutoAcceptEditChange);
  switch (message.Msg) {
    case WM_KEYDOWN:
      return WMKeyDown(message);
    case CN_COMMAND:
      if (HIWORD(message.WParam) == EN_UPDATE) {
        TextUpdated();
      }
      return false;
    case CM_AUTOADJUST:
      AutoAdjustSize();
      return true;
    case CM_EXIT:
      autoAccept ? tree.EndEditNode() : tree.CancelEditNode();
      return false;
    case WM_DESTROY:
      if (autoAccept) {
        FLink->StoreText();
      }
      return false;
    default:
      return false;
  }
}

bool TTreeEdit::WMKeyDown(TMessage& message) {
  TBaseTree& tree = *FLink->FTree;
  const bool multiline = FLink->FMultiline;
  if (message.WParam == VK_RETURN && (!multiline || KeyDataToShiftState(message.LParam).Has(ssCtrl))) {
    FLink->InvalidateNode();
    tree.EndEditNode();
  } else if (message.WParam == VK_ESCAPE) {
    tree.CancelEditNode();
  } else {
    if (!multiline && (message.WParam == VK_UP || message.WParam == VK_DOWN)) {
      message.WParam = message.WParam == VK_UP ? VK_LEFT : VK_RIGHT;
    }
    return false;
  }
  tree.SetFocus();
  return true;
}

void TTreeEdit::TextUpdated() {
  if (FLink->FMultiline || FLink->FTree->HasOption(toGridExtensions)) {
    return;
  }
  if (Platform().IsWinNT) {
    AutoAdjustSize();
  } else {
    // Other systems cannot resize a box that is in the middle of an update.
    ::PostMessageW(GetWindowHandle(), CM_AUTOADJUST, 0, 0);
  }
}

void TTreeEdit::AutoAdjustSize() {
  if (!IsLinkActive() || FLink->FMultiline) {
    return;
  }
  const TWindowDC screen;
  const TSelectGuard font(screen.get(), GetFont().GetHandle());
  const int width = MeasureTextWidth(screen.get(), GetText()) + 2 * FLink->FTree->GetTextMargin();
  if (width < GetWidth()) {
    FLink->InvalidateNode();
  }
  Perform(WM_SETREDRAW, FALSE);
  const TScopeExit redraw([this] {
    Perform(WM_SETREDRAW, TRUE);
    ::RedrawWindow(GetWindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  });
  const TAlignment anchor = FLink->FAlignment == taRightJustify ? taRightJustify : taLeftJustify;
  FLink->SetBounds(AlignWithin(GetBoundsRect(), width, anchor));
}

// --- The link --------------------------------------------------------------------------------------------------------

TStringEditLink::TStringEditLink() {
  SetEdit(Create<TTreeEdit>(this));
  FEdit->Hide();
  FEdit->SetBorderStyle(bsSingle);
  FEdit->SetAutoSize(false);
}

TStringEditLink::~TStringEditLink() {
  FEdit->FLink = nullptr;
  if (!FEdit->IsFreed()) {
    GuardCallback(FEdit, [this] {
      FEdit->Hide();
      FEdit->Release();
    });
  }
}

void TStringEditLink::SetEdit(TTreeEdit* value) {
  Assert(value != nullptr, "The edit box must not be nil.");
  if (value == FEdit) {
    return;
  }
  if (FEdit != nullptr) {
    FEdit->FLink = nullptr;
    FEdit->Free();
  }
  FEdit = value;
  FEditGuard.emplace(value);
}

bool TStringEditLink::PrepareEdit(TBaseTree* tree, TTreeNode* node, TColumnIndex column) {
  auto* stringTree = dynamic_cast<TCustomStringTree*>(tree);
  if (stringTree == nullptr) {
    return false;
  }
  FTree = stringTree;
  FNode = node;
  FColumn = column;
  FMultiline = node->Has(vsMultiline);
  const TCellDirection direction = GetCellDirection(*FTree, column);
  FAlignment = direction.Alignment;

  WideString text;
  FTree->GetTextInfo(node, column, FEdit->GetFont(), FTextBounds, text);
  FEdit->GetFont().SetColor(clWindowText);
  FEdit->SetBiDiMode(direction.BidiMode);
  FEdit->SetParent(FTree);
  FEdit->RecreateWnd();
  FEdit->HandleNeeded();
  FEdit->SetText(text);
  return true;
}

bool TStringEditLink::BeginEdit() {
  if (FStopping) {
    return false;
  }
  FEdit->Show();
  FEdit->SelectAll();
  FEdit->SetFocus();
  return true;
}

bool TStringEditLink::EndEdit() {
  if (std::exchange(FStopping, true)) {
    return false;
  }
  // After an error the edit goes on, and can be ended or cancelled again.
  TScopeExit resume([this] { FStopping = false; });
  StoreText();
  resume.Dismiss();
  FEdit->Hide();
  return true;
}

bool TStringEditLink::CancelEdit() {
  if (std::exchange(FStopping, true)) {
    return false;
  }
  FEdit->Hide();
  if (FTree != nullptr) {
    FTree->CancelEditNode();
  }
  return true;
}

void TStringEditLink::StoreText() {
  if (FTree != nullptr && FEdit->GetModified() && FTree->IsLiveNode(FNode)) {
    FTree->SetText(FNode, FColumn, FEdit->GetText());
    FEdit->SetModified(false);
  }
}

void TStringEditLink::InvalidateNode() {
  if (FTree->IsLiveNode(FNode)) {
    FTree->InvalidateNode(FNode);
  }
}

TRect TStringEditLink::GetBounds() {
  return FEdit->GetBoundsRect();
}

void TStringEditLink::ProcessMessage(TMessage& message) {
  FEdit->Perform(message);
}

void TStringEditLink::SetBounds(TRect bounds) {
  if (FStopping || FTree == nullptr) {
    return;
  }
  bounds.left = std::max<LONG>(bounds.left, 0);
  if (bounds.Width() < kMinEditWidth) {
    bounds = AlignWithin(bounds, kMinEditWidth, FAlignment == taRightJustify ? taRightJustify : taLeftJustify);
  }
  bounds.right = std::min<LONG>(bounds.right, FTree->GetClientWidth());
  FEdit->SetBoundsRect(bounds);

  // The text is to stay where the tree showed it.
  const int frame = FTree->HasState(tsUseThemes) ? kThemedFrame : kClassicFrame;
  TRect format = FEdit->GetClientRect().Inflated(frame - FTree->GetTextMargin(), frame);
  if (!FMultiline) {
    format.Offset(0, FTextBounds.top - FEdit->GetTop());
  }
  FEdit->Perform(EM_SETRECTNP, 0, ToLParam(&format));
}

}  // namespace tamsenvue

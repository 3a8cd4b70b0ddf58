#include "tree/NodeTransfer.h"

#include "framework/streaming/Stream.h"
#include "tree/BaseTree.h"
#include "tree/model/ChangeNotifier.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"
#include "tree/model/StreamFormat.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {

TNodeTransfer::TNodeTransfer(const TTransferSide& from, const TTransferSide& to, TTreeNode* source, TTreeNode* target,
                             TTreeNodeAttachMode mode, bool childrenOnly)
    : FSourceTree(from.Tree),
      FSourceHooks(from.Hooks),
      FSourceStore(from.Store),
      FSource(source),
      FTargetTree(to.Tree),
      FTargetHooks(to.Hooks),
      FTargetStore(to.Store),
      FTargetNotifier(to.Notifier),
      FTarget(target != nullptr ? target : from.Tree.GetRootNode()),
      FMode(target == nullptr && mode != amNoWhere ? amAddChildFirst : EffectiveAttachMode(FTarget, mode)),
      FChildrenOnly(childrenOnly) {
  Assert(source == nullptr || TreeFromNode(source) == &FSourceTree, "The source tree must contain the source node.");
}

void TNodeTransfer::Move() {
  const bool childrenGoBeside = FChildrenOnly && (FMode == amInsertBefore || FMode == amInsertAfter);
  if (!HasWork() || (FSource == FTarget && !childrenGoBeside) || FSourceTree.HasOption(toReadOnly)) {
    return;
  }
  const TNodeWatch source(FSourceStore, FSource);
  const TNodeWatch target(FTargetStore, FTarget);
  if (FTarget->Has(vsInitialized)) {
    FTargetTree.EnsureChildren(FTarget);
  } else {
    FTargetHooks.InitNode(FTarget);
  }

  if (!source.IsGone() && !target.IsGone() && FSourceHooks.DoNodeMoving(FSource, NullForRoot(FTarget)) &&
      !source.IsGone() && !target.IsGone()) {
    if (&FTargetTree == &FSourceTree) {
      Relink(source, target);
    } else {
      MoveToOtherTree(source, target);
    }
    FSourceHooks.RefreshRows();
  }
  FSourceHooks.StructureChange(FChildrenOnly ? nullptr : source.Get(), crNodeMoved);
}

TTreeNode* TNodeTransfer::Copy() {
  if (!HasWork() || FTargetTree.HasOption(toReadOnly)) {
    return nullptr;
  }
  TNodeWatch copy(FTargetStore, nullptr);
  const TNodeWatch source(FSourceStore, FSource);
  const TNodeWatch target(FTargetStore, FTarget);
  Rebuild(target, [&](TTreeNode* node) {
    copy.Set(node);
    const bool allowed = FSourceHooks.DoNodeCopying(node, FTarget);
    if (copy.IsGone()) {
      return;
    }
    if (allowed) {
      FSourceHooks.DoNodeCopied(node);
    } else {
      FTargetTree.DeleteNode(node);
    }
  });

  // A tree is not told when another one frees a node, so it must not keep that for a later event.
  const bool mayDangle = &FTargetTree != &FSourceTree && FTargetNotifier.IsDeferring();
  FTargetHooks.StructureChange(FChildrenOnly || mayDangle ? nullptr : source.Get(), crNodeCopied);
  return FChildrenOnly ? target.Get() : copy.Get();
}

bool TNodeTransfer::HasWork() const {
  return FMode != amNoWhere && FSource != nullptr && !FSource->IsRoot();
}

void TNodeTransfer::Relink(const TNodeWatch& source, const TNodeWatch& target) {
  if (IsDescendant(FTarget, FSource)) {
    RaiseTreeError(TTreeErrorCode::WrongMoveTarget);
  }
  if (!FChildrenOnly) {
    RelinkNode(FSource);
    return;
  }
  for (std::uint32_t left = FSource->ChildCount; left > 0 && !source.IsGone() && !target.IsGone(); --left) {
    if (FSource->ChildCount == 0) {
      break;
    }
    RelinkNode(FMode == amAddChildFirst ? FSource->LastChild : FSource->FirstChild);
  }
}

void TNodeTransfer::RelinkNode(TTreeNode* node) {
  FSourceHooks.InternalDisconnectNode(node, true, false);
  FSourceHooks.InternalConnectNode(node, FTarget, FSourceTree, FMode);
  FSourceHooks.DoNodeMoved(node);
}

void TNodeTransfer::MoveToOtherTree(const TNodeWatch& source, const TNodeWatch& target) {
  const bool complete = Rebuild(target, [this](TTreeNode* node) { FSourceHooks.DoNodeMoved(node); });
  if (!complete || source.IsGone()) {
    return;
  }
  const auto update = UpdateScope(FSourceTree);
  if (FChildrenOnly) {
    FSourceTree.DeleteChildren(FSource);
  } else {
    FSourceTree.DeleteNode(FSource, false);
  }
}

bool TNodeTransfer::Rebuild(const TNodeWatch& target, const std::function<void(TTreeNode*)>& arrived) {
  TMemoryStream stream;
  if (FChildrenOnly) {
    for (TTreeNode* child = FSource->FirstChild; child != nullptr; child = child->NextSibling) {
      FSourceHooks.WriteNode(stream, child);
    }
  } else {
    FSourceHooks.WriteNode(stream, FSource);
  }

  const auto update = UpdateScope(FTargetTree);
  stream.SetPosition(0);
  while (stream.GetRemaining() > 0) {
    if (target.IsGone()) {
      return false;
    }
    TTreeNode* node = FTargetHooks.MakeNewNode();
    FSourceHooks.InternalConnectNode(node, FTarget, FTargetTree, FMode);
    FTargetHooks.InternalAddFromStream(stream, kTreeStreamVersion, node);
    arrived(node);
  }
  return true;
}

}  // namespace tamsenvue

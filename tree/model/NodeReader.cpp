#include "tree/model/NodeReader.h"

#include <limits>

#include "framework/core/Numbers.h"
#include "framework/streaming/Stream.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {
namespace {

// These belong to work that was under way in the writing tree.
constexpr TTreeNodeStates kUnreadStates = kUnsavedStates + vsClearing + vsToggling;
// These are set through the node store and the selection.
constexpr TTreeNodeStates kManagedStates{vsExpanded, vsVisible, vsSelected};
// These belong to the reading tree, whatever the stream holds.
constexpr TTreeNodeStates kKeptStates = kManagedStates + vsInitialUserData;

void RequireSound(bool condition) {
  if (!condition) {
    RaiseTreeError(TTreeErrorCode::DataAfterNodeEnd);
  }
}

// Empty unless the whole value lies before `end`.
template <class Value>
std::optional<Value> TryRead(TStream& stream, std::int64_t end) {
  Value value;
  const bool fits = end - stream.GetPosition() >= std::int64_t{sizeof value};
  return fits && stream.Read(&value, sizeof value) == sizeof value ? std::optional(value) : std::nullopt;
}

template <class Value>
Value ReadWithin(TStream& stream, std::int64_t end) {
  const std::optional<Value> value = TryRead<Value>(stream, end);
  RequireSound(value.has_value());
  return *value;
}

// For a chunk whose header was just read, and that must not reach beyond `limit`.
std::int64_t EndOfChunk(TStream& stream, TChunkHeader header, std::int64_t limit) {
  const std::int64_t end = stream.GetPosition() + header.ChunkSize;
  RequireSound(header.ChunkSize >= 0 && end <= limit);
  return end;
}

int VersionOf(const TTreeStreamMagic& magic) {
  for (const std::size_t index : {0, 1, 2, 5}) {
    if (magic[index] != kTreeStreamMagic[index]) {
      RaiseTreeError(TTreeErrorCode::WrongStreamFormat);
    }
  }
  if (magic[kMagicVersionIndex] > kTreeStreamVersion) {
    RaiseTreeError(TTreeErrorCode::WrongStreamVersion);
  }
  return magic[kMagicVersionIndex];
}

TBaseChunkBody ReadBody(TStream& stream, int version, std::int64_t end) {
  if (version >= kTreeStreamVersion) {
    return ReadWithin<TBaseChunkBody>(stream, end);
  }
  const auto old = ReadWithin<TBaseChunkBodyVersion1>(stream, end);
  // The bit that is now vsVisible then meant "selected".
  TTreeNodeStates states = TTreeNodeStates::FromBits(old.States);
  states.Set(vsSelected, states.Has(vsVisible));
  states.Include(vsVisible);
  return {old.ChildCount, old.NodeHeight, states.ToBits(), old.Align, old.CheckState, old.CheckType};
}

}  // namespace

void TNodeReader::Load(TStream& stream) {
  if (FHost.HasOption(toReadOnly)) {
    return;
  }
  FHost.Clear();
  TTreeStreamMagic magic{};
  if (stream.Read(&magic, sizeof magic) != sizeof magic) {
    RaiseTreeError(TTreeErrorCode::StreamTooSmall);
  }
  ReadNodes(stream, magic, FHost.GetRootNode());
}

void TNodeReader::Add(TStream& stream, TTreeNode* target) {
  if (!FHost.HasOption(toReadOnly)) {
    ReadNodes(stream, stream.ReadValue<TTreeStreamMagic>(), target);
  }
}

void TNodeReader::ReadNodes(TStream& stream, const TTreeStreamMagic& magic, TTreeNode* target) {
  const int version = VersionOf(magic);
  const bool counted = version >= kTreeStreamVersion;
  const auto update = UpdateScope(FHost);
  std::uint32_t left = counted ? stream.ReadValue<std::uint32_t>() : std::numeric_limits<std::int32_t>::max();
  for (; left > 0 && stream.GetRemaining() > 0; --left) {
    TTreeNode* node = FHost.MakeNewNode();
    FHost.InternalConnectNode(node, target, amAddChildLast);
    FHost.InternalAddFromStream(stream, version, node);
  }
  if (counted && left > 0) {
    RaiseTreeError(TTreeErrorCode::StreamTooSmall);
  }
  FHost.DoNodeCopied(NullForRoot(target));
}

void TNodeReader::AddNode(TStream& stream, int version, TTreeNode* node) {
  Assert(!node->IsRoot(), "The root node cannot be loaded from stream.");
  // A handler may read another stream in the middle of this one.
  const TScopedValue outermost(FEnclosingEnd, std::nullopt);
  const TScopeExit select([this] { SelectStoredNodes(); });
  FHost.ReadNode(stream, version, node);
}

void TNodeReader::ReadNode(TStream& stream, int version, TTreeNode* node) {
  FHost.DoLoadingNode(node);
  const std::int64_t end = EnterNodeChunk(stream);
  bool hadBaseChunk = false;
  while (stream.GetPosition() < end) {
    auto header = ReadWithin<TChunkHeader>(stream, end);
    if (header.ChunkType == kUserChunk || header.ChunkType == kCaptionChunk) {
      // For these two a negative size has always meant "empty".
      header.ChunkSize = std::max(header.ChunkSize, 0);
    }
    const std::int64_t chunkEnd = EndOfChunk(stream, header, end);
    if (header.ChunkType == kBaseChunk) {
      RequireSound(!std::exchange(hadBaseChunk, true));
    }
    FHost.ReadChunk(stream, version, node, header.ChunkType, header.ChunkSize);
    RequireSound(stream.GetPosition() == chunkEnd);
  }
}

void TNodeReader::SkipNode(TStream& stream) {
  stream.SetPosition(EnterNodeChunk(stream));
}

bool TNodeReader::ReadChunk(TStream& stream, int version, TTreeNode* node, TChunkHeader header) {
  const std::int64_t end = stream.GetPosition() + header.ChunkSize;
  switch (header.ChunkType) {
    case kBaseChunk:
      ReadBaseChunk(stream, version, node, end);
      return true;
    case kUserChunk:
      return header.ChunkSize <= 0 || ReadUserChunk(stream, node, end);
    default:
      stream.SetPosition(end);
      return false;
  }
}

void TNodeReader::ForgetNode(const TTreeNode* node) noexcept {
  std::erase(FStoredSelection, node);
}

std::int64_t TNodeReader::EnterNodeChunk(TStream& stream) const {
  const std::int64_t limit = FEnclosingEnd ? *FEnclosingEnd : stream.GetSize();
  const std::optional<TChunkHeader> header = TryRead<TChunkHeader>(stream, limit);
  if (!header || header->ChunkType != kNodeChunk) {
    RaiseTreeError(TTreeErrorCode::MissingAnchorChunk);
  }
  return EndOfChunk(stream, *header, limit);
}

void TNodeReader::ReadBaseChunk(TStream& stream, int version, TTreeNode* node, std::int64_t end) {
  const TBaseChunkBody body = ReadBody(stream, version, end);
  ApplyBody(node, body);

  const std::int64_t childBytes = end - stream.GetPosition();
  // Some writers give the count of an uninitialised node's children, but leave the children out.
  const int count = childBytes == 0 && !node->Has(vsInitialized) ? 0 : body.ChildCount;
  RequireSound(body.ChildCount >= 0 && count <= childBytes / std::int64_t{sizeof(TChunkHeader)});
  if (count == 0) {
    return;
  }
  RequireSound(LevelOf(node) < kMaxStreamLevel);
  const TScopedValue enclosing(FEnclosingEnd, end);
  for (int index = 0; index < count; ++index) {
    FStore.AppendBlank(node, 1);
    FHost.ReadNode(stream, version, node->LastChild);
  }
}

void TNodeReader::ApplyBody(TTreeNode* node, const TBaseChunkBody& body) {
  const TTreeNodeStates states = TTreeNodeStates::FromBits(body.States) - kUnreadStates;
  FStore.SetHeight(node, CheckedCast<std::uint16_t>(body.NodeHeight));
  FStore.SetExpanded(node, states.Has(vsExpanded));
  if (!states.Has(vsVisible)) {
    FStore.SetVisible(node, false);
    FHost.DetermineHiddenChildrenFlag(node->Parent);
  }
  if (states.Has(vsSelected) && FHost.HasOption(toMultiSelect)) {
    FStoredSelection.push_back(node);
  }
  node->States = (states - kManagedStates) + node->States * kKeptStates;
  FStore.SetMultiline(node, states.Has(vsMultiline));
  node->Align = body.Align;
  node->CheckState = EnumFromOrdinal<TCheckState>(body.CheckState).value_or(csUncheckedNormal);
  node->CheckType = EnumFromOrdinal<TCheckType>(body.CheckType).value_or(ctNone);
}

// However much the owner reads, the next chunk is read from its right place.
bool TNodeReader::ReadUserChunk(TStream& stream, TTreeNode* node, std::int64_t end) {
  const std::int64_t start = stream.GetPosition();
  FHost.DoLoadUserData(node, stream);
  const bool used = stream.GetPosition() != start;
  stream.SetPosition(end);
  return used;
}

void TNodeReader::SelectStoredNodes() {
  const std::vector<TTreeNode*> nodes = std::exchange(FStoredSelection, {});
  if (!nodes.empty()) {
    FHost.AddToSelection(nodes, true);
  }
}

}  // namespace tamsenvue

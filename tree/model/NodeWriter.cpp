#include "tree/model/NodeWriter.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/streaming/Stream.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/StreamFormat.h"

namespace tamsenvue {
namespace {

constexpr std::int64_t kHeaderSize = sizeof(TChunkHeader);

}  // namespace

void TNodeWriter::Save(TTreeNode* node) {
  FStream.WriteValue(kTreeStreamMagic);
  FStream.WriteValue<std::uint32_t>(node->IsRoot() ? node->ChildCount : 1);
  if (node->IsRoot()) {
    WriteChildren(node);
  } else {
    FHost.WriteNode(FStream, node);
  }
}

void TNodeWriter::WriteNode(TTreeNode* node) {
  if (FHost.HasOption(toInitOnSave)) {
    FHost.EnsureInitialized(node);
    FHost.EnsureChildren(node);
  }
  const std::int64_t start = BeginChunk(kNodeChunk);
  FHost.WriteChunks(FStream, node);
  EndChunk(start);
}

void TNodeWriter::WriteChunks(TTreeNode* node) {
  const bool withChildren = node->Has(vsInitialized);
  const std::int64_t start = BeginChunk(kBaseChunk);
  FStream.WriteValue(TBaseChunkBody{
      .ChildCount = withChildren ? CheckedCast<std::int32_t>(node->ChildCount) : 0,
      .NodeHeight = node->NodeHeight,
      .States = (node->States - kUnsavedStates).ToBits(),
      .Align = node->Align,
      .CheckState = static_cast<std::uint8_t>(node->CheckState),
      .CheckType = static_cast<std::uint8_t>(node->CheckType),
  });
  if (withChildren && node->ChildCount > 0) {
    RequireReadableDepth(node);
    WriteChildren(node);
  }
  EndChunk(start);
  WriteUserChunk(node);
}

void TNodeWriter::FinishChunkHeader(std::int64_t start, std::int64_t end) {
  FStream.SetPosition(start + std::int64_t{offsetof(TChunkHeader, ChunkSize)});
  FStream.WriteValue(CheckedCast<std::int32_t>(end - start - kHeaderSize));
  FStream.SetPosition(end);
}

std::int64_t TNodeWriter::BeginChunk(std::int32_t type) {
  const std::int64_t start = FStream.GetPosition();
  FStream.WriteValue(TChunkHeader{type, 0});
  return start;
}

void TNodeWriter::EndChunk(std::int64_t start) {
  FHost.FinishChunkHeader(FStream, start, FStream.GetPosition());
}

void TNodeWriter::WriteChildren(const TTreeNode* node) {
  for (TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    FHost.WriteNode(FStream, child);
  }
}

// A reader takes no deeper nodes, and so the writer, whose walk recurses, stays within the stack.
void TNodeWriter::RequireReadableDepth(const TTreeNode* parent) {
  if (LevelOf(parent) >= kMaxStreamLevel) {
    RaiseTreeError(L"The tree is nested too deeply to be written to a stream.", Ord(TTreeErrorCode::DataAfterNodeEnd));
  }
}

void TNodeWriter::WriteUserChunk(TTreeNode* node) {
  // An empty chunk is taken back. In the middle of a longer stream, so is the damage that its header did.
  const std::int64_t start = FStream.GetPosition();
  const std::int64_t oldSize = FStream.GetSize();
  const TBytes overwritten = FStream.ReadBytes(std::clamp<std::int64_t>(oldSize - start, 0, kHeaderSize));
  FStream.SetPosition(start);

  BeginChunk(kUserChunk);
  FHost.DoSaveUserData(node, FStream);
  if (FStream.GetPosition() != start + kHeaderSize) {
    EndChunk(start);
    return;
  }
  FStream.SetPosition(start);
  FStream.WriteBytes(overwritten);
  if (oldSize < start + kHeaderSize) {
    FStream.SetSize(oldSize);
  }
  FStream.SetPosition(start);
}

}  // namespace tamsenvue

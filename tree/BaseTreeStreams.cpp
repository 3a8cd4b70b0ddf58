// The tree's operations that save and load its nodes.
#include "framework/streaming/FileStream.h"
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeReader.h"
#include "tree/model/NodeWriter.h"

namespace tamsenvue {

void TBaseTree::SaveToStream(TStream& stream, TTreeNode* node) {
  TNodeWriter(FParts->Hooks.Model, stream).Save(RootIfNull(node));
}

void TBaseTree::SaveToFile(const WideString& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TBaseTree::WriteNode(TStream& stream, TTreeNode* node) {
  TNodeWriter(FParts->Hooks.Model, stream).WriteNode(node);
}

void TBaseTree::WriteChunks(TStream& stream, TTreeNode* node) {
  TNodeWriter(FParts->Hooks.Model, stream).WriteChunks(node);
}

void TBaseTree::FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) {
  TNodeWriter(FParts->Hooks.Model, stream).FinishChunkHeader(startPos, endPos);
}

void TBaseTree::DoSaveUserData(TTreeNode* node, TStream& stream) {
  OnSaveNode(this, NullForRoot(node), stream);
}

void TBaseTree::LoadFromStream(TStream& stream) {
  FParts->Reader.Load(stream);
}

void TBaseTree::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TBaseTree::AddFromStream(TStream& stream, TTreeNode* targetNode) {
  FParts->Reader.Add(stream, RootIfNull(targetNode));
}

void TBaseTree::InternalAddFromStream(TStream& stream, int version, TTreeNode* node) {
  FParts->Reader.AddNode(stream, version, node);
}

void TBaseTree::ReadNode(TStream& stream, int version, TTreeNode* node) {
  FParts->Reader.ReadNode(stream, version, node);
}

bool TBaseTree::ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) {
  return FParts->Reader.ReadChunk(stream, version, node, {chunkType, chunkSize});
}

void TBaseTree::SkipNode(TStream& stream) {
  FParts->Reader.SkipNode(stream);
}

void TBaseTree::DoLoadUserData(TTreeNode* node, TStream& stream) {
  OnLoadNode(this, NullForRoot(node), stream);
}

void TBaseTree::DoLoadingNode(TTreeNode* node) {
  if (OnLoadingNode) {
    OnLoadingNode(this, node);
    // Whatever the stream says of its initialisation, the data that the handler made must be released.
    node->States.Include(vsInitialUserData);
  }
}

}  // namespace tamsenvue

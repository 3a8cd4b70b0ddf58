#pragma once

#include <cstdint>

#include "tree/model/ModelHost.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TStream;

// Writes a tree stream (see StreamFormat.h). It keeps no state of its own.
class TNodeWriter {
 public:
  TNodeWriter(const TModelHost& host, TStream& stream) : FHost(host), FStream(stream) {}

  // A whole stream with one node's subtree, or for the root with all nodes.
  void Save(TTreeNode* node);
  void WriteNode(TTreeNode* node);
  void WriteChunks(TTreeNode* node);
  void FinishChunkHeader(std::int64_t start, std::int64_t end);

 private:
  // Returns where the header starts.
  std::int64_t BeginChunk(std::int32_t type);
  void EndChunk(std::int64_t start);
  static void RequireReadableDepth(const TTreeNode* parent);
  void WriteChildren(const TTreeNode* node);
  void WriteUserChunk(TTreeNode* node);

  const TModelHost& FHost;
  TStream& FStream;
};

}  // namespace tamsenvue

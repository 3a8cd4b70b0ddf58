#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/StreamFormat.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TNodeStore;

// Reads tree streams (see StreamFormat.h). Nothing in them is trusted: every size, count and depth is checked against
// what is there. Nodes are built through the node store, so the tree is consistent wherever an error stops the reading.
class TNodeReader : public TModelPart {
 public:
  TNodeReader(const TModelHost& host, TNodeStore& store) : TModelPart(host), FStore(store) {}

  // Whole streams.
  void Load(TStream& stream);
  void Add(TStream& stream, TTreeNode* target);

  // One node chunk. AddNode also selects what was stored as selected.
  void AddNode(TStream& stream, int version, TTreeNode* node);
  void ReadNode(TStream& stream, int version, TTreeNode* node);
  void SkipNode(TStream& stream);
  bool ReadChunk(TStream& stream, int version, TTreeNode* node, TChunkHeader header);

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  TNodeStore& FStore;

  void ReadNodes(TStream& stream, const TTreeStreamMagic& magic, TTreeNode* target);
  // Reads the header of a node chunk, and returns where the chunk ends.
  std::int64_t EnterNodeChunk(TStream& stream) const;
  void ReadBaseChunk(TStream& stream, int version, TTreeNode* node, std::int64_t end);
  void ApplyBody(TTreeNode* node, const TBaseChunkBody& body);
  bool ReadUserChunk(TStream& stream, TTreeNode* node, std::int64_t end);
  void SelectStoredNodes();

  // Where the base chunk ends whose children are being read.
  std::optional<std::int64_t> FEnclosingEnd;
  std::vector<TTreeNode*> FStoredSelection;
};

}  // namespace tamsenvue

#pragma once

#include <functional>
#include <utility>

#include "framework/core/Strings.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

// What has been typed for an incremental search, and the search that each further character makes. It walks and
// matches the nodes through the functions that it is given, either of which may delete nodes.
class TTypeAheadBuffer {
 public:
  // The character that takes back the last one, and searches backwards.
  static constexpr wchar_t kBackspace = L'\b';

  struct TNodes {
    // The next node of the walk, or for null the first one; null after the last.
    std::function<TTreeNode*(TTreeNode* node, bool forward)> Step;
    std::function<bool(TTreeNode* node, const WideString& text)> Matches;
  };
  struct TOutcome {
    TTreeNode* Found = nullptr;
    // Nothing matches, and the start node no longer does either.
    bool Failed = false;
  };

  TTypeAheadBuffer(TNodeStore& store, TNodes nodes) : FStore(store), FNodes(std::move(nodes)) {}

  const WideString& GetText() const { return FText; }
  void Clear() { FText.clear(); }

  // From the start node, which may be null. A letter that is typed again and again goes through the nodes that start
  // with it, and a longer text may still match the node that the shorter one found.
  TOutcome Type(wchar_t character, bool forward, TTreeNode* start);

 private:
  // Goes round once from `first`, up to but without `stop`.
  TTreeNode* FindMatch(TTreeNode* first, TTreeNode* stop, bool forward, const WideString& text) const;

  TNodeStore& FStore;
  TNodes FNodes;
  WideString FText;
};

}  // namespace tamsenvue

#include "tree/exchange/TreeReference.h"

#include <cstring>
#include <vector>

#include "framework/system/Clipboard.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/exchange/Medium.h"

namespace tamsenvue {
namespace {

#pragma pack(push, 4)
struct TReferenceData {
  DWORD ProcessId;
  const void* Tree;
};
#pragma pack(pop)

std::vector<std::shared_ptr<TBaseTree*>>& LivingTrees() {
  static std::vector<std::shared_ptr<TBaseTree*>> links;
  return links;
}

}  // namespace

TWeakTree::TWeakTree(const void* tree) {
  for (const auto& link : LivingTrees()) {
    if (*link == tree) {
      FLink = link;
    }
  }
}

TTreeReference::TTreeReference(TBaseTree& tree) : TTreeViewPart(tree), FLink(std::make_shared<TBaseTree*>(&tree)) {
  LivingTrees().push_back(FLink);
}

// A tree whose construction failed gets no Shutdown.
TTreeReference::~TTreeReference() {
  TTreeReference::Shutdown();
}

TGlobalMemory TTreeReference::Render(const TBaseTree& tree) {
  const TReferenceData data{::GetCurrentProcessId(), &tree};
  return CopyToGlobalMemory(&data, sizeof data);
}

TBaseTree* TTreeReference::Resolve(IDataObject* dataObject) {
  FORMATETC format = ContentFormat(TreeReferenceFormat(), TYMED_ISTREAM | TYMED_HGLOBAL);
  STGMEDIUM received{};
  if (dataObject == nullptr || dataObject->GetData(&format, &received) != S_OK) {
    return nullptr;
  }
  const TMedium medium(received);
  if (medium.tymed != TYMED_HGLOBAL) {
    return nullptr;
  }
  const TGlobalLock block(medium.hGlobal);
  TReferenceData data{};
  if (block.GetBytes().size() < sizeof data) {
    return nullptr;
  }
  std::memcpy(&data, block.GetBytes().data(), sizeof data);
  return data.ProcessId == ::GetCurrentProcessId() ? TWeakTree(data.Tree).Get() : nullptr;
}

void TTreeReference::Shutdown() {
  *FLink = nullptr;
  std::erase(LivingTrees(), FLink);
}

}  // namespace tamsenvue

// Which clipboard formats the trees of each class can offer, and which of those one tree does offer.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/StringList.h"
#include "tree/exchange/ExchangeTypes.h"

namespace tamsenvue {

// The registered formats, in the order of their priorities. A format of a tree class is one of its descendants too.
class TClipboardFormatList {
 public:
  // Lower priorities come first.
  void Add(const WideString& description, const TClass& treeClass, std::uint32_t priority, const FORMATETC& format);
  void Clear() { FEntries.clear(); }

  // Appends the descriptions.
  void EnumerateFormats(const TClass& treeClass, TStrings& list) const;
  // With `allowed`, only the formats whose descriptions are in there.
  void EnumerateFormats(const TClass& treeClass, TFormatEtcArray& formats, const TStrings* allowed = nullptr) const;
  // These return the class of the last entry that matches, or null. ASCII case is ignored.
  const TClass* FindFormat(const WideString& description, CLIPFORMAT& format) const;
  const TClass* FindFormat(CLIPFORMAT format, WideString& description) const;

 private:
  struct TEntry {
    WideString Description;
    const TClass* TreeClass;
    std::uint32_t Priority;
    FORMATETC FormatEtc;
  };

  std::vector<TEntry> FEntries;
};

// The one list of the process. The tree's unit empties it when it stops.
TClipboardFormatList& ClipboardFormatList();

// Registers the name with Windows too, and returns the id that it got there.
CLIPFORMAT RegisterTreeClipboardFormat(const WideString& description, const TClass& treeClass, std::uint32_t priority,
                                       DWORD tymed = TYMED_HGLOBAL, DVTARGETDEVICE* ptd = nullptr,
                                       DWORD dwAspect = DVASPECT_CONTENT, LONG lindex = -1);
// For a standard format, or one that Windows already knows.
void RegisterTreeClipboardFormat(CLIPFORMAT format, const TClass& treeClass, std::uint32_t priority);
void EnumerateTreeClipboardFormats(const TClass& treeClass, TStrings& list);
void EnumerateTreeClipboardFormats(const TClass& treeClass, TFormatEtcArray& formats);
// Empty for a format that is not registered.
WideString GetTreeClipboardFormatDescription(CLIPFORMAT format);

// Node chunks of the tree stream. In a memory block they are preceded by their size, as 32 bits.
CLIPFORMAT TreeDataFormat();
// Names a tree within its process. Every tree's data object serves it, but lists it nowhere.
CLIPFORMAT TreeReferenceFormat();
// The formats of TBaseTree and TCustomStringTree.
void RegisterBuiltInClipboardFormats();

// The descriptions of the formats that one tree offers, sorted. It takes only those that are registered for the tree.
class TClipboardFormats : public TStringList {
  DECLARE_CLASS(TClipboardFormats, TStringList);

 public:
  explicit TClipboardFormats(TBaseTree* tree);

  TPersistent* GetOwner() const override;
  // -1 when the description is refused.
  int Add(const WideString& text) override;
  void Insert(int index, const WideString& text) override;

 private:
  bool IsRegistered(const WideString& description) const;

  TBaseTree& FTree;
};

}  // namespace tamsenvue

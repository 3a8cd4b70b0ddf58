#include "tree/exchange/ClipboardFormats.h"

#include <algorithm>
#include <array>

#include "framework/core/Numbers.h"
#include "tree/StringTree.h"
#include "tree/exchange/ContentExport.h"
#include "tree/exchange/Medium.h"

namespace tamsenvue {
namespace {

constexpr const wchar_t* kTreeDataName = L"Node Tree Data";
constexpr const wchar_t* kTreeReferenceName = L"Node Tree Reference";

// From CF_TEXT to CF_LOCALE.
constexpr std::array kStandardDescriptions{L"Plain text",
                                           L"Windows bitmap",
                                           L"Windows metafile",
                                           L"Symbolic link",
                                           L"Data interchange format",
                                           L"Tiff image",
                                           L"OEM text",
                                           L"DIB image",
                                           L"Palette data",
                                           L"Pen data",
                                           L"Riff audio data",
                                           L"Wav audio data",
                                           L"Unicode text",
                                           L"Enhanced metafile image",
                                           L"File name(s)",
                                           L"Locale descriptor"};

CLIPFORMAT RegisterWithWindows(const wchar_t* name) {
  return CheckedCast<CLIPFORMAT>(::RegisterClipboardFormatW(name));
}

WideString DescriptionOf(CLIPFORMAT format) {
  if (format <= CF_LOCALE) {
    return kStandardDescriptions.at(format - CF_TEXT);
  }
  constexpr int kLongestName = 2048;
  WideString name(kLongestName, L'\0');
  name.resize(static_cast<std::size_t>(::GetClipboardFormatNameW(format, name.data(), kLongestName + 1)));
  return name;
}

}  // namespace

void TClipboardFormatList::Add(const WideString& description, const TClass& treeClass, std::uint32_t priority,
                               const FORMATETC& format) {
  const auto place = std::ranges::upper_bound(FEntries, priority, {}, &TEntry::Priority);
  FEntries.insert(place, {description, &treeClass, priority, format});
}

void TClipboardFormatList::EnumerateFormats(const TClass& treeClass, TStrings& list) const {
  for (const TEntry& entry : FEntries) {
    if (treeClass.InheritsFrom(*entry.TreeClass)) {
      list.Add(entry.Description);
    }
  }
}

void TClipboardFormatList::EnumerateFormats(const TClass& treeClass, TFormatEtcArray& formats,
                                            const TStrings* allowed) const {
  formats.clear();
  for (const TEntry& entry : FEntries) {
    if (treeClass.InheritsFrom(*entry.TreeClass) && (allowed == nullptr || allowed->IndexOf(entry.Description) >= 0)) {
      formats.push_back(entry.FormatEtc);
    }
  }
}

const TClass* TClipboardFormatList::FindFormat(const WideString& description, CLIPFORMAT& format) const {
  for (auto entry = FEntries.rbegin(); entry != FEntries.rend(); ++entry) {
    if (SameText(entry->Description, description)) {
      format = entry->FormatEtc.cfFormat;
      return entry->TreeClass;
    }
  }
  return nullptr;
}

const TClass* TClipboardFormatList::FindFormat(CLIPFORMAT format, WideString& description) const {
  for (auto entry = FEntries.rbegin(); entry != FEntries.rend(); ++entry) {
    if (entry->FormatEtc.cfFormat == format) {
      description = entry->Description;
      return entry->TreeClass;
    }
  }
  return nullptr;
}

TClipboardFormatList& ClipboardFormatList() {
  static TClipboardFormatList list;
  return list;
}

CLIPFORMAT RegisterTreeClipboardFormat(const WideString& description, const TClass& treeClass, std::uint32_t priority,
                                       DWORD tymed, DVTARGETDEVICE* ptd, DWORD dwAspect, LONG lindex) {
  const CLIPFORMAT format = RegisterWithWindows(description.c_str());
  ClipboardFormatList().Add(description, treeClass, priority, {format, ptd, dwAspect, lindex, tymed});
  return format;
}

void RegisterTreeClipboardFormat(CLIPFORMAT format, const TClass& treeClass, std::uint32_t priority) {
  if (format != 0) {
    ClipboardFormatList().Add(DescriptionOf(format), treeClass, priority, ContentFormat(format));
  }
}

void EnumerateTreeClipboardFormats(const TClass& treeClass, TStrings& list) {
  ClipboardFormatList().EnumerateFormats(treeClass, list);
}

void EnumerateTreeClipboardFormats(const TClass& treeClass, TFormatEtcArray& formats) {
  ClipboardFormatList().EnumerateFormats(treeClass, formats);
}

WideString GetTreeClipboardFormatDescription(CLIPFORMAT format) {
  WideString description;
  ClipboardFormatList().FindFormat(format, description);
  return description;
}

CLIPFORMAT TreeDataFormat() {
  static const CLIPFORMAT format = RegisterWithWindows(kTreeDataName);
  return format;
}

CLIPFORMAT TreeReferenceFormat() {
  static const CLIPFORMAT format = RegisterWithWindows(kTreeReferenceName);
  return format;
}

void RegisterBuiltInClipboardFormats() {
  const TClass& stringTree = TCustomStringTree::Class();
  RegisterTreeClipboardFormat(kTreeDataName, TBaseTree::Class(), 50);
  RegisterTreeClipboardFormat(kHtmlFormatName, stringTree, 80);
  RegisterTreeClipboardFormat(kPlainRtfFormatName, stringTree, 84);
  RegisterTreeClipboardFormat(kRtfFormatName, stringTree, 85);
  RegisterTreeClipboardFormat(kCsvFormatName, stringTree, 90);
  RegisterTreeClipboardFormat(CF_UNICODETEXT, stringTree, 95);
  RegisterTreeClipboardFormat(CF_TEXT, stringTree, 100);
}

TClipboardFormats::TClipboardFormats(TBaseTree* tree) : FTree(*tree) {
  SetSorted(true);
}

TPersistent* TClipboardFormats::GetOwner() const {
  return &FTree;
}

int TClipboardFormats::Add(const WideString& text) {
  return IsRegistered(text) ? inherited::Add(text) : -1;
}

void TClipboardFormats::Insert(int index, const WideString& text) {
  if (IsRegistered(text)) {
    inherited::Insert(index, text);
  }
}

bool TClipboardFormats::IsRegistered(const WideString& description) const {
  CLIPFORMAT format = 0;
  const TClass* treeClass = ClipboardFormatList().FindFormat(description, format);
  return treeClass != nullptr && FTree.ClassType().InheritsFrom(*treeClass);
}

}  // namespace tamsenvue

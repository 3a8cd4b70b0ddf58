#include "support/lists/Container.h"

#include <algorithm>
#include <array>

#include "framework/core/Numbers.h"
#include "framework/streaming/FileStream.h"
#include "framework/streaming/Reader.h"
#include "support/streams/Records.h"

namespace tamsenvue {
namespace {

struct TKind {
  std::string_view Signature;
  std::wstring_view Suffix;
  std::wstring_view ItemSuffix;
};

constexpr std::array<TKind, kEnumCount<TOdcListItemClassType>> kKinds{{
    {"ODCIML30", L"iml", L"iml"},
    {"ODCBML30", L"bml", L"bmp"},
    {"ODCWVL30", L"wvl", L"wav"},
    {"ODCSLL30", L"sll", L"txt"},
    {"ODCGLL50", L"gll", L"*"},
    {"ODCRTL50", L"rtl", L"rtf"},
    {},
}};
constexpr std::size_t kSignatureLength = 8;

WideString WithDot(std::wstring_view suffix, bool withDot) {
  return (withDot && !suffix.empty() ? L"." : L"") + WideString(suffix);
}

TOdcListItemClassType ReadSignature(TStream& stream) {
  const std::uint8_t length = stReadByte(stream);
  std::string signature(kSignatureLength, '\0');
  stream.Read(signature.data(), signature.size());
  const auto found = std::ranges::find(kKinds, signature, &TKind::Signature);
  return length == kSignatureLength && found != kKinds.end()
             ? static_cast<TOdcListItemClassType>(found - kKinds.begin())
             : icInvalid;
}

void WriteItems(TStream& stream, std::span<TOdcListItem* const> items, bool withTable) {
  stWriteInteger(stream, CountOf(items));
  TOdcItemOffsets offsets(withTable ? items.size() : 0);
  const std::int64_t table = stream.GetPosition();
  const auto writeTable = [&] { stream.WriteBuffer(offsets.data(), offsets.size() * sizeof(std::int32_t)); };
  writeTable();
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (withTable) {
      offsets[index] = CheckedCast<std::int32_t>(stream.GetPosition());
    }
    items[index]->SaveToStream(stream);
  }
  const std::int64_t end = stream.GetPosition();
  stream.SetPosition(table);
  writeTable();
  stream.SetPosition(end);
}

// The old file is replaced only when the new content is complete.
void SaveFile(const WideString& fileName, TOdcListItemClassType type,
              const std::function<void(TStream&)>& writeRecord) {
  TMemoryStream content;
  stWriteString(content, OdcICGetSignature(type));
  writeRecord(content);
  TFileStream(fileName, fmCreate).WriteBytes(content.GetBytes());
}

}  // namespace

// --- TOdcListItem ----------------------------------------------------------------------------------------------------

void TOdcListItem::Publish(TPropertyTable<TOdcListItem>& table) {
  table.Add("Description", &TOdcListItem::GetDescription, &TOdcListItem::SetDescription);
  table.Add("Ident", &TOdcListItem::GetIdent, &TOdcListItem::SetIdent).Default(0);
}

void TOdcListItem::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Internal", [this](TStream& stream) { LoadFromStream(stream); },
      [this](TStream& stream) { SaveToStream(stream); }, true);
}

void TOdcListItem::ReadState(TReader& reader) {
  inherited::ReadState(reader);
  if (auto* container = dynamic_cast<TOdcCustomContainer*>(reader.GetParent())) {
    container->Add(this);
  }
}

void TOdcListItem::AssignStd(const TOdcListItem& other) {
  FDescription = other.FDescription;
  FIdent = other.FIdent;
  FCompressed = other.FCompressed;
}

TOdcCustomContainer* TOdcListItem::GetContainer() const {
  return dynamic_cast<TOdcCustomContainer*>(GetOwner());
}

TComponent* TOdcListItem::GetParentComponent() const {
  return GetContainer();
}

int TOdcListItem::GetIndex() const {
  const TOdcCustomContainer* container = GetContainer();
  return container != nullptr ? container->IndexOf(this) : -1;
}

void TOdcListItem::Change() {
  inherited::Change();
  if (TOdcCustomContainer* container = GetContainer(); container != nullptr && !IsUpdating()) {
    container->Update(this);
  }
}

std::uint8_t TOdcListItem::FlagOf(TOdcSavePixelFormat format) {
  return format == spfDefault ? 0 : kDataFlag << Ord(format);
}

TOdcSavePixelFormat TOdcListItem::PixelFormatOf(std::uint8_t flag) {
  for (const TOdcSavePixelFormat format : {spfMono, spf4bit, spf8bit, spf16bit}) {
    if ((flag & FlagOf(format)) != 0) {
      return format;
    }
  }
  return spfDefault;
}

std::uint8_t TOdcListItem::WriteFlag() const {
  return (FCompressed ? kCompressedFlag : 0) | (FDescription.empty() ? 0 : kDescriptionFlag) |
         (FIdent != 0 ? kIdentFlag : 0);
}

void TOdcListItem::WriteStd(TStream& stream) const {
  stWriteByte(stream, WriteFlag());
  if (!FDescription.empty()) {
    const AnsiString text = ToAnsi(FDescription);
    stWriteString(stream, text.substr(0, text.size() > UINT8_MAX ? CharStart(text, UINT8_MAX) : text.size()));
  }
  if (FIdent != 0) {
    stWriteInteger(stream, FIdent);
  }
}

void TOdcListItem::SaveToStream(TStream& stream) {
  WriteStd(stream);
  WriteData(stream);
}

void TOdcListItem::LoadFromStream(TStream& stream) {
  const auto flag = stream.ReadValue<std::uint8_t>();
  const AnsiString description =
      (flag & kDescriptionFlag) != 0 ? stream.ReadChars(stream.ReadValue<std::uint8_t>()) : "";
  const std::int32_t ident = (flag & kIdentFlag) != 0 ? stream.ReadValue<std::int32_t>() : 0;
  ReadData(stream, flag);
  FDescription = ToWide(description);
  FIdent = static_cast<std::uint16_t>(ident);
  FCompressed = (flag & kCompressedFlag) != 0;
}

// --- TOdcCustomContainer ---------------------------------------------------------------------------------------------

TOdcCustomContainer::TOdcCustomContainer(TComponent* owner, const TClass& itemClass, TOdcListItemClassType type)
    : inherited(owner), FItemClass(itemClass), FContainerType(type) {}

void TOdcCustomContainer::Publish(TPropertyTable<TOdcCustomContainer>& table) {
  using T = TOdcCustomContainer;
  table.Add("DefaultCompressed", &T::GetDefaultCompressed, &T::SetDefaultCompressed).Default(false);
  table.Add("FileName", &T::GetFileName, &T::SetFileName);
  table.Add("Prefix", &T::GetPrefix, &T::SetPrefix).Default(ppProgram);
  table.Add("Source", &T::GetSource, &T::SetSource).Default(sdComponent);
}

void TOdcCustomContainer::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& /*root*/) {
  for (TOdcListItem* item : FItems) {
    visit(*item);
  }
}

void TOdcCustomContainer::Notification(TComponent* component, TOperation operation) {
  // Items do not refer to each other. Not telling them of each other keeps a long list quick to fill.
  if (dynamic_cast<TOdcListItem*>(component) == nullptr) {
    inherited::Notification(component, operation);
  } else if (operation == opRemove && std::erase(FItems, component) > 0 && !IsDestroying()) {
    // An item that was freed or taken by another list is gone as if deleted.
    Change();
  }
}

TOdcListItem* TOdcCustomContainer::GetItem(int index) const {
  CheckIndex(index, GetCount());
  return FItems[index];
}

TOdcListItem* TOdcCustomContainer::GetItemByName(std::wstring_view name) const {
  const auto found = std::ranges::find(FItems, name, &TOdcListItem::GetDescription);
  return found != FItems.end() ? *found : nullptr;
}

int TOdcCustomContainer::IndexOf(const TOdcListItem* item) const {
  const auto found = std::ranges::find(FItems, item);
  return found != FItems.end() ? static_cast<int>(found - FItems.begin()) : -1;
}

void TOdcCustomContainer::Update(TObject* sender) {
  if (IsUpdating() || IsLoading()) {
    return;
  }
  const TLifeGuard keep(this);
  OnChange(sender);
  ChangeLinks();
}

void TOdcCustomContainer::Enlist(int index, TOdcListItem& item) {
  if (!item.ClassType().InheritsFrom(FItemClass) || (item.GetOwner() == this && IndexOf(&item) >= 0)) {
    throw EInvalidOperation(Format(L"%s cannot take this %s", ClassName(), item.ClassName()));
  }
  if (item.GetOwner() != this) {
    InsertComponent(item);
  }
  FItems.insert(FItems.begin() + index, &item);
}

int TOdcCustomContainer::Add(TOdcListItem* item) {
  const int index = GetCount();
  Insert(index, item);
  return index;
}

void TOdcCustomContainer::Insert(int index, TOdcListItem* item) {
  CheckIndex(index, GetCount() + 1);
  Enlist(index, item != nullptr ? *item : *FItemClass.CreateComponent<TOdcListItem>(this));
  Change();
}

TOdcCustomContainer::TNewItems TOdcCustomContainer::CopyItems(const TOdcCustomContainer& source) const {
  TNewItems copies;
  for (const TOdcListItem* item : source.FItems) {
    copies.emplace_back(FItemClass.CreateComponent<TOdcListItem>(nullptr))->Assign(item);
  }
  return copies;
}

void TOdcCustomContainer::Append(TNewItems items) {
  for (TOwned<TOdcListItem>& item : items) {
    Enlist(GetCount(), *item.release());
  }
  Change();
}

void TOdcCustomContainer::AddList(const TOdcCustomContainer& other) {
  Append(CopyItems(other));
}

void TOdcCustomContainer::Move(int index, int newIndex) {
  TOdcListItem* item = GetItem(index);
  CheckIndex(newIndex, GetCount());
  if (index != newIndex) {
    FItems.erase(FItems.begin() + index);
    FItems.insert(FItems.begin() + newIndex, item);
    Change();
  }
}

void TOdcCustomContainer::Delete(int index) {
  TOdcListItem* item = GetItem(index);
  FItems.erase(FItems.begin() + index);
  item->Free();
  Change();
}

void TOdcCustomContainer::FreeItems() {
  std::ranges::for_each(std::exchange(FItems, {}), &TOdcListItem::Free);
}

void TOdcCustomContainer::Clear() {
  FreeItems();
  Change();
}

void TOdcCustomContainer::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TOdcCustomContainer*>(source);
  if (other == nullptr ||
      !(other->ClassType().InheritsFrom(ClassType()) || ClassType().InheritsFrom(other->ClassType()))) {
    inherited::Assign(source);
    return;
  }
  if (other == this) {
    return;
  }
  TNewItems copies = CopyItems(*other);
  FreeItems();
  AssignSettings(*other);
  Append(std::move(copies));
}

void TOdcCustomContainer::SetSource(TOdcContainerSource value) {
  if (value != FSource && !IsLoading()) {
    std::ranges::for_each(FItems, &TOdcListItem::FreeData);
  }
  StoreAndChange(FSource, value);
}

void TOdcCustomContainer::ReadData(TStream& stream, bool withTable) {
  const std::size_t entrySize = withTable ? sizeof(std::int32_t) : 0;
  // An item has at least its flag byte.
  const std::size_t count = stream.CheckCount(stream.ReadValue<std::int32_t>(), entrySize + 1);
  stream.Seek(static_cast<std::int64_t>(count * entrySize), soCurrent);
  TNewItems items;
  while (items.size() < count) {
    items.emplace_back(FItemClass.CreateComponent<TOdcListItem>(nullptr))->LoadFromStream(stream);
  }
  FreeItems();
  Append(std::move(items));
}

void TOdcCustomContainer::WriteData(TStream& stream, bool withTable) {
  WriteItems(stream, FItems, withTable);
}

void TOdcCustomContainer::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  if (ReadSignature(file) != FContainerType) {
    OdcRaiseWrongFile(fileName, FromUtf8(ClassName()));
  }
  ReadData(file, true);
}

void TOdcCustomContainer::SaveToFile(const WideString& fileName) {
  SaveFile(fileName, FContainerType, [this](TStream& stream) { WriteData(stream, true); });
}

// --- Files -----------------------------------------------------------------------------------------------------------

std::string_view OdcICGetSignature(TOdcListItemClassType type) {
  return kKinds.at(Ord(type)).Signature;
}

WideString OdcICGetSuffix(TOdcListItemClassType type, bool withDot) {
  return WithDot(kKinds.at(Ord(type)).Suffix, withDot);
}

WideString OdcICGetItemSuffix(TOdcListItemClassType type, bool withDot) {
  return WithDot(kKinds.at(Ord(type)).ItemSuffix, withDot);
}

void OdcRaiseWrongFile(const WideString& fileName, std::wstring_view complainant) {
  throw Exception(Format(L"Cannot open file %s: %s", fileName, complainant));
}

void OdcListSaveToFile(const WideString& fileName, TOdcListItemClassType type, std::span<TOdcListItem* const> items) {
  SaveFile(fileName, type, [items](TStream& stream) { WriteItems(stream, items, true); });
}

TOdcListItemClassType OdcListGetFileType(const WideString& fileName, int& count, TOdcItemOffsets* offsets) {
  count = -1;
  TFileStream file(fileName, fmOpenRead);
  const TOdcListItemClassType type = ReadSignature(file);
  count = stReadInteger(file);
  if (type != icInvalid && offsets != nullptr) {
    offsets->resize(file.CheckCount(count, sizeof(std::int32_t)));
    file.ReadBuffer(offsets->data(), offsets->size() * sizeof(std::int32_t));
  }
  return type;
}

bool OdcListGetItemFromStream(TStream& stream, const TOdcItemOffsets* offsets, int index, TOdcListItem& item) {
  if (offsets == nullptr) {
    return false;
  }
  CheckIndex(index, CountOf(*offsets));
  const std::int32_t offset = (*offsets)[index];
  if (offset < 0 || offset >= stream.GetSize()) {
    RaiseReadError();
  }
  stream.SetPosition(offset);
  item.LoadFromStream(stream);
  return true;
}

bool OdcListGetItemFromFile(const WideString& fileName, TOdcListItemClassType type, const TOdcItemOffsets* offsets,
                            TOdcListItem& item, int index) {
  TFileStream file(fileName, fmOpenRead);
  if (offsets != nullptr) {
    return OdcListGetItemFromStream(file, offsets, index, item);
  }
  if (ReadSignature(file) != type) {
    OdcRaiseWrongFile(fileName, FromUtf8(item.ClassName()));
  }
  constexpr std::int64_t kEntrySize = sizeof(std::int32_t);
  CheckIndex(index, static_cast<std::int64_t>(file.CheckCount(file.ReadValue<std::int32_t>(), kEntrySize)));
  file.Seek(index * kEntrySize, soCurrent);
  const TOdcItemOffsets entry{file.ReadValue<std::int32_t>()};
  return OdcListGetItemFromStream(file, &entry, 0, item);
}

}  // namespace tamsenvue

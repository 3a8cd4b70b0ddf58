// Lists of named items of one kind, which are kept in forms, streams or container files.
//
// A container's record is the number of items and their records. A file puts a signature before it, and a table of the
// items' positions after the number, so that one item can be fetched alone.
#pragma once

#include <vector>

#include "framework/streaming/Stream.h"
#include "support/core/OdcComponent.h"
#include "support/core/OdcGraph.h"
#include "support/system/Paths.h"

namespace tamsenvue {

class TOdcCustomContainer;

DECLARE_ENUM(TOdcListItemClassType, icImageList, icBitmap, icWave, icStringList, icGeneric, icRTF, icInvalid);
// Where items that can load their data on demand find it.
DECLARE_ENUM(TOdcContainerSource, sdComponent, sdFile, sdAppResource, sdLibResource, sdPath);

// The base of the named items that a container holds.
class TOdcListItem : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcListItem, TOdcCustomComponent);

 public:
  using TOdcCustomComponent::TOdcCustomComponent;

  // The name that it is looked up by. A record keeps its first 255 bytes.
  const WideString& GetDescription() const { return FDescription; }
  void SetDescription(const WideString& value) { FDescription = value; }
  std::uint16_t GetIdent() const { return FIdent; }
  void SetIdent(std::uint16_t value) { FIdent = value; }
  // Whether its data is written packed.
  bool GetCompressed() const { return FCompressed; }
  void SetCompressed(bool value) { FCompressed = value; }
  void AssignStd(const TOdcListItem& other);

  // Null and -1 unless its owner is a container.
  TOdcCustomContainer* GetContainer() const;
  int GetIndex() const;
  virtual bool GetEmpty() const { return false; }
  virtual void FreeData() {}

  // A damaged record raises an exception and changes nothing.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);
  void Change() override;
  void DefineProperties(TFiler& filer) override;
  TComponent* GetParentComponent() const override;

 protected:
  // The bits of the record's first byte; the upper four hold a pixel format.
  static constexpr std::uint8_t kCompressedFlag = 0x01;
  static constexpr std::uint8_t kDescriptionFlag = 0x02;
  static constexpr std::uint8_t kIdentFlag = 0x04;
  static constexpr std::uint8_t kDataFlag = 0x08;
  static std::uint8_t FlagOf(TOdcSavePixelFormat format);
  static TOdcSavePixelFormat PixelFormatOf(std::uint8_t flag);

  static void Publish(TPropertyTable<TOdcListItem>& table);
  void ReadState(TReader& reader) override;

  virtual std::uint8_t WriteFlag() const;
  // What follows the header, whose first byte was `flag`.
  virtual void ReadData(TStream& /*stream*/, std::uint8_t /*flag*/) {}
  virtual void WriteData(TStream& /*stream*/) {}

 private:
  void WriteStd(TStream& stream) const;

  WideString FDescription;
  std::uint16_t FIdent = 0;
  bool FCompressed = false;
};

// It owns its items. An index outside the list raises EListError.
class TOdcCustomContainer : public TOdcBaseController {
  DECLARE_CLASS(TOdcCustomContainer, TOdcBaseController);

 public:
  TOdcCustomContainer(TComponent* owner, const TClass& itemClass, TOdcListItemClassType type);

  const TClass& GetItemClass() const { return FItemClass; }
  TOdcListItemClassType GetContainerType() const { return FContainerType; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  bool GetEmpty() const { return FItems.empty(); }
  TOdcListItem* GetItem(int index) const;
  // The first with exactly that description, or null.
  TOdcListItem* GetItemByName(std::wstring_view name) const;
  int IndexOf(const TOdcListItem* item) const;

  // These take the item over; for null they make a new one. Add answers its index.
  int Add(TOdcListItem* item = nullptr);
  void Insert(int index, TOdcListItem* item = nullptr);
  // Appends copies.
  void AddList(const TOdcCustomContainer& other);
  void Move(int index, int newIndex);
  void Delete(int index);
  void Clear();
  void Assign(const TPersistent* source) override;
  // Tells OnChange which item changed, and the links that the list did. Nobody is told while loading.
  void Update(TObject* sender);

  // For the program's own use: each item has its own Compressed.
  bool GetDefaultCompressed() const { return FDefaultCompressed; }
  void SetDefaultCompressed(bool value) { FDefaultCompressed = value; }
  // Another source frees the items' data.
  TOdcContainerSource GetSource() const { return FSource; }
  void SetSource(TOdcContainerSource value);
  TOdcPathPrefix GetPrefix() const { return FPrefix; }
  void SetPrefix(TOdcPathPrefix value) { StoreAndChange(FPrefix, value); }
  const WideString& GetFileName() const { return FFileName; }
  void SetFileName(const WideString& value) { StoreAndChange(FFileName, value); }

  // Damaged data, or a file of another kind, raises an exception and changes nothing.
  void LoadFromStream(TStream& stream) { ReadData(stream, false); }
  void SaveToStream(TStream& stream) { WriteData(stream, false); }
  void LoadFromFile(const WideString& fileName);
  void SaveToFile(const WideString& fileName);

  void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) override;
  TComponent* GetChildOwner() override { return this; }

 protected:
  static void Publish(TPropertyTable<TOdcCustomContainer>& table);
  void Notification(TComponent* component, TOperation operation) override;
  virtual void ReadData(TStream& stream, bool withTable);
  virtual void WriteData(TStream& stream, bool withTable);
  // The part of Assign that is not the items.
  virtual void AssignSettings(const TOdcCustomContainer& source) { FDefaultCompressed = source.FDefaultCompressed; }

 private:
  using TNewItems = std::vector<TOwned<TOdcListItem>>;

  TNewItems CopyItems(const TOdcCustomContainer& source) const;
  void Enlist(int index, TOdcListItem& item);
  void Append(TNewItems items);
  void FreeItems();

  const TClass& FItemClass;
  TOdcListItemClassType FContainerType;
  std::vector<TOdcListItem*> FItems;
  bool FDefaultCompressed = false;
  TOdcContainerSource FSource = sdComponent;
  TOdcPathPrefix FPrefix = ppProgram;
  WideString FFileName;
};

// The positions of a file's items.
using TOdcItemOffsets = std::vector<std::int32_t>;

// Each is empty for icInvalid.
std::string_view OdcICGetSignature(TOdcListItemClassType type);
WideString OdcICGetSuffix(TOdcListItemClassType type, bool withDot);
WideString OdcICGetItemSuffix(TOdcListItemClassType type, bool withDot);

// Writes a container file of these items.
void OdcListSaveToFile(const WideString& fileName, TOdcListItemClassType type, std::span<TOdcListItem* const> items);
// `count` receives the number that follows the signature, also when that is unknown. `offsets` may be null.
TOdcListItemClassType OdcListGetFileType(const WideString& fileName, int& count, TOdcItemOffsets* offsets);
bool OdcListGetItemFromStream(TStream& stream, const TOdcItemOffsets* offsets, int index, TOdcListItem& item);
// Given offsets save reading the file's table; without them, a file of another kind raises Exception.
bool OdcListGetItemFromFile(const WideString& fileName, TOdcListItemClassType type, const TOdcItemOffsets* offsets,
                            TOdcListItem& item, int index);
[[noreturn]] void OdcRaiseWrongFile(const WideString& fileName, std::wstring_view complainant);

}  // namespace tamsenvue

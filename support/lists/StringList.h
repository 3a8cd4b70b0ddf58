// A container of named lists of strings.
#pragma once

#include "framework/core/StringList.h"
#include "support/lists/Container.h"

namespace tamsenvue {

// A named list of strings of a string container.
class TOdcStringListItem : public TOdcListItem {
  DECLARE_CLASS(TOdcStringListItem, TOdcListItem);

 public:
  explicit TOdcStringListItem(TComponent* owner);

  TStringList& GetItems() { return FItems; }
  void SetItems(const TStrings& value);

  bool GetEmpty() const override { return FItems.GetCount() == 0; }
  void FreeData() override { FItems.Clear(); }
  // From another item, or from any strings.
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcStringListItem>& table);
  std::uint8_t WriteFlag() const override { return inherited::WriteFlag() | (GetEmpty() ? 0 : kDataFlag); }
  void ReadData(TStream& stream, std::uint8_t flag) override;
  void WriteData(TStream& stream) override;

 private:
  TStringList FItems;
};

// The container of named lists of strings.
class TOdcStringList : public TOdcCustomContainer {
  DECLARE_CLASS(TOdcStringList, TOdcCustomContainer);

 public:
  explicit TOdcStringList(TComponent* owner) : inherited(owner, TOdcStringListItem::Class(), icStringList) {}

  TOdcStringListItem* GetArrayItem(int index) const { return static_cast<TOdcStringListItem*>(GetItem(index)); }
  TOdcStringListItem* GetArrayNameItem(std::wstring_view name) const {
    return static_cast<TOdcStringListItem*>(GetItemByName(name));
  }
};

}  // namespace tamsenvue

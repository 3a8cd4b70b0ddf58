// A container of named sounds.
#pragma once

#include "support/lists/Container.h"
#include "support/lists/Wave.h"

namespace tamsenvue {

// A named sound of a wave container.
class TOdcWaveListItem : public TOdcListItem {
  DECLARE_CLASS(TOdcWaveListItem, TOdcListItem);

 public:
  explicit TOdcWaveListItem(TComponent* owner);

  TOdcWave& GetWave() { return FWave; }
  void SetWave(const TOdcWave* value);

  bool GetEmpty() const override { return FWave.GetEmpty(); }
  void FreeData() override { FWave.FreeWave(); }
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcWaveListItem>& table);
  std::uint8_t WriteFlag() const override { return inherited::WriteFlag() | (GetEmpty() ? 0 : kDataFlag); }
  void ReadData(TStream& stream, std::uint8_t flag) override;
  void WriteData(TStream& stream) override;

 private:
  TOdcWave FWave;
};

// The container of named sounds.
class TOdcWaveList : public TOdcCustomContainer {
  DECLARE_CLASS(TOdcWaveList, TOdcCustomContainer);

 public:
  explicit TOdcWaveList(TComponent* owner) : inherited(owner, TOdcWaveListItem::Class(), icWave) {}

  TOdcWaveListItem* GetArrayItem(int index) const { return static_cast<TOdcWaveListItem*>(GetItem(index)); }
  TOdcWaveListItem* GetArrayNameItem(std::wstring_view name) const {
    return static_cast<TOdcWaveListItem*>(GetItemByName(name));
  }
};

// Fetches one sound of a wave list file.
bool OdcWVLGetItem(const WideString& fileName, int index, TOdcWave& wave);

}  // namespace tamsenvue

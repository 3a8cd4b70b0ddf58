#include "support/lists/WaveList.h"

namespace tamsenvue {

TOdcWaveListItem::TOdcWaveListItem(TComponent* owner) : inherited(owner) {
  FWave.OnChange = {this, &TOdcWaveListItem::GetChange};
}

void TOdcWaveListItem::Publish(TPropertyTable<TOdcWaveListItem>& table) {
  // The item's record holds it.
  table.Add("Wave", &TOdcWaveListItem::GetWave).NotStored();
}

void TOdcWaveListItem::SetWave(const TOdcWave* value) {
  FWave.Assign(value);
}

void TOdcWaveListItem::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TOdcWaveListItem*>(source)) {
    AssignStd(*other);
    SetWave(&other->FWave);
  } else {
    inherited::Assign(source);
  }
}

void TOdcWaveListItem::ReadData(TStream& stream, std::uint8_t flag) {
  if ((flag & kDataFlag) != 0) {
    stReadWave(stream, FWave, (flag & kCompressedFlag) != 0);
  } else {
    FreeData();
  }
}

void TOdcWaveListItem::WriteData(TStream& stream) {
  if (!GetEmpty()) {
    stWriteWave(stream, FWave, GetCompressed());
  }
}

bool OdcWVLGetItem(const WideString& fileName, int index, TOdcWave& wave) {
  const auto item = MakeOwned<TOdcWaveListItem>(nullptr);
  const bool found = OdcListGetItemFromFile(fileName, icWave, nullptr, *item, index);
  wave.Assign(&item->GetWave());
  return found;
}

}  // namespace tamsenvue

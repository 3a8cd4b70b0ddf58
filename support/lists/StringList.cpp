#include "support/lists/StringList.h"

#include "support/streams/Records.h"

namespace tamsenvue {

TOdcStringListItem::TOdcStringListItem(TComponent* owner) : inherited(owner) {
  FItems.OnChange = {this, &TOdcStringListItem::GetChange};
}

void TOdcStringListItem::Publish(TPropertyTable<TOdcStringListItem>& table) {
  // The item's record holds them.
  table.Add("Items", &TOdcStringListItem::GetItems).NotStored();
}

void TOdcStringListItem::SetItems(const TStrings& value) {
  FItems.Assign(&value);
}

void TOdcStringListItem::Assign(const TPersistent* source) {
  if (const auto* strings = dynamic_cast<const TStrings*>(source)) {
    SetItems(*strings);
  } else if (const auto* other = dynamic_cast<const TOdcStringListItem*>(source)) {
    AssignStd(*other);
    SetItems(other->FItems);
  } else {
    inherited::Assign(source);
  }
}

void TOdcStringListItem::ReadData(TStream& stream, std::uint8_t flag) {
  if ((flag & kDataFlag) != 0) {
    stReadStringList(stream, FItems, (flag & kCompressedFlag) != 0);
  } else {
    FreeData();
  }
}

void TOdcStringListItem::WriteData(TStream& stream) {
  if (!GetEmpty()) {
    stWriteStringList(stream, FItems, GetCompressed());
  }
}

}  // namespace tamsenvue

#include "support/lists/CustomImageList.h"

namespace tamsenvue {

void TOdcCustomImageList::Publish(TPropertyTable<TOdcCustomImageList>& table) {
  using T = TOdcCustomImageList;
  table.Add("DefaultPixelFormat", &T::GetDefaultPixelFormat, &T::SetDefaultPixelFormat).Default(spfDefault);
}

void TOdcCustomImageList::SetIndex(int value) {
  if (value != FIndex && (value < 0 || value >= GetCount())) {
    throw EInvalidGraphicOperation(Format(L"List index out of bounds (%d)", value));
  }
  FIndex = value;
}

void TOdcCustomImageList::AssignSettings(const TOdcCustomContainer& source) {
  inherited::AssignSettings(source);
  if (const auto* images = dynamic_cast<const TOdcCustomImageList*>(&source)) {
    FDefaultPixelFormat = images->FDefaultPixelFormat;
  }
  FIndex = 0;
}

}  // namespace tamsenvue

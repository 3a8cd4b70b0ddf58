#include "controls/base/ImageClient.h"

#include "framework/core/Scope.h"
#include "framework/streaming/Filer.h"
#include "support/lists/GlobalContainer.h"

namespace tamsenvue {

TOdcImageClient::TOdcImageClient(TComponent& component) : FComponent(component) {
  FImageLink.OnChange = {this, &TOdcImageClient::GetIMLChange};
}

void TOdcImageClient::SetImageList(TOdcCustomImageList* value) {
  UnlinkImageList();
  FImageList = value;
  if (value != nullptr) {
    value->RegisterChanges(&FImageLink);
    value->FreeNotification(&FComponent);
  }
  GetIMLChange(nullptr);
}

void TOdcImageClient::UnlinkImageList() {
  if (TOdcCustomImageList* list = std::exchange(FImageList, nullptr)) {
    list->UnRegisterChanges(&FImageLink);
  }
}

void TOdcImageClient::SetIndex(int& index, int value) {
  if (value >= 0 && Store(index, value) && FImageList != nullptr) {
    GetIMLChange(nullptr);
  }
}

bool TOdcImageClient::IMLEmpty() const {
  return FImageList == nullptr || !FImageList->IsValidItem(FListIndex, FImageIndex);
}

bool TOdcImageClient::CheckCont() const {
  return OdcIsGlobalIdent(FImageList);
}

bool TOdcImageClient::HasControl() const {
  return FImageList != nullptr && !CheckCont();
}

bool TOdcImageClient::GetListImage(TBitmap& bitmap) const {
  if (IMLEmpty()) {
    return false;
  }
  FImageList->GetBitmapItem(FListIndex, FImageIndex, bitmap);
  return true;
}

HPALETTE TOdcImageClient::GetListPalette() const {
  return IMLEmpty() ? nullptr : FImageList->Palette(FListIndex);
}

void TOdcImageClient::DefineImageProperties(TFiler& filer) {
  filer.DefineProperty(
      "Internal", [this](TReader& reader) { SetImageList(OdcReadGlobalIdent(reader)); },
      [this](TWriter& writer) { OdcWriteGlobalIdent(writer, FImageList); }, CheckCont());
}

void TOdcImageClient::ImagesLoaded() {
  if (OdcIsCollectionImageList(FImageList)) {
    GetIMLChange(nullptr);
  }
}

void TOdcImageClient::ForgetImageList(const TComponent* removed) {
  if (removed == FImageList) {
    SetImageList(nullptr);
  }
}

}  // namespace tamsenvue

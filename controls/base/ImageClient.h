#pragma once

#include "framework/core/Component.h"
#include "support/core/OdcComponent.h"
#include "support/lists/CustomImageList.h"

namespace tamsenvue {

// The part of a control that shows one image of a library image list: which image it is, and news of its changes.
class TOdcImageClient {
 public:
  TOdcImageClient(const TOdcImageClient&) = delete;
  TOdcImageClient& operator=(const TOdcImageClient&) = delete;

  TOdcCustomImageList* GetImageList() const { return FImageList; }
  void SetImageList(TOdcCustomImageList* value);
  // The image, and the list of the image list that holds it. Negative values are ignored.
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value) { SetIndex(FImageIndex, value); }
  int GetListIndex() const { return FListIndex; }
  void SetListIndex(int value) { SetIndex(FListIndex, value); }

  // Whether there is no such image.
  bool IMLEmpty() const;
  // Whether the image list is one of the process-wide container's, which a form names by identity.
  bool CheckCont() const;
  // Whether the image list is an ordinary component.
  bool HasControl() const;
  // Copies the image; false when there is none.
  bool GetListImage(TBitmap& bitmap) const;
  HPALETTE GetListPalette() const;

 protected:
  explicit TOdcImageClient(TComponent& component);
  ~TOdcImageClient() = default;

  template <class T>
  static void DeclareImageProperties(TPropertyTable<T>& table) {
    table.Declare("ImageList", &T::GetImageList, &T::SetImageList).Stored(std::not_fn(&T::CheckCont));
    table.Declare("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(0);
    table.Declare("ListIndex", &T::GetListIndex, &T::SetListIndex).Default(0);
  }

  // Another image is to be shown, or the list changed.
  virtual void GetIMLChange(TObject* sender) = 0;

  // The component calls these from its DefineProperties, Loaded, Notification and BeforeDestruction.
  void DefineImageProperties(TFiler& filer);
  void ImagesLoaded();
  void ForgetImageList(const TComponent* removed);
  void UnlinkImageList();

 private:
  void SetIndex(int& index, int value);

  TComponent& FComponent;
  TOdcCustomImageList* FImageList = nullptr;
  int FImageIndex = 0;
  int FListIndex = 0;
  TOdcChangeLink FImageLink;
};

}  // namespace tamsenvue

// The lists that every control of the process can draw from.
#pragma once

#include "support/lists/CustomImageList.h"

namespace tamsenvue {

class TOdcBitmapList;
class TOdcImageList;
class TOdcStringList;
class TOdcWaveList;
class TWriter;

// One list of each kind. Their changes are its own.
class TOdcContainer : public TOdcBaseController {
  DECLARE_CLASS(TOdcContainer, TOdcBaseController);

 public:
  explicit TOdcContainer(TComponent* owner);

  TOdcBitmapList& GetBitmapList() const { return *FBitmapList; }
  void SetBitmapList(const TOdcBitmapList& value);
  TOdcImageList& GetImageList() const { return *FImageList; }
  void SetImageList(const TOdcImageList& value);
  TOdcWaveList& GetWaveList() const { return *FWaveList; }
  void SetWaveList(const TOdcWaveList& value);
  TOdcStringList& GetStringList() const { return *FStringList; }
  void SetStringList(const TOdcStringList& value);
  // All four, in the order above, which is that of a form's entries.
  std::array<TOdcCustomContainer*, 4> GetLists() const;

  // At design time a list that changed is copied into the process-wide container.
  void GetChange(TObject* sender) override;

 private:
  // Made in this order when the library starts.
  TOdcBitmapList* FBitmapList;
  TOdcImageList* FImageList;
  TOdcStringList* FStringList;
  TOdcWaveList* FWaveList;
};

// Carries the content of the process-wide lists in a form.
class TOdcContainerCtrl : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcContainerCtrl, TOdcCustomComponent);

 public:
  using TOdcCustomComponent::TOdcCustomComponent;

  // At design time one of its own; otherwise the process-wide one.
  TOdcContainer& GetContainer();
  void DefineProperties(TFiler& filer) override;

 protected:
  void BeforeDestruction() override;

 private:
  TOdcContainer* FDesignContainer = nullptr;
};

// Exists while the support library's unit runs, which calls the other two. The first also registers the list classes.
TOdcContainer& OdcContainer();
void OdcCreateContainer();
void OdcFreeContainer();

// A form names a process-wide image list by an identity instead of a reference. Any other list has none, and an unknown
// identity gives null.
bool OdcIsGlobalIdent(const TOdcCustomImageList* list);
void OdcWriteGlobalIdent(TWriter& writer, const TOdcCustomImageList* list);
TOdcCustomImageList* OdcReadGlobalIdent(TReader& reader);

// Whether each entry is one whole bitmap.
bool OdcIsSingleItemImageList(const TOdcCustomImageList* list);
// Whether the list has entries of its own, which a form may load after the controls that use them.
inline bool OdcIsCollectionImageList(const TOdcCustomImageList* list) {
  return list != nullptr;
}

}  // namespace tamsenvue

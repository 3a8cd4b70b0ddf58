#include "support/lists/GlobalContainer.h"

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/lists/BitmapList.h"
#include "support/lists/ImageList.h"
#include "support/lists/StringList.h"
#include "support/lists/WaveList.h"

namespace tamsenvue {
namespace {

// A list's entry in a form is the name of its class without this.
constexpr std::string_view kClassPrefix = "TOdc";

constinit TOdcContainer* Instance = nullptr;

std::array<TOdcCustomImageList*, 2> GlobalImageLists() {
  return {&OdcContainer().GetBitmapList(), &OdcContainer().GetImageList()};
}

}  // namespace

TOdcContainer::TOdcContainer(TComponent* owner)
    : inherited(owner),
      FBitmapList(Create<TOdcBitmapList>(this)),
      FImageList(Create<TOdcImageList>(this)),
      FStringList(Create<TOdcStringList>(this)),
      FWaveList(Create<TOdcWaveList>(this)) {
  for (TOdcCustomContainer* list : GetLists()) {
    list->OnChange = {this, &TOdcContainer::GetChange};
  }
}

std::array<TOdcCustomContainer*, 4> TOdcContainer::GetLists() const {
  return {FBitmapList, FImageList, FWaveList, FStringList};
}

void TOdcContainer::SetBitmapList(const TOdcBitmapList& value) {
  FBitmapList->Assign(&value);
}

void TOdcContainer::SetImageList(const TOdcImageList& value) {
  FImageList->Assign(&value);
}

void TOdcContainer::SetWaveList(const TOdcWaveList& value) {
  FWaveList->Assign(&value);
}

void TOdcContainer::SetStringList(const TOdcStringList& value) {
  FStringList->Assign(&value);
}

void TOdcContainer::GetChange(TObject* sender) {
  if (IsDesigning() && this != Instance) {
    const auto* item = dynamic_cast<TOdcListItem*>(sender);
    const auto lists = GetLists();
    for (std::size_t index = 0; index < lists.size(); ++index) {
      if (lists[index] == (item != nullptr ? item->GetContainer() : sender)) {
        OdcContainer().GetLists()[index]->Assign(lists[index]);
      }
    }
  }
  inherited::GetChange(sender);
}

TOdcContainer& TOdcContainerCtrl::GetContainer() {
  if (!IsDesigning()) {
    return OdcContainer();
  }
  if (FDesignContainer == nullptr) {
    FDesignContainer = Create<TOdcContainer>(this);
  }
  return *FDesignContainer;
}

void TOdcContainerCtrl::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  for (TOdcCustomContainer* list : GetContainer().GetLists()) {
    filer.DefineBinaryProperty(
        list->ClassName().substr(kClassPrefix.size()), [list](TStream& stream) { list->LoadFromStream(stream); },
        [list](TStream& stream) { list->SaveToStream(stream); }, !list->GetEmpty());
  }
}

void TOdcContainerCtrl::BeforeDestruction() {
  if (IsDesigning()) {
    for (TOdcCustomContainer* list : OdcContainer().GetLists()) {
      list->Clear();
    }
  }
  inherited::BeforeDestruction();
}

TOdcContainer& OdcContainer() {
  Assert(Instance != nullptr, "The support library is not running");
  return *Instance;
}

void OdcCreateContainer() {
  RegisterClasses<TOdcBitmapList, TOdcBitmapListItem, TOdcImageList, TOdcImageListItem, TOdcStringList,
                  TOdcStringListItem, TOdcWaveList, TOdcWaveListItem, TOdcContainerCtrl>();
  Instance = Create<TOdcContainer>(nullptr);
}

void OdcFreeContainer() {
  Instance->Free();
  Instance = nullptr;
}

bool OdcIsGlobalIdent(const TOdcCustomImageList* list) {
  return std::ranges::count(GlobalImageLists(), list) > 0;
}

void OdcWriteGlobalIdent(TWriter& writer, const TOdcCustomImageList* list) {
  if (OdcIsGlobalIdent(list)) {
    writer.WriteString(OdcICGetSignature(list->GetContainerType()));
  }
}

TOdcCustomImageList* OdcReadGlobalIdent(TReader& reader) {
  const AnsiString identity = reader.ReadString();
  for (TOdcCustomImageList* list : GlobalImageLists()) {
    if (identity == OdcICGetSignature(list->GetContainerType())) {
      return list;
    }
  }
  return nullptr;
}

bool OdcIsSingleItemImageList(const TOdcCustomImageList* list) {
  return dynamic_cast<const TOdcBitmapList*>(list) != nullptr;
}

}  // namespace tamsenvue

#include "framework/graphics/ImageList.h"

#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "framework/streaming/Filer.h"

namespace tamsenvue {
namespace {

constexpr int kMaxImageSize = 1024;

COLORREF ListColor(TColor color) {
  return color == clNone ? CLR_NONE : color == clDefault ? CLR_DEFAULT : ColorToRGB(color);
}

int CheckAdded(int index) {
  if (index < 0) {
    throw EInvalidOperation(L"Invalid image size");
  }
  return index;
}

}  // namespace

TChangeLink::~TChangeLink() {
  if (FSender != nullptr) {
    FSender->UnRegisterChanges(*this);
  }
}

void TCustomImageList::Publish(TPropertyTable<TCustomImageList>& table) {
  using T = TCustomImageList;
  table.Declare("BkColor", &T::GetBkColor, &T::SetBkColor).Default(clNone);
  table.Declare("BlendColor", &T::GetBlendColor, &T::SetBlendColor).Default(clNone);
  table.Declare("Height", &T::GetHeight, &T::SetHeight).Default(kDefaultSize).Range(1, kMaxImageSize);
  table.Declare("ImageType", &T::GetImageType, &T::SetImageType).Default(itImage);
  table.Declare("Width", &T::GetWidth, &T::SetWidth).Default(kDefaultSize).Range(1, kMaxImageSize);
}

void TImageList::Publish(TPropertyTable<TImageList>& table) {
  table.Expose({"BkColor", "BlendColor", "Height", "ImageType", "Width"});
}

void TCustomImageList::BeforeDestruction() {
  for (TChangeLink* link : std::exchange(FLinks, {})) {
    link->FSender = nullptr;
  }
  inherited::BeforeDestruction();
}

void TCustomImageList::SetSize(TSize size) {
  if (size.cx < 1 || size.cy < 1) {
    throw EInvalidOperation(L"Invalid image size");
  }
  if (Store(FSize, size)) {
    SetHandle(nullptr);
  }
}

int TCustomImageList::GetCount() const {
  return FHandle ? ::ImageList_GetImageCount(FHandle.get()) : 0;
}

HIMAGELIST TCustomImageList::GetHandle() const {
  if (!FHandle) {
    FHandle.reset(GdiCheck(::ImageList_Create(FSize.cx, FSize.cy, ILC_COLOR24 | ILC_MASK, 0, kAllocBy)));
  }
  return FHandle.get();
}

void TCustomImageList::SetHandle(TImageListHandle handle) {
  FHandle = std::move(handle);
  int width = 0;
  int height = 0;
  if (FHandle && ::ImageList_GetIconSize(FHandle.get(), &width, &height) != FALSE) {
    FSize = {width, height};
  }
  Change();
}

int TCustomImageList::Add(const TBitmap& images, const TBitmap* mask) {
  const TBitmapHandle opaque =
      mask == nullptr ? TBitmap(images.GetWidth(), images.GetHeight()).CreateMask(clBlack) : nullptr;
  const int index =
      CheckAdded(::ImageList_Add(GetHandle(), images.GetHandle(), opaque ? opaque.get() : mask->GetHandle()));
  Change();
  return index;
}

int TCustomImageList::AddMasked(const TBitmap& images, TColor maskColor) {
  if (maskColor == clNone || images.GetEmpty()) {
    return images.GetEmpty() ? -1 : Add(images, nullptr);
  }
  // The system blackens the masked pixels of the bitmap that it is given.
  TBitmap copy;
  copy.Assign(&images);
  copy.SetPixelFormat(pf24bit);
  const TColor color = maskColor == clDefault ? images.GetTransparentColor() : maskColor;
  const int index = CheckAdded(::ImageList_AddMasked(GetHandle(), copy.GetHandle(), ColorToRGB(color)));
  Change();
  return index;
}

void TCustomImageList::Clear() {
  ::ImageList_RemoveAll(GetHandle());
  Change();
}

bool TCustomImageList::Overlay(int index, int overlay) {
  return ::ImageList_SetOverlayImage(GetHandle(), index, overlay + 1) != FALSE;
}

TIconHandle TCustomImageList::CreateIcon(int index) const {
  CheckIndex(index, GetCount());
  return TIconHandle(GdiCheck(::ImageList_GetIcon(GetHandle(), index, ILD_NORMAL)));
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  DoDraw(index, canvas, x, y, FImageType == itMask ? ILD_MASK : ILD_NORMAL, enabled);
}

void TCustomImageList::DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled) const {
  if (index < 0 || index >= GetCount()) {
    return;
  }
  if (enabled) {
    ::ImageList_DrawEx(GetHandle(), index, canvas.GetHandle(), x, y, 0, 0, ListColor(FBkColor), ListColor(FBlendColor),
                       style);
  } else {
    DrawDisabled(index, canvas, x, y);
  }
}

void TCustomImageList::DrawDisabled(int index, TCanvas& canvas, int x, int y) const {
  ::DrawStateW(canvas.GetHandle(), nullptr, nullptr, reinterpret_cast<LPARAM>(CreateIcon(index).get()), 0, x, y,
               FSize.cx, FSize.cy, DST_ICON | DSS_DISABLED);
}

void TCustomImageList::RegisterChanges(TChangeLink& link) {
  if (link.FSender != nullptr) {
    link.FSender->UnRegisterChanges(link);
  }
  link.FSender = this;
  FLinks.push_back(&link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink& link) {
  if (std::erase(FLinks, &link) > 0) {
    link.FSender = nullptr;
  }
}

void TCustomImageList::Change() {
  for (TChangeLink* link : std::vector(FLinks)) {
    if (std::ranges::count(FLinks, link) > 0) {
      link->OnChange(this);
    }
  }
}

void TCustomImageList::DefineProperties(TFiler& filer) {
  const auto read = [this](TStream& stream) {
    TBitmap strip;
    strip.LoadFromStream(stream);
    Clear();
    AddMasked(strip, clFuchsia);
  };
  const auto write = [this](TStream& stream) {
    TBitmap strip(0, 0, pf24bit);
    strip.GetCanvas().GetBrush().SetColor(clFuchsia);
    strip.SetSize(FSize.cx * GetCount(), FSize.cy);
    for (int index = 0; index < GetCount(); ++index) {
      ::ImageList_Draw(GetHandle(), index, strip.GetCanvas().GetHandle(), index * FSize.cx, 0, ILD_TRANSPARENT);
    }
    strip.SaveToStream(stream);
  };
  filer.DefineBinaryProperty("Bitmap", read, write, GetCount() > 0);
}

}  // namespace tamsenvue

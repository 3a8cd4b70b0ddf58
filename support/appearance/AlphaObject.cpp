#include "support/appearance/AlphaObject.h"

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/drawing/PixelEffects.h"
#include "support/lists/GlobalContainer.h"

namespace tamsenvue {

TOdcAlphaObject::TOdcAlphaObject(TPersistent* owner) : FOwner(owner) {
  FFillObject.OnChange = {this, &TOdcAlphaObject::GetChange};
}

void TOdcAlphaObject::Publish(TPropertyTable<TOdcAlphaObject>& table) {
  using T = TOdcAlphaObject;
  table.Add("ImageList", &T::GetImageList, &T::SetImageList).Stored(&T::HasControl);
  table.Add("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(0);
  table.Add("ListIndex", &T::GetListIndex, &T::SetListIndex).Default(0);
  table.Add("Strength", &T::GetStrength, &T::SetStrength).Stored(&T::HasNonDefaultStrength);
  table.Add("FillObject", &T::GetFillObject);
}

void TOdcAlphaObject::SetStrength(float /*value*/) {
  if (Store(FStrength, 0.0F)) {
    GetChange(this);
  }
}

void TOdcAlphaObject::SetImageList(TOdcCustomImageList* /*value*/) {
  FImageList = nullptr;
  GetIMLChange(nullptr);
}

void TOdcAlphaObject::SetListIndex(int /*value*/) {
  FListIndex = 0;
  GetIMLChange(nullptr);
}

void TOdcAlphaObject::SetImageIndex(int /*value*/) {
  FImageIndex = 0;
  GetIMLChange(nullptr);
}

bool TOdcAlphaObject::IMLEmpty() const {
  return FImageList == nullptr || !FImageList->IsValidItem(FListIndex, FImageIndex);
}

void TOdcAlphaObject::GetIMLChange(TObject* /*sender*/) {
  if (IMLEmpty()) {
    FFillObject.GetListBitmap().Assign(nullptr);
  } else {
    FImageList->GetBitmapItem(FListIndex, FImageIndex, FFillObject.GetListBitmap());
  }
  GetChange(&FFillObject);
}

bool TOdcAlphaObject::HasControl() const {
  return FImageList != nullptr && !OdcIsGlobalIdent(FImageList);
}

bool TOdcAlphaObject::HasNonDefaultStrength() const {
  const auto millionths = [](float strength) { return static_cast<int>(strength * 1e6); };
  return millionths(FStrength) != millionths(kDefaultStrength);
}

void TOdcAlphaObject::AlphaBlend(TBitmap& bitmap) const {
  AlphaBlend(bitmap, bitmap.GetBounds());
}

void TOdcAlphaObject::AlphaBlend(TBitmap& bitmap, const TRect& area) const {
  if (!IsActive() || bitmap.GetEmpty() || area.IsEmpty()) {
    return;
  }
  TBitmap fill(area.Width(), area.Height(), pf24bit);
  FFillObject.FillCanvas(fill.GetCanvas(), fill.GetBounds(), clWhite);
  bitmap.SetPixelFormat(pf24bit);
  const TRect inclusive(area.left, area.top, area.right - 1, area.bottom - 1);
  OdcBMPAlphaBlend(bitmap, fill, inclusive, {}, bitmap, FStrength, area.TopLeft());
}

void TOdcAlphaObject::ControlBlend(const TBitmap& source, const TRect& sourceRect, const TRect& partRect,
                                   TCanvas& canvas, const TRect& destination) const {
  if (sourceRect.IsEmpty()) {
    return;
  }
  TBitmap copy(sourceRect.Width(), sourceRect.Height(), pf24bit);
  copy.GetCanvas().CopyRect(copy.GetBounds(), source.GetCanvas(), sourceRect);
  AlphaBlend(copy);
  canvas.CopyRect(destination, copy.GetCanvas(), partRect);
}

WideString TOdcAlphaObject::GetSetStr() const {
  // By fill style.
  static constexpr const wchar_t* kKinds[] = {L"", L"", L"brush", L"bmp", L"bmp", L"grad"};
  if (!IsActive()) {
    return L"{Disabled}";
  }
  return Format(L"{Enabled (%s), strength: %.3f}", kKinds[Ord(FFillObject.GetStyle())], double{FStrength});
}

void TOdcAlphaObject::Assign(const TPersistent* source) {
  const auto* alpha = dynamic_cast<const TOdcAlphaObject*>(source);
  if (alpha == nullptr) {
    inherited::Assign(source);
  } else if (alpha != this) {
    FStrength = alpha->FStrength;
    FImageList = alpha->FImageList;
    FListIndex = alpha->FListIndex;
    FImageIndex = alpha->FImageIndex;
    SetFillObject(alpha->FFillObject);
  }
}

void TOdcAlphaObject::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Internal", [this](TReader& reader) { ReadIdent(reader); }, [this](TWriter& writer) { WriteIdent(writer); },
      OdcIsGlobalIdent(FImageList));
}

void TOdcAlphaObject::ReadIdent(TReader& reader) {
  SetImageList(OdcReadGlobalIdent(reader));
}

void TOdcAlphaObject::WriteIdent(TWriter& writer) const {
  OdcWriteGlobalIdent(writer, FImageList);
}

}  // namespace tamsenvue

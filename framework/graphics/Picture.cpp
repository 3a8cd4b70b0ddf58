#include "framework/graphics/Picture.h"

#include <limits>

#include "framework/streaming/Filer.h"

namespace tamsenvue {
namespace {

struct TIconDirectory {
  WORD Reserved, Type, Count;
};

struct TIconEntry {
  BYTE Width, Height, Colors, Reserved;
  WORD Planes, Bits;
  DWORD Size, Offset;
};

[[noreturn]] void RaiseInvalidIcon() {
  throw EInvalidGraphic(L"Icon image is not valid");
}

// The image of an ICO file that is nearest to the system's icon size, checked to be complete.
TBytes ReadBestImage(TStream& file) try {
  const auto directory = file.ReadValue<TIconDirectory>();
  if (directory.Reserved != 0 || directory.Type != 1 || directory.Count == 0) {
    RaiseInvalidIcon();
  }
  std::vector<TIconEntry> entries(file.CheckCount(directory.Count, sizeof(TIconEntry)));
  file.ReadBuffer(entries.data(), entries.size() * sizeof(TIconEntry));
  const TIconEntry best =
      std::ranges::min(entries, {}, [](auto entry) { return std::abs(entry.Width - ::GetSystemMetrics(SM_CXICON)); });

  file.SetPosition(best.Offset);
  TMemoryStream image(file.ReadBytes(best.Size));
  const auto header = image.ReadValue<BITMAPINFOHEADER>();
  if (header.biSize != sizeof header || header.biWidth < 1 || header.biWidth > UINT8_MAX || header.biHeight < 2 ||
      header.biHeight > 2 * UINT8_MAX || header.biBitCount > 32 || header.biClrUsed != 0 ||
      header.biCompression != BI_RGB) {
    RaiseInvalidIcon();
  }
  image.ReadBytes(header.biBitCount <= 8 ? sizeof(RGBQUAD) << header.biBitCount : 0);
  image.CheckCount(header.biHeight / 2,
                   BytesPerScanLine(header.biWidth, header.biBitCount) + BytesPerScanLine(header.biWidth, 1));
  return image.GetBytes();
} catch (const EReadError&) {
  RaiseInvalidIcon();
}

}  // namespace

void TIcon::Replace(TIconHandle handle, TBytes file) {
  ICONINFO info{};
  BITMAP mask{};
  if (handle && ::GetIconInfo(handle.get(), &info) != FALSE) {
    ::GetObjectW(TBitmapHandle(info.hbmMask).get(), sizeof mask, &mask);
  }
  // A monochrome icon keeps its image below its mask.
  FSize = {mask.bmWidth, TBitmapHandle(info.hbmColor) ? mask.bmHeight : mask.bmHeight / 2};
  FHandle = std::move(handle);
  FFile = std::move(file);
  Changed();
}

void TIcon::SetHandle(TIconHandle handle) {
  Replace(std::move(handle), {});
}

void TIcon::Draw(TCanvas& canvas, const TRect& bounds) const {
  ::DrawIconEx(canvas.GetHandle(), bounds.left, bounds.top, GetHandle(), bounds.Width(), bounds.Height(), 0, nullptr,
               DI_NORMAL);
}

void TIcon::Assign(const TPersistent* source) {
  if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
    Replace(TIconHandle(icon->FHandle ? ::CopyIcon(icon->GetHandle()) : nullptr), icon->FFile);
  } else if (source == nullptr) {
    SetHandle(nullptr);
  } else {
    inherited::Assign(source);
  }
}

void TIcon::LoadFromStream(TStream& stream) {
  constexpr DWORD kIconVersion = 0x30000;
  TMemoryStream file(stream.ReadBytes(stream.GetRemaining()));
  TIconHandle handle;
  if (file.GetSize() > 0) {
    TBytes image = ReadBestImage(file);
    handle.reset(
        ::CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE, kIconVersion, 0, 0, 0));
    if (!handle) {
      RaiseInvalidIcon();
    }
  }
  Replace(std::move(handle), file.GetBytes());
}

void TIcon::SaveToStream(TStream& stream) const {
  if (FHandle && FFile.empty()) {
    throw EInvalidGraphicOperation(L"An icon that was not loaded from a file cannot be saved");
  }
  stream.WriteBytes(FFile);
}

void TPicture::SetGraphic(TOwned<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  if (FGraphic) {
    FGraphic->OnChange = [this](TObject*) { OnChange(this); };
  }
  OnChange(this);
}

TBitmap& TPicture::GetBitmap() {
  if (!HoldsBitmap()) {
    SetGraphic(MakeOwned<TBitmap>());
  }
  return static_cast<TBitmap&>(*FGraphic);
}

void TPicture::Assign(const TPersistent* source) {
  if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
    Assign(picture->GetGraphic());
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
    auto copy = graphic->ClassType().CreateObject<TGraphic>();
    copy->Assign(graphic);
    SetGraphic(std::move(copy));
  } else if (source == nullptr) {
    SetGraphic(nullptr);
  } else {
    inherited::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent& destination) const {
  if (dynamic_cast<TGraphic*>(&destination) != nullptr) {
    destination.Assign(GetGraphic());
  } else {
    inherited::AssignTo(destination);
  }
}

void TPicture::LoadFromStream(TStream& stream) {
  char first = 'B';
  stream.Seek(-static_cast<std::int64_t>(stream.Read(&first, 1)), soCurrent);
  auto graphic = (first == '\0' ? TIcon::Class() : TBitmap::Class()).CreateObject<TGraphic>();
  graphic->LoadFromStream(stream);
  SetGraphic(std::move(graphic));
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { LoadFromStream(stream); },
      [this](TStream& stream) { FGraphic->SaveToStream(stream); }, FGraphic && !FGraphic->GetEmpty());
}

}  // namespace tamsenvue

#include "tree/paint/SharedImages.h"

#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"
#include "tree/Platform.h"

namespace tamsenvue {
namespace {

constexpr TSize kStripImageSize{16, 16};
constexpr int kLookCount = 4;
constexpr TColor kSystemMaskColor = clRed;

constexpr std::pair<TCheckImageKind, const wchar_t*> kMappedStrips[] = {{ckLightCheck, L"TREE_CHECK_LIGHT"},
                                                                        {ckDarkCheck, L"TREE_CHECK_DARK"},
                                                                        {ckLightTick, L"TREE_TICK_LIGHT"},
                                                                        {ckDarkTick, L"TREE_TICK_DARK"},
                                                                        {ckFlat, L"TREE_FLAT"}};

constexpr std::pair<TColor, TColor> kColorMap[] = {
    {clWhite, clWindow}, {clSilver, clBtnFace}, {clGray, clBtnShadow}, {clBlack, clBtnText}};

constinit std::unique_ptr<TSharedImages> sharedImages;

TOwned<TImageList> MakeList(TSize size) {
  auto list = MakeOwned<TImageList>(nullptr);
  const UINT flags = (Platform().IsWinNT ? ILC_COLOR32 : ILC_COLOR16) | ILC_MASK;
  list->SetHandle(TImageListHandle(GdiCheck(::ImageList_Create(size.cx, size.cy, flags, 0, list->GetAllocBy()))));
  return list;
}

void MapToSystemColors(TBitmap& bitmap) {
  const auto toPixel = [](TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return static_cast<std::uint32_t>(RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)));
  };
  constexpr std::uint32_t kColorBits = 0xFFFFFF;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (std::uint32_t& pixel : bitmap.GetPixelRow(y)) {
      for (const auto& [drawn, shown] : kColorMap) {
        // The drawn colours are greys, so their channel order does not matter.
        if ((pixel & kColorBits) == static_cast<std::uint32_t>(drawn)) {
          pixel = toPixel(shown);
          break;
        }
      }
    }
  }
}

UINT FrameControlFlags(int image) {
  constexpr UINT kLooks[kLookCount] = {0, DFCS_HOT, DFCS_PUSHED, DFCS_INACTIVE};
  const bool radio = image < kBoxUncheckedImage;
  const bool checked = image >= (radio ? kRadioCheckedImage : kBoxCheckedImage);
  return (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | (image >= kBoxMixedImage ? DFCS_BUTTON3STATE : 0) |
         (checked ? DFCS_CHECKED : 0) | kLooks[(image - kRadioUncheckedImage) % kLookCount];
}

// The system has no pictures for the push buttons, so they are taken from `buttons`.
TOwned<TImageList> MakeSystemList(UINT style, const TCustomImageList& buttons) {
  const TSize size(::GetSystemMetrics(SM_CXMENUCHECK), ::GetSystemMetrics(SM_CYMENUCHECK));
  auto list = MakeList(size);
  list->SetBkColor(clWhite);
  TBitmap bitmap(size.cx, size.cy, pf24bit);
  TCanvas& canvas = bitmap.GetCanvas();
  for (int image = 0; image < kCheckImageCount; ++image) {
    canvas.GetBrush().SetColor(kSystemMaskColor);
    canvas.FillRect(bitmap.GetBounds());
    if (image >= kButtonImage) {
      buttons.Draw(canvas, (size.cx - buttons.GetWidth()) / 2, (size.cy - buttons.GetHeight()) / 2, image);
    } else if (image >= kRadioUncheckedImage) {
      TRect frame(1, 2, size.cx - 2, size.cy - 1);
      ::DrawFrameControl(canvas.GetHandle(), &frame, DFC_BUTTON, FrameControlFlags(image) | style);
    }
    list->AddMasked(bitmap, kSystemMaskColor);
  }
  return list;
}

}  // namespace

TSharedImages::TSharedImages() : FUtilityImages(MakeList(kStripImageSize)) {
  for (const auto& [kind, resource] : kMappedStrips) {
    FCheckImages[Ord(kind)] = MakeList(kStripImageSize);
  }
  ReloadMapped();
  FCheckImages[Ord(ckXP)] = MakeList(kStripImageSize);
  Load(*GetCheckImages(ckXP), L"TREE_XP", false);
  FCheckImages[Ord(ckSystem)] = MakeSystemList(0, *GetCheckImages(ckDarkCheck));
  FCheckImages[Ord(ckSystemFlat)] = MakeSystemList(DFCS_FLAT, *GetCheckImages(ckFlat));
}

void TSharedImages::ReloadMapped() {
  for (const auto& [kind, resource] : kMappedStrips) {
    Load(*GetCheckImages(kind), resource, true);
  }
  Load(*FUtilityImages, L"TREE_UTILITIES", true);
}

void TSharedImages::Load(TCustomImageList& list, const wchar_t* resource, bool mapColors) {
  const std::scoped_lock lock(FLock);
  TBitmap strip;
  if (FindResourceBytes(ModuleInstance(), resource, RT_BITMAP)) {
    strip.LoadFromResource(ModuleInstance(), resource);
  }
  Assert(strip.GetHeight() > 0, Format("Internal image \"%s\" is missing or corrupt.", resource));
  if (mapColors) {
    MapToSystemColors(strip);
  }
  strip.SetPixelFormat(pf24bit);
  list.Clear();
  list.SetWidth(strip.GetHeight());
  list.SetHeight(strip.GetHeight());
  list.AddMasked(strip, strip.GetCanvas().GetPixel(0, 0));
}

TSharedImages& SharedImages() {
  if (!sharedImages) {
    sharedImages = std::make_unique<TSharedImages>();
  }
  return *sharedImages;
}

void FreeSharedImages() {
  sharedImages.reset();
}

}  // namespace tamsenvue

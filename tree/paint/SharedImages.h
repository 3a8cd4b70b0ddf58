#pragma once

#include <array>
#include <mutex>

#include "framework/graphics/ImageList.h"

namespace tamsenvue {

DECLARE_ENUM(TCheckImageKind, ckLightCheck, ckDarkCheck, ckLightTick, ckDarkTick, ckFlat, ckXP, ckCustom, ckSystem,
             ckSystemFlat);

// The layout of every check image list. Image 0 is blank; each of these is followed by its hot, pressed and disabled
// look.
inline constexpr int kRadioUncheckedImage = 1;
inline constexpr int kRadioCheckedImage = 5;
inline constexpr int kBoxUncheckedImage = 9;
inline constexpr int kBoxCheckedImage = 13;
inline constexpr int kBoxMixedImage = 17;
inline constexpr int kButtonImage = 21;
inline constexpr int kCheckImageCount = 25;
// How far those looks lie from the normal one.
inline constexpr int kHotLook = 1;
inline constexpr int kPressedLook = 2;
inline constexpr int kDisabledLook = 3;

// The utility images.
inline constexpr int kDropMarkLeftImage = 0;
inline constexpr int kDropMarkRightImage = 1;
inline constexpr int kSortDescendingImage = 2;
inline constexpr int kSortAscendingImage = 3;
inline constexpr int kThemedSortDescendingImage = 4;
inline constexpr int kThemedSortAscendingImage = 5;
inline constexpr int kHoverLineLeftImage = 6;
inline constexpr int kHoverLineMiddleImage = 7;
inline constexpr int kHoverLineRightImage = 8;

// The image lists that all trees share.
class TSharedImages {
 public:
  TSharedImages();

  // Null for ckCustom.
  TCustomImageList* GetCheckImages(TCheckImageKind kind) const { return FCheckImages.at(Ord(kind)).get(); }
  TCustomImageList& GetUtilityImages() const { return *FUtilityImages; }
  // Loads the lists again whose colours follow the system's.
  void ReloadMapped();

 private:
  void Load(TCustomImageList& list, const wchar_t* resource, bool mapColors);

  std::mutex FLock;
  std::array<TOwned<TImageList>, kEnumCount<TCheckImageKind>> FCheckImages;
  TOwned<TImageList> FUtilityImages;
};

// Made on first use.
TSharedImages& SharedImages();
// At shut-down.
void FreeSharedImages();

}  // namespace tamsenvue

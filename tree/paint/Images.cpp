#include "tree/paint/Images.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

// An image list can lay only this many overlays over its images by itself.
constexpr int kMaskedOverlayCount = 15;
constexpr TSize kThemedCheckSize{17, 16};

// Puts the image at the leading edge of the content, and moves that edge past it.
void AdjustImageBorder(const TCustomImageList& images, int vAlign, TTreePaintInfo& paintInfo, TTreeImageInfo& image) {
  TRect& content = paintInfo.ContentRect;
  if (paintInfo.IsLeftToRight()) {
    image.XPos = content.left;
    content.left += images.GetWidth() + kImageSpacing;
  } else {
    image.XPos = content.right - images.GetWidth();
    content.right -= images.GetWidth() + kImageSpacing;
  }
  image.YPos = content.top + vAlign - images.GetHeight() / 2;
}

int NormalCheckImage(TCheckType type, TCheckState state) {
  if (state == csMixedNormal || state == csMixedPressed) {
    return kBoxMixedImage;
  }
  const bool checked = state == csCheckedNormal || state == csCheckedPressed;
  switch (type) {
    case ctButton:
      return kButtonImage;
    case ctRadioButton:
      return checked ? kRadioCheckedImage : kRadioUncheckedImage;
    default:
      return checked ? kBoxCheckedImage : kBoxUncheckedImage;
  }
}

// The images of each control lie in the order of the theme's states.
TThemedElementDetails ThemedCheck(int image) {
  const auto stateAfter = [image](TThemedButton first, int firstImage) {
    return ThemeDetails(teButton, Ord(first) + image - firstImage);
  };
  if (image < kRadioUncheckedImage || image >= kCheckImageCount) {
    return TThemeServices::GetElementDetails(tbButtonDontCare);
  }
  return image >= kButtonImage ? stateAfter(tbPushButtonNormal, kButtonImage)
                               : stateAfter(tbRadioButtonUncheckedNormal, kRadioUncheckedImage);
}

void PaintThemedCheck(TCanvas& canvas, const TTreeImageInfo& image) {
  const TPoint origin(image.XPos - 1, image.YPos);
  ThemeServices().DrawElement(canvas.GetHandle(), ThemedCheck(image.Index), {origin, kThemedCheckSize});
  if (image.Index >= kButtonImage && image.Index < kCheckImageCount) {
    SharedImages().GetUtilityImages().Draw(canvas, origin.x, origin.y, kThemedSortDescendingImage);
  }
}

COLORREF ToImageListColor(TColor color) {
  return color == clNone ? CLR_NONE : color == clDefault ? CLR_DEFAULT : ColorToRGB(color);
}

}  // namespace

// --- The lists -------------------------------------------------------------------------------------------------------

TTreeImages::TTreeImages(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks)
    : TTreeViewPart(tree), FPaintHooks(paintHooks) {
  for (TSlot& slot : FSlots) {
    slot.Link.OnChange = {this, &TTreeImages::ImageListChange};
  }
}

void TTreeImages::SetList(TTreeImageInfoIndex role, TCustomImageList* value) {
  TSlot& slot = FSlots.at(Ord(role));
  if (slot.List == value) {
    return;
  }
  if (TCustomImageList* old = std::exchange(slot.List, value)) {
    old->UnRegisterChanges(slot.Link);
    if (!IsWatched(old)) {
      old->RemoveFreeNotification(&FTree);
    }
  }
  if (value != nullptr) {
    value->RegisterChanges(slot.Link);
    value->FreeNotification(&FTree);
  }
  if (FTree.IsLive()) {
    FTree.Invalidate();
  }
}

// One list may serve in several places, and has a single free notification for them all.
bool TTreeImages::IsWatched(const TCustomImageList* list) const {
  return std::ranges::count(FSlots, list, &TSlot::List) > 0 || FTree.GetHeader().GetImages() == list;
}

void TTreeImages::ForgetComponent(const TComponent* component) {
  if (GetList(iiCheck) == component) {
    FCheckImageKind = ckLightCheck;
  }
  for (TSlot& slot : FSlots) {
    if (slot.List == component) {
      std::exchange(slot.List, nullptr)->UnRegisterChanges(slot.Link);
      ImageListChange(nullptr);
    }
  }
}

void TTreeImages::ImageListChange(TObject* /*sender*/) {
  if (!FTree.IsDestroying()) {
    FTree.Invalidate();
  }
}

void TTreeImages::SetCheckImageKind(TCheckImageKind value) {
  if (Store(FCheckImageKind, value) && FTree.IsLive()) {
    FTree.InvalidateToBottom(nullptr);
  }
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TTreeImages::PlaceImages(TTreePaintInfo& paintInfo, bool isMainColumn, int vAlign) {
  // The room is that of the tree's own list, also for an image that the owner takes from another.
  const auto place = [&](TTreeImageInfoIndex index, const TCustomImageList* list) {
    if (list != nullptr && paintInfo.Image(index).Index > kNoImage) {
      AdjustImageBorder(*list, vAlign, paintInfo, paintInfo.Image(index));
    }
  };
  const auto askAndPlace = [&](TTreeImageInfoIndex index, TTreeImageKind kind) {
    if (GetList(index) != nullptr) {
      FPaintHooks.GetImageIndex(paintInfo, kind, index, GetList(index));
      place(index, GetList(index));
    }
  };

  paintInfo.ImageInfo = {};
  if (isMainColumn && FTree.ShowsCheckImages()) {
    paintInfo.Image(iiCheck).Index = FPaintHooks.GetCheckImage(paintInfo.Node);
    place(iiCheck, FTree.GetCheckImages());
  }
  askAndPlace(iiState, ikState);
  askAndPlace(iiNormal, paintInfo.Node->Has(vsSelected) ? ikSelected : ikNormal);
}

bool TTreeImages::IsEnabled(const TTreeNode* node) const {
  return FTree.GetEnabled() && !node->Has(vsDisabled);
}

int TTreeImages::GetCheckImage(const TTreeNode* node) const {
  if (node->CheckType == ctNone) {
    return kNoImage;
  }
  const int normal = NormalCheckImage(node->CheckType, node->CheckState);
  if (!IsEnabled(node)) {
    return normal + kDisabledLook;
  }
  if (TSet{csUncheckedPressed, csCheckedPressed, csMixedPressed}.Has(node->CheckState)) {
    return normal + kPressedLook;
  }
  return node == FTree.GetHotNode() ? normal + kHotLook : normal;
}

void TTreeImages::PaintCheckImage(const TTreePaintInfo& paintInfo) {
  const TTreeImageInfo& image = paintInfo.Image(iiCheck);
  if (FTree.HasState(tsUseThemes) && FCheckImageKind != ckCustom) {
    PaintThemedCheck(*paintInfo.Canvas, image);
  } else if (const TCustomImageList* list = FTree.GetCheckImages()) {
    TColor foreground = list->GetBlendColor();
    if (paintInfo.Node->Has(vsSelected) && !image.Ghosted) {
      const TTreeColors& colors = FTree.GetColors();
      foreground = FTree.HasFocusedLook() ? colors.GetFocusedSelectionColor() : colors.GetUnfocusedSelectionColor();
    }
    ::ImageList_DrawEx(list->GetHandle(), image.Index, paintInfo.Canvas->GetHandle(), image.XPos, image.YPos, 0, 0,
                       ToImageListColor(list->GetBkColor()), ToImageListColor(foreground), ILD_TRANSPARENT);
  }
}

bool TTreeImages::IsBlended(const TTreeNode* node, bool ghosted) const {
  const bool marksSelection =
      node->Has(vsSelected) && !FTree.HasOption(toFullRowSelect) && !FTree.HasOption(toGridExtensions);
  const bool cut = node->Has(vsCutOrCopy) && FTree.HasState(tsCutPending);
  return (ghosted || marksSelection || cut) && FTree.HasOption(toUseBlendedImages) &&
         (FTree.HasOption(toGhostedIfUnfocused) || FTree.Focused());
}

void TTreeImages::PaintImage(TTreePaintInfo& paintInfo, TTreeImageInfoIndex index, bool doOverlay) {
  const TTreeImageInfo& image = paintInfo.Image(index);
  TTreeImageInfo& overlay = paintInfo.Image(iiOverlay);
  overlay.Index = kNoImage;
  if (doOverlay) {
    FPaintHooks.GetImageIndex(paintInfo, ikOverlay, iiOverlay, GetList(iiNormal));
  }

  const TTreeNode* node = paintInfo.Node;
  TCustomImageList& list = *image.Images;
  list.SetBlendColor(node->Has(vsSelected) && !image.Ghosted ? clDefault : FTree.GetColor());
  const UINT style = ILD_TRANSPARENT | (list.GetImageType() == itMask ? ILD_MASK : ILD_NORMAL) |
                     (IsBlended(node, image.Ghosted) ? ILD_BLEND50 : 0);
  const bool maskedOverlay = overlay.Index > kNoImage && overlay.Index < kMaskedOverlayCount;
  const UINT overlayMask = maskedOverlay ? INDEXTOOVERLAYMASK(overlay.Index + 1) : 0;
  list.DoDraw(image.Index, *paintInfo.Canvas, image.XPos, image.YPos, style | overlayMask, IsEnabled(node));
  if (overlay.Index >= kMaskedOverlayCount && overlay.Images != nullptr) {
    overlay.Images->DoDraw(overlay.Index, *paintInfo.Canvas, image.XPos, image.YPos, style, IsEnabled(node));
  }
}

}  // namespace tamsenvue

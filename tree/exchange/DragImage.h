#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/Set.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

class TBaseTree;

DECLARE_ENUM(TTreeDragMoveRestriction, dmrNone, dmrHorizontalOnly, dmrVerticalOnly);
DECLARE_ENUM(TTreeDragImageState, disHidden, disInDrag, disPrepared, disSystemSupport);
using TTreeDragImageStates = TSet<TTreeDragImageState>;

// The picture that follows the pointer during a drag. The shell draws it when it can; otherwise it is blended straight
// onto the screen, over a saved copy of what lies beneath. Points are in screen coordinates.
class TTreeDragImage {
 public:
  explicit TTreeDragImage(TBaseTree& owner) : FOwner(owner) {}
  ~TTreeDragImage() { EndDrag(); }
  TTreeDragImage(const TTreeDragImage&) = delete;
  TTreeDragImage& operator=(const TTreeDragImage&) = delete;

  // Offers the picture to the shell if there is a data object to carry it. An own image starts hidden.
  void PrepareDrag(const TBitmap& picture, TPoint imagePosition, TPoint hotSpot, IDataObject* dataObject);
  void ShowDragImage();
  void HideDragImage();
  void EndDrag();

  // Follows the pointer. `forceRepaint` lets the owner paint while the image is off the screen. Returns whether there
  // was anything to do.
  bool DragTo(TPoint point, bool forceRepaint);
  bool WillMove(TPoint point) const;
  // Has `tree` paint `area`, a part of its client area, into the saved background. `visibleRegion` is the part of the
  // screen that its window shows.
  void RecaptureBackground(TBaseTree& tree, const TRect& area, HRGN visibleRegion, bool captureNCArea,
                           bool reshowDragImage);

  TTreeDragImageStates GetStates() const { return FStates; }
  // Whether an own image is on the screen.
  bool GetVisible() const { return FStates == TTreeDragImageStates{disInDrag, disPrepared}; }
  // Empty unless it is visible.
  TRect GetDragImageRect() const;

  // The weight of the picture against the background, out of 256.
  std::uint8_t Transparency = 128;
  // Brightness that is added to the picture when it is prepared, and to the blend of picture and background.
  std::int8_t PreBlendBias = 0;
  std::int8_t PostBlendBias = 0;
  // Lets the picture fade towards its edges. One with a key colour always does.
  bool Fade = false;
  TTreeDragMoveRestriction MoveRestriction = dmrNone;
  // The colour that stays fully transparent.
  TColor ColorKey = clNone;

 private:
  bool HandToShell(const TBitmap& picture, IDataObject& dataObject) const;
  void MakeAlphaChannel(const TBitmap& source, TBitmap& target) const;
  void InternalShowDragImage(HDC screen);
  TPoint DeltaTo(TPoint point) const;
  void Slide(HDC screen, TPoint delta);
  void RestoreScreen(HDC screen, const TRect& part) const;
  void CaptureScreen(HDC screen, const TRect& part);

  TBaseTree& FOwner;
  // The picture with its alpha channel, the screen beneath it, and the blend of the two.
  std::unique_ptr<TBitmap> FDragImage;
  std::unique_ptr<TBitmap> FBackImage;
  std::unique_ptr<TBitmap> FAlphaImage;
  TPoint FImagePosition;
  TPoint FLastPosition;
  TTreeDragImageStates FStates;
};

}  // namespace tamsenvue

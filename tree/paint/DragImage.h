#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/Com.h"
#include "framework/core/Set.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

class TBaseTree;

DECLARE_ENUM(TTreeDragMoveRestriction, dmrNone, dmrHorizontalOnly, dmrVerticalOnly);
DECLARE_ENUM(TTreeDragImageState, disHidden, disInDrag, disPrepared, disSystemSupport);
using TTreeDragImageStates = TSet<TTreeDragImageState>;

// The shell's service that draws a drag image, an IDragSourceHelper; null where there is none.
TComPtr<IUnknown> CreateShellDragSourceHelper();

// A translucent picture that follows the pointer. It is handed to the shell where that is possible, and is otherwise
// drawn straight on the screen, over a saved copy of what lies under it. Points are in screen coordinates.
class TTreeDragImage {
 public:
  explicit TTreeDragImage(TBaseTree& owner) : FOwner(owner) {}
  ~TTreeDragImage() { EndDrag(); }
  TTreeDragImage(const TTreeDragImage&) = delete;
  TTreeDragImage& operator=(const TTreeDragImage&) = delete;

  // The picture's weight, of 255.
  std::uint8_t GetTransparency() const { return FTransparency; }
  void SetTransparency(std::uint8_t value) { FTransparency = value; }
  // The brightness that is added to the picture, and to its blend with the background.
  std::int8_t GetPreBlendBias() const { return FPreBlendBias; }
  void SetPreBlendBias(std::int8_t value) { FPreBlendBias = value; }
  std::int8_t GetPostBlendBias() const { return FPostBlendBias; }
  void SetPostBlendBias(std::int8_t value) { FPostBlendBias = value; }
  // The picture fades towards its edges with this, and also whenever it has a colour key.
  bool GetFade() const { return FFade; }
  void SetFade(bool value) { FFade = value; }
  // The colour that is left out.
  TColor GetColorKey() const { return FColorKey; }
  void SetColorKey(TColor value) { FColorKey = value; }
  TTreeDragMoveRestriction GetMoveRestriction() const { return FMoveRestriction; }
  void SetMoveRestriction(TTreeDragMoveRestriction value) { FMoveRestriction = value; }

  TTreeDragImageStates GetStates() const { return FStates; }
  bool GetVisible() const { return FStates == TTreeDragImageStates{disInDrag, disPrepared}; }
  // Empty unless visible.
  TRect GetDragImageRect() const;

  // The shell is tried only with a data object. Our own image starts hidden.
  void PrepareDrag(const TBitmap& picture, TPoint imagePosition, TPoint hotSpot, IDataObject* dataObject);
  void ShowDragImage();
  void HideDragImage();
  void EndDrag();
  bool WillMove(TPoint point) const { return GetVisible() && GetMove(point) != TPoint(); }
  // With `forceRepaint`, the owner paints what is invalid while the image is off the screen. False when nothing was
  // to do.
  bool DragTo(TPoint point, bool forceRepaint);
  // Has a tree paint a part of its client area, and optionally its frame, into the saved background. The region is in
  // screen coordinates, and is left as it is.
  void RecaptureBackground(TBaseTree& tree, const TRect& area, HRGN visibleRegion, bool captureNCArea,
                           bool reshowDragImage);

  std::function<TComPtr<IUnknown>()> CreateHelper = CreateShellDragSourceHelper;

 private:
  bool HandToShell(const TBitmap& picture, IDataObject& dataObject) const;
  void MakeAlphaChannel(TBitmap& source, TBitmap& target) const;
  TPoint GetMove(TPoint point) const;
  TRect GetBounds() const { return {FImagePosition, TSize(FBackImage->GetWidth(), FBackImage->GetHeight())}; }
  void Capture(HDC screen, TBitmap& into, TPoint position) const;
  void Slide(HDC screen, TPoint move);
  void InternalShowDragImage(HDC screen);

  TBaseTree& FOwner;
  std::unique_ptr<TBitmap> FBackImage;
  // Where background and picture are blended.
  std::unique_ptr<TBitmap> FAlphaImage;
  std::unique_ptr<TBitmap> FDragImage;
  TPoint FImagePosition;
  TPoint FLastPosition;
  std::uint8_t FTransparency = 128;
  std::int8_t FPreBlendBias = 0;
  std::int8_t FPostBlendBias = 0;
  bool FFade = false;
  TTreeDragMoveRestriction FMoveRestriction = dmrNone;
  TColor FColorKey = clNone;
  TTreeDragImageStates FStates;
};

}  // namespace tamsenvue

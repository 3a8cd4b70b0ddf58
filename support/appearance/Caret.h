#pragma once

#include <cstdint>

#include "framework/controls/WinControl.h"
#include "framework/graphics/Bitmap.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

class TOdcCustomImageList;

DECLARE_ENUM(TOdcCaretStyles, csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock);
DECLARE_ENUM(TOdcCaretBitmap, cbBmpSize, cbTile, cbStretch);

// The system caret of a control that draws its own text. The settings notify nobody, and take effect with the next
// BuildCaret. The system's blink time is ours only until the caret is hidden or destroyed.
class TOdcCaret : public TOdcObject {
  DECLARE_CLASS(TOdcCaret, TOdcObject);

 public:
  explicit TOdcCaret(TWinControl* owner);
  ~TOdcCaret() override;

  TOdcCaretStyles GetStyle() const { return FStyle; }
  void SetStyle(TOdcCaretStyles value) { FStyle = value; }
  // Milliseconds; INFINITE for a caret that does not blink.
  std::uint32_t GetBlinkRate() const { return FBlinkRate; }
  void SetBlinkRate(std::uint32_t value) { FBlinkRate = value; }
  int GetWidth() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }
  int GetHeight() const { return FHeight; }
  void SetHeight(int value) { FHeight = value; }
  // The height of csDefault.
  int GetLineHeight() const { return FLineHeight; }
  void SetLineHeight(int value) { FLineHeight = value; }

  // The picture of csBitmap.
  TBitmap& GetBitmap() { return FBitmap; }
  void SetBitmap(const TBitmap& value) { FBitmap.Assign(&value); }
  TOdcCaretBitmap GetCaretBmpMode() const { return FCaretBmpMode; }
  void SetCaretBmpMode(TOdcCaretBitmap value) { FCaretBmpMode = value; }
  // Becomes null when the list is freed.
  TOdcCustomImageList* GetImageList() const;
  void SetImageList(TOdcCustomImageList* value);
  int GetListIndex() const { return FListIndex; }
  void SetListIndex(int value) { FListIndex = value; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value) { FImageIndex = value; }
  // Fetches the picture from the image list, if that has it.
  void GetIMLChange(TObject* sender);

  // Kept for the owner, in its own units.
  int GetCaretX() const { return FCaretX; }
  void SetCaretX(int value) { FCaretX = value; }
  int GetCaretY() const { return FCaretY; }
  void SetCaretY(int value) { FCaretY = value; }

  // Whether Enable may show the caret.
  bool GetAllowed() const { return FAllowed; }
  void SetAllowed(bool value) { FAllowed = value; }
  // Between Enable and Disable.
  bool GetShown() const { return FShown; }

  void BuildCaret();
  // Leaves the caret of another window alone.
  void DestroyCaret();
  void Enable();
  void Disable();
  // Only while the owner has the focus.
  void SetCaretPos(int x, int y);

  TPersistent* GetOwner() const override { return FOwner; }
  // Copies the blink rate, the size and the style of a caret, and ignores anything else.
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcCaret>& table);

 private:
  class TImageListReference;

  static constexpr int kDefaultWidth = 2;
  static constexpr int kDefaultHeight = 10;

  TSize GetShapeSize() const;
  void BuildCaretBitmap();

  TWinControl* FOwner;
  TOdcCaretStyles FStyle = csDefault;
  std::uint32_t FBlinkRate;
  int FWidth = kDefaultWidth;
  int FHeight = kDefaultHeight;
  int FLineHeight = 0;
  TBitmap FBitmap;
  TBitmap FCaretBitmap;
  TOdcCaretBitmap FCaretBmpMode = cbBmpSize;
  TOwned<TImageListReference> FImageList;
  int FListIndex = 0;
  int FImageIndex = 0;
  int FCaretX = 0;
  int FCaretY = 0;
  bool FAllowed = true;
  bool FBuilt = false;
  bool FShown = false;
};

}  // namespace tamsenvue

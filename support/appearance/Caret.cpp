#include "support/appearance/Caret.h"

#include "support/drawing/BitmapDrawing.h"
#include "support/lists/CustomImageList.h"

namespace tamsenvue {
namespace {

// The blink time is one setting for the whole desktop. One caret at a time borrows it from the user.
class TBlinkTime {
 public:
  UINT GetUserValue() const { return FBorrower != nullptr ? FUserValue : ::GetCaretBlinkTime(); }

  void Borrow(const TOdcCaret& caret) {
    FUserValue = GetUserValue();
    FBorrower = &caret;
    Set(caret.GetBlinkRate());
  }

  void GiveBack(const TOdcCaret& caret) {
    if (FBorrower != &caret) {
      return;
    }
    FBorrower = nullptr;
    if (FLastSet != FUserValue) {
      Set(FUserValue);
    }
  }

 private:
  void Set(UINT value) {
    FLastSet = value;
    if (::GetCaretBlinkTime() != value) {
      ::SetCaretBlinkTime(value);
    }
  }

  const TOdcCaret* FBorrower = nullptr;
  UINT FUserValue = 0;
  UINT FLastSet = 0;
};

constinit TBlinkTime BlinkTime;

bool HoldsCaret(HWND window) {
  GUITHREADINFO info{.cbSize = sizeof info};
  return window != nullptr && ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && info.hwndCaret == window;
}

}  // namespace

// Only a component is told when another is freed.
class TOdcCaret::TImageListReference : public TComponent {
  DECLARE_CLASS(TImageListReference, TComponent);

 public:
  explicit TImageListReference(TOdcCustomImageList& list) : inherited(nullptr), FList(&list) {}

  TOdcCustomImageList* Get() const { return FList; }

 protected:
  void AfterConstruction() override {
    inherited::AfterConstruction();
    FreeNotification(FList);
  }

  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (operation == opRemove && component == FList) {
      FList = nullptr;
    }
  }

 private:
  TOdcCustomImageList* FList;
};

TOdcCaret::TOdcCaret(TWinControl* owner) : FOwner(owner), FBlinkRate(BlinkTime.GetUserValue()) {}

TOdcCaret::~TOdcCaret() {
  DestroyCaret();
}

void TOdcCaret::Publish(TPropertyTable<TOdcCaret>& table) {
  using T = TOdcCaret;
  constexpr int kMaxWord = 65535;
  table.Add("BlinkRate", &T::GetBlinkRate, &T::SetBlinkRate);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(csDefault);
  table.Add("Width", &T::GetWidth, &T::SetWidth).Default(kDefaultWidth).Range(0, kMaxWord);
  table.Add("Height", &T::GetHeight, &T::SetHeight).Default(kDefaultHeight).Range(0, kMaxWord);
  table.Add("ImageList", &T::GetImageList, &T::SetImageList);
  table.Add("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(0).Range(0, kMaxWord);
  table.Add("ListIndex", &T::GetListIndex, &T::SetListIndex).Default(0).Range(0, kMaxWord);
  table.Add("CaretBmpMode", &T::GetCaretBmpMode, &T::SetCaretBmpMode).Default(cbBmpSize);
  table.Add("Bitmap", &T::GetBitmap);
}

TOdcCustomImageList* TOdcCaret::GetImageList() const {
  return FImageList ? FImageList->Get() : nullptr;
}

void TOdcCaret::SetImageList(TOdcCustomImageList* value) {
  FImageList = value != nullptr ? MakeOwned<TImageListReference>(*value) : nullptr;
}

void TOdcCaret::GetIMLChange(TObject* /*sender*/) {
  TOdcCustomImageList* list = GetImageList();
  if (list != nullptr && list->IsValidItem(FListIndex, FImageIndex)) {
    list->GetBitmapItem(FListIndex, FImageIndex, FBitmap);
  }
}

TSize TOdcCaret::GetShapeSize() const {
  switch (FStyle) {
    case csDefault:
      return {1, FLineHeight};
    case csUnder:
    case csOver:
      return {FWidth, 1};
    default:
      return {FWidth, FHeight};
  }
}

void TOdcCaret::BuildCaretBitmap() {
  DestroyCaret();
  FCaretBitmap.Assign(nullptr);
  FCaretBitmap.SetSize(FWidth, FHeight);
  const TOdcDrawMode mode = FCaretBmpMode == cbTile ? kDrawTile : kDrawStretch;
  OdcBmpDraw(FCaretBitmap.GetCanvas(), FCaretBitmap.GetBounds(), FBitmap, mode, clNone);
}

void TOdcCaret::BuildCaret() {
  if (FOwner == nullptr) {
    return;
  }
  HBITMAP shape = nullptr;
  if (FStyle == csBitmap && FCaretBmpMode == cbBmpSize) {
    shape = FBitmap.GetHandle();
  } else if (FStyle == csBitmap) {
    BuildCaretBitmap();
    shape = FCaretBitmap.GetHandle();
  }
  const TSize size = GetShapeSize();
  // Making a caret may reset the blink time, so the user's is noted before and ours is set again after.
  BlinkTime.Borrow(*this);
  ::CreateCaret(FOwner->GetHandle(), shape, size.cx, size.cy);
  FBuilt = true;
  BlinkTime.Borrow(*this);
}

void TOdcCaret::DestroyCaret() {
  BlinkTime.GiveBack(*this);
  FBuilt = false;
  if (FOwner != nullptr && HoldsCaret(FOwner->GetWindowHandle())) {
    ::DestroyCaret();
  }
}

void TOdcCaret::Enable() {
  if (FOwner == nullptr || FOwner->IsDesigning() || !FAllowed) {
    return;
  }
  FShown = true;
  if (!FBuilt) {
    BuildCaret();
  }
  BlinkTime.Borrow(*this);
  ::ShowCaret(FOwner->GetHandle());
}

void TOdcCaret::Disable() {
  FShown = false;
  if (FOwner != nullptr && FOwner->HandleAllocated()) {
    ::HideCaret(FOwner->GetWindowHandle());
  }
  BlinkTime.GiveBack(*this);
}

void TOdcCaret::SetCaretPos(int x, int y) {
  if (FOwner != nullptr && FOwner->Focused()) {
    ::SetCaretPos(x, y);
  }
}

void TOdcCaret::Assign(const TPersistent* source) {
  if (const auto* caret = dynamic_cast<const TOdcCaret*>(source)) {
    FBlinkRate = caret->FBlinkRate;
    FWidth = caret->FWidth;
    FHeight = caret->FHeight;
    FStyle = caret->FStyle;
  }
}

}  // namespace tamsenvue

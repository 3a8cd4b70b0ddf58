#include "controls/edit/LabelBinding.h"

#include "controls/base/Common.h"
#include "framework/streaming/Reader.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {

void TOdcLabelBinding::SetHasLabel(bool value) {
  if (value == GetHasLabel()) {
    return;
  }
  if (!value) {
    std::exchange(FLabel, nullptr)->Free();
    return;
  }
  FLabel = Create<TOdcBoundLabel>(&FControl);
  FLabel->FreeNotification(&FControl);
  FLabel->SetFocusControl(&FControl);
  SyncLabelState();
}

TOdcBoundLabel& TOdcLabelBinding::RequireLabel() {
  SetHasLabel(true);
  return *FLabel;
}

void TOdcLabelBinding::SetLabelPosition(TLabelPosition value) {
  FPosition = value;
  PlaceLabel();
}

void TOdcLabelBinding::SetLabelSpacing(int value) {
  FSpacing = value;
  PlaceLabel();
}

void TOdcLabelBinding::SetLabelSync(bool value) {
  FSync = value;
  if (value && FLabel != nullptr) {
    FLabel->SetAutoSize(false);
  }
  PlaceLabel();
}

void TOdcLabelBinding::PlaceLabel() {
  if (FLabel == nullptr || OdcIsInFlux(FControl)) {
    return;
  }
  const TRect control = FControl.GetBoundsRect();
  const bool isBeside = FPosition == lpLeft || FPosition == lpRight;
  const TSize size(FSync && !isBeside ? control.Width() : FLabel->GetWidth(),
                   FSync && isBeside ? control.Height() : FLabel->GetHeight());
  TPoint origin = control.TopLeft();
  switch (FPosition) {
    case lpAbove:
      origin.y -= size.cy + FSpacing;
      break;
    case lpBelow:
      origin.y = control.bottom + FSpacing;
      break;
    case lpLeft:
      origin.x -= size.cx + FSpacing;
      break;
    case lpRight:
      origin.x = control.right + FSpacing;
      break;
  }
  if (const TRect bounds(origin, size); bounds != FLabel->GetBoundsRect()) {
    FLabel->SetBoundsRect(bounds);
  }
}

void TOdcLabelBinding::SyncLabelState() {
  if (FLabel == nullptr || FControl.IsDestroying()) {
    return;
  }
  FLabel->SetParent(FControl.GetParent());
  FLabel->SetVisible(FControl.GetVisible());
  FLabel->SetEnabled(FControl.GetEnabled());
  FLabel->SetBiDiMode(FControl.GetBiDiMode());
  PlaceLabel();
}

void TOdcLabelBinding::PassMessageToLabel(UINT msg) {
  if (msg == CM_VISIBLECHANGED || msg == CM_ENABLEDCHANGED || msg == CM_BIDIMODECHANGED) {
    SyncLabelState();
  } else if (msg == CM_ODCLABELCHANGED || msg == WM_WINDOWPOSCHANGED) {
    PlaceLabel();
  }
}

void TOdcLabelBinding::RenameLabel(const std::string& newName) {
  if (FLabel == nullptr || !FControl.IsDesigning()) {
    return;
  }
  const WideString caption = FLabel->GetCaption();
  if (caption.empty() || caption == FromUtf8(FControl.GetName())) {
    FLabel->SetCaption(FromUtf8(newName));
  }
}

void TOdcLabelBinding::ForgetLabel(const TComponent* removed) {
  if (removed == FLabel) {
    FLabel = nullptr;
  }
}

// Older forms hold the label as a nested component.
void TOdcLabelBinding::DefineLabelProperties(TFiler& filer) {
  if (FLabel != nullptr) {
    const auto read = [this](TReader& reader) {
      reader.ReadComponent(FLabel);
      SyncLabelState();
    };
    filer.DefineProperty("SubLabel", read, nullptr, false);
  }
}

}  // namespace tamsenvue

#include "roundpanel/RoundPanel.h"

#include "framework/graphics/Guards.h"
#include "roundpanel/PanelGradient.h"

namespace tamsenvue {

TRoundPanel::TRoundPanel(TComponent* owner) : inherited(owner) {
  // The corners show the erased background.
  SetControlStyle(GetControlStyle() - csOpaque);
}

void TRoundPanel::Publish(TPropertyTable<TRoundPanel>& table) {
  using T = TRoundPanel;
  table.Add("StartColor", &T::GetStartColor, &T::SetStartColor).Default(kDefaultStartColor);
  table.Add("EndColor", &T::GetEndColor, &T::SetEndColor).Default(kDefaultEndColor);
  table.Add("RoundSize", &T::GetRoundSize, &T::SetRoundSize).Default(kDefaultRoundSize);
  // A form may give it a value, which is dropped.
  table.Add("About", &T::GetAbout, [](T&, const WideString&) {}).NotStored();
}

void TRoundPanel::SetRoundSize(int value) {
  FRoundSize = value;
  Invalidate();
}

void TRoundPanel::SetStartColor(TColor value) {
  FStartColor = value;
  Invalidate();
}

void TRoundPanel::SetEndColor(TColor value) {
  FEndColor = value;
  Invalidate();
}

void TRoundPanel::CombineClip(TCanvas& canvas, const TRect& bounds, int mode) const {
  // A clip region is in device coordinates.
  TPoint origin;
  ::LPtoDP(canvas.GetHandle(), &origin, 1);
  const TRect r = bounds.Moved(origin);
  const TRegionHandle region(GdiCheck(::CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, FRoundSize, FRoundSize)));
  ::ExtSelectClipRgn(canvas.GetHandle(), region.get(), mode);
}

void TRoundPanel::ClearClipRect(TCanvas& canvas) {
  ::ExtSelectClipRgn(canvas.GetHandle(), nullptr, RGN_COPY);
}

void TRoundPanel::Paint() {
  const TRect bounds(0, 0, GetWidth(), GetHeight());
  const TClipGuard clip(GetCanvas().GetHandle());
  SetClipRect(GetCanvas(), bounds);
  FillPanelGradient(GetCanvas(), FStartColor, FEndColor, TPanelGradient::TopToBottom, bounds);
}

}  // namespace tamsenvue

#include "framework/controls/StaticControls.h"

#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(GetControlStyle() + TControlStyle{csAcceptsControls, csOpaque});
  SetColor(clBtnFace);
}

void TPanel::Publish(TPropertyTable<TPanel>& table) {
  ExposeWinControlProperties(table);
  table.Add("BevelOuter", &TPanel::GetBevelOuter, &TPanel::SetBevelOuter).Default(TBevelCut::bvRaised);
  table.Add("BorderWidth", &TPanel::GetBorderWidth, &TPanel::SetBorderWidth).Default(0).Range(0, UINT8_MAX);
  table.Expose("Color").Default(clBtnFace);
  table.Expose("ParentColor").Default(false);
  table.Expose({"Caption", "Font", "ParentFont"});
}

void TPanel::SetBevelOuter(TBevelCut value) {
  if (Store(FBevelOuter, value)) {
    Realign();
    Invalidate();
  }
}

void TPanel::SetBorderWidth(int value) {
  if (Store(FBorderWidth, value)) {
    Realign();
  }
}

void TPanel::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) {
    Invalidate();
  }
  inherited::Dispatch(message);
}

void TPanel::AdjustClientRect(TRect& rect) {
  rect.Inflate(-FBorderWidth - (FBevelOuter != TBevelCut::bvNone ? 1 : 0));
}

void TPanel::Paint() {
  TCanvas& canvas = GetCanvas();
  TRect bounds = GetClientRect();
  canvas.GetBrush().SetColor(GetColor());
  canvas.FillRect(bounds);
  if (FBevelOuter == TBevelCut::bvRaised || FBevelOuter == TBevelCut::bvLowered) {
    ::DrawEdge(canvas.GetHandle(), &bounds, FBevelOuter == TBevelCut::bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER,
               BF_RECT);
  }
  canvas.GetFont().Assign(&GetFont());
  canvas.DrawText(GetCaption(), bounds, DrawTextBiDiModeFlags(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetAutoSize(true);
}

void TLabel::Publish(TPropertyTable<TLabel>& table) {
  table.Expose("AutoSize").Default(true);
  ExposeControlProperties(table);
  table.Add("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment).Default(taLeftJustify);
  table.Add("Layout", &TLabel::GetLayout, &TLabel::SetLayout).Default(tlTop);
  table.Add("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent).Default(false);
  table.Expose({"Caption", "Color", "Font", "ParentColor", "ParentFont"});
}

void TLabel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout value) {
  FLayout = value;
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  FTransparent = value;
  Invalidate();
}

void TLabel::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) {
    Invalidate();
    AdjustSize();
  }
  inherited::Dispatch(message);
}

// Along the edge that it is aligned to, the parent decides.
void TLabel::CanAutoSize(TSize& size) {
  const TWindowDC screen;
  TCanvas canvas(screen.get());
  canvas.GetFont().Assign(&GetFont());
  TRect text;
  canvas.DrawText(GetCaption().empty() ? L" " : GetCaption(), text, DT_CALCRECT | DT_SINGLELINE);
  if (GetAlign() == alNone || GetAlign() == alLeft || GetAlign() == alRight) {
    size.cx = text.Width();
  }
  if (GetAlign() == alNone || GetAlign() == alTop || GetAlign() == alBottom) {
    size.cy = text.Height();
  }
}

void TLabel::Paint() {
  TCanvas& canvas = GetCanvas();
  TRect bounds = GetClientRect();
  if (!FTransparent) {
    canvas.GetBrush().SetColor(GetColor());
    canvas.FillRect(bounds);
  }
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetFont().Assign(&GetFont());
  canvas.GetFont().SetColor(GetEnabled() ? GetFont().GetColor() : clGrayText);
  const UINT layout = FLayout == tlCenter ? DT_VCENTER : FLayout == tlBottom ? DT_BOTTOM : DT_TOP;
  canvas.DrawText(GetCaption(), bounds, DrawTextBiDiModeFlags(AlignmentFlags(FAlignment) | layout | DT_SINGLELINE));
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  FPicture.OnChange = [this](TObject*) { Invalidate(); };
}

void TImage::Publish(TPropertyTable<TImage>& table) {
  ExposeControlProperties(table);
  table.Add("Picture", &TImage::GetPicture);
  table.Add("Stretch", &TImage::GetStretch, &TImage::SetStretch).Default(false);
}

void TImage::SetStretch(bool value) {
  FStretch = value;
  Invalidate();
}

void TImage::Paint() {
  if (const TGraphic* graphic = FPicture.GetGraphic()) {
    GetCanvas().StretchDraw(FStretch ? GetClientRect() : graphic->GetBounds(), *graphic);
  }
}

}  // namespace tamsenvue

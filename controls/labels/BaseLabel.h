#pragma once

#include <memory>

#include "controls/base/Control.h"
#include "support/core/OdcGraph.h"
#include "support/core/Timers.h"

namespace tamsenvue {

class TOdc3DCaption;

DECLARE_ENUM(TOdcLabelOption, loPathEllipsis, loEndEllipsis, loEditControl);
using TOdcLabelOptions = TSet<TOdcLabelOption>;

// What all labels share: the layout of the caption, its accelerator, font smoothing and twinkling.
class TOdcBaseLabel : public TOdcBaseGraphicControl {
  DECLARE_CLASS(TOdcBaseLabel, TOdcBaseGraphicControl);

 public:
  explicit TOdcBaseLabel(TComponent* owner);

  TOdcAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TOdcAlignment value);
  TOdcLabelOptions GetOptions() const { return FOptions; }
  void SetOptions(TOdcLabelOptions value);
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value);
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  // The control that the caption's accelerator gives the focus to.
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  bool GetFontSmoothing() const { return FFontSmoothing; }
  void SetFontSmoothing(bool value);
  void SetAutoSize(bool value) override;

  // A twinkling caption is shown and hidden in turn, for so many milliseconds each.
  bool GetTwinkle() const { return FTwinkle; }
  void SetTwinkle(bool value);
  int GetTwinkleVisible() const { return FTwinkleVisible; }
  void SetTwinkleVisible(int value) { FTwinkleVisible = value; }
  int GetTwinkleInVisible() const { return FTwinkleInVisible; }
  void SetTwinkleInVisible(int value) { FTwinkleInVisible = value; }
  // The colour of the hidden caption; with clNone it is not drawn.
  TColor GetTwinkleColor() const { return FTwinkleColor; }
  void SetTwinkleColor(TColor value) { FTwinkleColor = value; }
  bool GetUseGlobalTimer() const { return FUseGlobalTimer; }
  void SetUseGlobalTimer(bool value) { FUseGlobalTimer = value; }

  void Dispatch(TMessage& message) override;

 protected:
  // Where the caption goes, and its DT_* flags.
  struct TTextLayout {
    TRect Bounds;
    UINT Flags = 0;
  };

  static void Publish(TPropertyTable<TOdcBaseLabel>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // Fills the background unless the label is transparent, and calls PaintContent.
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override { return GetTransparent() && GetLabelText().empty(); }

  virtual WideString GetLabelText() const { return GetCaption(); }
  // The font changed, or the caption's effects did.
  virtual void FontChange(TObject* sender);
  // Applies the automatic size.
  virtual void CorrectBounds() {}
  virtual void PaintContent() {}

  bool SizesItself() const { return GetAutoSize() && GetAlign() == alNone && !IsLoading(); }
  // The size that the caption needs with a margin around it.
  TSize MeasureCaption(TOdc3DCaption& effects, int margin);
  UINT GetTextFlags() const;
  TTextLayout PlaceCaption(const TRect& bounds, TOdc3DCaption& effects, bool rotated);
  // Draws the caption as the present phase of twinkling asks.
  void DrawCaptionText(TCanvas& canvas, const TTextLayout& layout, TOdc3DCaption& effects);
  // Whether a twinkle timer runs: only while the label twinkles, is enabled and is visible.
  bool HasTwinkleTimer() const { return FTwinkleTimer != nullptr; }

 private:
  static constexpr int kTwinkleTime = 700;

  UINT GetMeasureFlags() const;
  bool SelectCaptionFont(TCanvas& canvas);
  void ApplyFontSmoothing();
  void UpdateTwinkling();
  void TwinkleTick(TObject* sender);
  bool TakeAccelerator(wchar_t key);

  TOdcAlignment FAlignment = agTopLeft;
  TOdcLabelOptions FOptions;
  bool FMultiLine = false;
  bool FShowAccelChar = true;
  bool FFontSmoothing = false;
  TWinControl* FFocusControl = nullptr;
  // Set while the caption is measured or painted.
  bool FBusy = false;

  bool FTwinkle = false;
  int FTwinkleVisible = kTwinkleTime;
  int FTwinkleInVisible = kTwinkleTime;
  TColor FTwinkleColor = clNone;
  bool FUseGlobalTimer = false;
  bool FCaptionShown = true;
  TOwned<TOdcTimer> FTwinkleTimer;
};

}  // namespace tamsenvue

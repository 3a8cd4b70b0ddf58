#pragma once

#include "controls/panels/Panel.h"
#include "controls/trackbar/TrackGeometry.h"
#include "support/appearance/FillObject.h"
#include "support/core/Timers.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcThumbStyle, tsStandard, tsCustom);
DECLARE_ENUM(TOdcTickStyle, tsAuto, tsOwnerDraw, tsNone);
// Whether the bar takes the focus, and whether it shows that.
DECLARE_ENUM(TOdcTrackBarFocusStyle, tbFocus, tbInvisibleFocus, tbNoFocus);
DECLARE_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom,
             scEndScroll);

using TScrollEvent = TEvent<void(TObject* sender, TScrollCode code, int& position)>;
using TOdcDrawTickEvent = TEvent<void(TObject* sender, TCanvas& canvas, int value, TPoint position)>;

// A slider. Setters ignore the values that their comments rule out.
class TOdcCustomTrackBar : public TOdcCustomPanel {
  DECLARE_CLASS(TOdcCustomTrackBar, TOdcCustomPanel);

 public:
  explicit TOdcCustomTrackBar(TComponent* owner);

  // --- The value -----------------------------------------------------------------------------------------------------
  // It is kept within the range.
  virtual int GetPosition() const { return FPosition; }
  void SetPosition(int value);
  // The maximum is always the greater.
  int GetMinValue() const { return FMinValue; }
  void SetMinValue(int value) { SetRange(value, FMaxValue); }
  int GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(int value) { SetRange(FMinValue, value); }
  int GetLineSize() const { return FLineSize; }
  void SetLineSize(int value) { FLineSize = value; }
  int GetPageSize() const { return FPageSize; }
  void SetPageSize(int value) { FPageSize = value; }
  bool GetUseGlobalTimer() const { return FUseGlobalTimer; }
  void SetUseGlobalTimer(bool value);
  bool GetDragging() const { return FDragging; }

  // --- The track -----------------------------------------------------------------------------------------------------
  TOdcOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TOdcOrientation value) { SetLook(FOrientation, value); }
  // At least 1.
  int GetMargin() const { return FMargin; }
  void SetMargin(int value);
  // At least 3. It also sizes the standard thumb.
  int GetTrackWidth() const { return FTrackWidth; }
  void SetTrackWidth(int value);
  // The frame, and how far inside the track its filling starts.
  TOdcBorderStyle GetTrackBorderStyle() const { return FTrackBorderStyle; }
  void SetTrackBorderStyle(TOdcBorderStyle value) { SetLook(FTrackBorderStyle, value); }
  int GetTrackBorder() const { return FTrackBorder; }
  void SetTrackBorder(int value) { SetLook(FTrackBorder, value); }
  // The filling: the parent's background, or else the fill object, or else the colour.
  bool GetTrackTransparent() const { return FTrackTransparent; }
  void SetTrackTransparent(bool value) { SetLook(FTrackTransparent, value); }
  TOdcFillObject& GetTrackFillObject() { return FTrackFillObject; }
  void SetTrackFillObject(const TOdcFillObject& value) { FTrackFillObject.Assign(&value); }
  TColor GetTrackColor() const { return FTrackColor; }
  void SetTrackColor(TColor value) { SetLook(FTrackColor, value); }
  TOdcTrackGeometry GetGeometry();

  // --- The thumb -----------------------------------------------------------------------------------------------------
  // A picture, or an image of the image list, makes it tsCustom; losing that makes it tsStandard again.
  TOdcThumbStyle GetThumbStyle() const { return FThumbStyle; }
  void SetThumbStyle(TOdcThumbStyle value);
  bool IsCustom() const { return FThumbStyle == tsCustom; }
  // Two frames side by side: at rest, and dragged or disabled. Null unless the bar shows a picture of its own.
  const TBitmap* GetThumb() const { return IsCustom() && GetImageList() == nullptr ? &FCustomThumb : nullptr; }
  void SetThumb(const TBitmap* value) { FCustomThumb.Assign(value); }
  TColor GetThumbColor() const { return FThumbColor; }
  void SetThumbColor(TColor value) { SetLook(FThumbColor, value); }
  // Builds the standard thumb now, for the present look, rather than at the next paint. Nothing while loading.
  void Init();

  // --- Ticks and focus -----------------------------------------------------------------------------------------------
  TOdcTickStyle GetTickStyle() const { return FTickStyle; }
  void SetTickStyle(TOdcTickStyle value) { SetLook(FTickStyle, value); }
  TOdcTickMarks GetTickMarks() const { return FTickMarks; }
  void SetTickMarks(TOdcTickMarks value) { SetLook(FTickMarks, value); }
  // The difference of values between two ticks: at least -1, and taken as 1 when it is less.
  int GetTickGap() const { return FTickGap; }
  void SetTickGap(int value);
  int GetTickLength() const { return FTickLength; }
  void SetTickLength(int value) { SetLook(FTickLength, value); }
  TColor GetTickColor() const { return FTickColor; }
  void SetTickColor(TColor value) { SetLook(FTickColor, value); }
  TOdcTrackBarFocusStyle GetFocusStyle() const { return FFocusStyle; }
  void SetFocusStyle(TOdcTrackBarFocusStyle value) { FFocusStyle = value; }
  // With UseFocusColor the focus is a dotted line in FocusColor.
  bool GetUseFocusColor() const { return FUseFocusColor; }
  void SetUseFocusColor(bool value) { SetLook(FUseFocusColor, value); }
  TColor GetFocusColor() const { return FFocusColor; }
  void SetFocusColor(TColor value) { SetLook(FFocusColor, value); }

  bool ControlSupportsXP() const override { return true; }
  bool isTransparentSet() override { return GetTransparent() || FTrackTransparent; }
  void Assign(const TPersistent* source) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;
  // For the line, page and track codes the handler may change the position that the bar is about to take.
  TScrollEvent OnTrack;
  // For tsOwnerDraw. The ticks of a vertical bar count from the top.
  TOdcDrawTickEvent OnDrawTick;

 protected:
  static void Publish(TPropertyTable<TOdcCustomTrackBar>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Paint() override;
  void DoThemeChanged() override;
  void GetIMLChange(TObject* sender) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint position) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint position) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  virtual void Change() { OnChange(this); }
  virtual void DoDrawTick(TCanvas& canvas, int value, TPoint position) { OnDrawTick(this, canvas, value, position); }

 private:
  static constexpr int kMaxValue = 10;
  static constexpr int kPageSize = 2;
  static constexpr int kTrackWidth = 10;
  static constexpr int kTickLength = 6;

  template <class T>
  void SetLook(T& field, T value) {
    if (Store(field, value)) {
      LookChanged();
    }
  }
  void LookChanged();
  void SetRange(int minValue, int maxValue);

  void ThumbChanged(TObject* sender);
  const TBitmap& GetThumbFrames();
  void InvalidateThumb();
  void DrawTrack(const TRect& track);
  void DrawTicks(const TOdcTrackGeometry& geometry);
  void DrawTick(const TOdcTrackGeometry& geometry, int value, int offset);
  void DrawThumb(const TRect& bounds);

  int Stepped(std::int64_t step) const;
  void Track(TScrollCode code, int position);
  void Report(TScrollCode code, int position);
  bool TurnWheel(WORD key);
  bool PageRaisesValue() const;
  int Paged() const { return Stepped(PageRaisesValue() ? FPageSize : -std::int64_t{FPageSize}); }
  void TimerExpired(TObject* sender);
  void EndTracking();

  int FMinValue = 0;
  int FMaxValue = kMaxValue;
  int FPosition = 0;
  int FLineSize = 1;
  int FPageSize = kPageSize;

  TOdcOrientation FOrientation = toHorizontal;
  int FMargin = 1;
  int FTrackWidth = kTrackWidth;
  TOdcBorderStyle FTrackBorderStyle = lsLoweredExt;
  int FTrackBorder = 0;
  bool FTrackTransparent = false;
  TOdcFillObject FTrackFillObject;
  TColor FTrackColor = clWhite;

  TOdcThumbStyle FThumbStyle = tsStandard;
  TColor FThumbColor = clBtnFace;
  TBitmap FCustomThumb;
  // Empty until it is needed.
  TBitmap FStandardThumb;

  TOdcTickStyle FTickStyle = tsAuto;
  TOdcTickMarks FTickMarks = tmBottomRight;
  int FTickGap = -1;
  int FTickLength = kTickLength;
  TColor FTickColor = clBlack;
  TOdcTrackBarFocusStyle FFocusStyle = tbFocus;
  bool FUseFocusColor = false;
  TColor FFocusColor = clGray;

  bool FDragging = false;
  // It runs while the track is pressed beside the thumb, on the side that FPagesBackward tells.
  TOwned<TOdcTimer> FPageTimer;
  bool FPagesBackward = false;
  bool FUseGlobalTimer = false;
  TPoint FLastMousePos;
};

// The track bar with its properties published, as a form names it.
class TOdcTrackBar : public TOdcCustomTrackBar {
  DECLARE_CLASS(TOdcTrackBar, TOdcCustomTrackBar);

 public:
  using TOdcCustomTrackBar::TOdcCustomTrackBar;

 protected:
  static void Publish(TPropertyTable<TOdcTrackBar>& table);
};

}  // namespace tamsenvue

#pragma once

#include "controls/base/CustomControl.h"
#include "framework/controls/ScrollBox.h"
#include "support/appearance/Bevel.h"

namespace tamsenvue {

// A bevel that starts as the system's border.
class TOdcScrollBoxBevel : public TOdcBevel {
  DECLARE_CLASS(TOdcScrollBoxBevel, TOdcBevel);

 public:
  TOdcScrollBoxBevel();

 protected:
  static void Publish(TPropertyTable<TOdcScrollBoxBevel>& table);
};

// A scroll box with a bevel or a themed border around it, which can show its parent's background behind its children.
class TOdcCustomScrollBox : public TScrollBox, public IOdcBackground {
  DECLARE_CLASS(TOdcCustomScrollBox, TScrollBox);

 public:
  explicit TOdcCustomScrollBox(TComponent* owner);

  TOdcScrollBoxBevel& GetBevel() { return FBevel; }
  void SetBevel(const TOdcBevel& value) { FBevel.Assign(&value); }
  TRect BeveledRect() const { return GetClientRect(); }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetCtlXP() const { return FCtlXP; }
  void SetCtlXP(bool value);
  virtual bool ControlSupportsXP() const { return true; }
  // Whether the border is drawn with visual styles now.
  bool UseXP() const;
  // Whether all of the box is repainted when its size changes.
  bool GetFullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool value) { FFullRepaint = value; }
  // A transparent box renews its background at the end of scrolling and, with ScrollRepaint, at every Delta-th step.
  bool GetScrollRepaint() const { return FScrollRepaint; }
  void SetScrollRepaint(bool value) { FScrollRepaint = value; }
  std::uint8_t GetDelta() const { return FDelta; }
  void SetDelta(std::uint8_t value);
  // Whether the children that are out of view give up their windows.
  bool GetSaveResources() const { return FSaveResources; }
  void SetSaveResources(bool value);
  void DestroyHandleForInvisibleControls();
  bool ScrollBarsVisible();
  TCanvas& GetCanvas() { return FCanvas; }

  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  bool isTransparentSet() override { return FTransparent; }
  TPoint BackMapPoint(TPoint point) override;
  HPALETTE BackBitmapPalette() override;
  void BackUpdate() override;
  TControl* BackControl(int index) override { return GetControl(index); }
  int BackControlCount() override { return GetControlCount(); }

  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  // The user has scrolled to another position.
  TNotifyEvent OnScroll;
  TNotifyEvent OnPaint;

 protected:
  static void Publish(TPropertyTable<TOdcCustomScrollBox>& table);

  void Loaded() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void PaintWindow(HDC dc) override;

  virtual void Paint();
  virtual void GetChange(TObject* sender);
  virtual void DoThemeChanged();
  virtual bool IsXPPartiallyTransparent() const { return true; }
  virtual bool XPSupportsTransparency() const;
  virtual TOdcThemePart GetXPBevelParams();
  // False when the box is opaque, or no background is to be had.
  bool DrawBackground(TCanvas& canvas);

 private:
  int GetFrameWidth() const;
  void PaintBevel();
  void InvalidateBorder();
  void WMNCCalcSize(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void WMScroll(TMessage& message);
  void AfterDispatch(TMessage& message);

  TOdcScrollBoxBevel FBevel;
  TControlCanvas FCanvas{*this};
  bool FTransparent = false;
  bool FCtlXP = true;
  bool FFullRepaint = false;
  bool FScrollRepaint = true;
  std::uint8_t FDelta = 1;
  int FScrollCount = 0;
  bool FSaveResources = false;
  bool FHasPainted = false;
};

}  // namespace tamsenvue

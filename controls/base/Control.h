// The bases of the library's windowless controls.
#pragma once

#include "controls/base/ImageClient.h"
#include "framework/controls/CustomControl.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/core/OdcInterfaces.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {

using TOdcOnBoundsChangeEvent = TEvent<void(TObject* sender, TOdcBoundsChangeStates state)>;

// Adds hover and bounds events, an update bracket, the theme switch, and painting from the parent's back bitmap.
class TOdcControl : public TGraphicControl, public IOdcThemes, public IOdcBackground {
  DECLARE_CLASS(TOdcControl, TGraphicControl);

 public:
  using TGraphicControl::TGraphicControl;

  bool GetCtlXP() const override { return FCtlXP; }
  void SetCtlXP(bool value) override;
  bool ControlSupportsXP() const override { return false; }
  // Whether the control draws with visual styles now.
  bool UseXP() const;

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate(bool repaint);
  bool IsUpdating() const { return FUpdateCount > 0; }

  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  bool isTransparentSet() override { return false; }
  TPoint BackMapPoint(TPoint point) override;
  HPALETTE BackBitmapPalette() override { return nullptr; }
  void BackUpdate() override {}
  TControl* BackControl(int /*index*/) override { return nullptr; }
  int BackControlCount() override { return 0; }

  TRect GetScreenRect(const TRect& clientRect) const { return clientRect.Moved(GetClientOrigin()); }
  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;
  TOdcOnBoundsChangeEvent OnBoundsChange;

 protected:
  static void Publish(TPropertyTable<TOdcControl>& table);

  virtual void DoThemeChanged();
  virtual void BoundsChange(TOdcBoundsChangeStates state) { OnBoundsChange(this, state); }
  virtual void MouseEnter();
  virtual void MouseExit();
  // Something that the control draws has changed; `sender` is the part that did, if it was one.
  virtual void GetChange(TObject* sender);
  virtual bool GetEmpty() { return true; }
  // The handler for the change event of an owned part.
  TNotifyEvent ChangeHandler() { return {this, &TOdcControl::GetChange}; }

  // Paints at once, without the parent repainting first. Does nothing unless the control is on a window.
  void PaintNow();
  void FillControl();
  void DrawDashedFrame();

 private:
  int FUpdateCount = 0;
  bool FCtlXP = false;
};

// Adds the image list link and the background effect.
class TOdcBaseControl : public TOdcControl, public TOdcImageClient {
  DECLARE_CLASS(TOdcBaseControl, TOdcControl);

 public:
  explicit TOdcBaseControl(TComponent* owner);

  TOdcBitmapEffectObject& GetBackFX() { return FBackFX; }
  void SetBackFX(const TOdcBitmapEffectObject& value) { FBackFX.Assign(&value); }

  void BackUpdate() override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcBaseControl>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // Whether the control can repaint its background from the parent's back bitmap.
  virtual bool CheckOptimized() { return false; }
  void GetIMLChange(TObject* sender) override { GetChange(sender); }

 private:
  TOdcBitmapEffectObject FBackFX;
};

// Adds Transparent.
class TOdcBaseGraphicControl : public TOdcBaseControl {
  DECLARE_CLASS(TOdcBaseGraphicControl, TOdcBaseControl);

 public:
  explicit TOdcBaseGraphicControl(TComponent* owner);

  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // Makes the control opaque without repainting it.
  void DisableTransMode() { StoreTransparent(false); }
  // A transparent control has the parent repaint first; an opaque one paints at once.
  void InvalidateControl();

  bool isTransparentSet() override { return FTransparent; }
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcBaseGraphicControl>& table);

  void Paint() override;
  void GetChange(TObject* /*sender*/) override { InvalidateControl(); }
  bool CheckOptimized() override;

 private:
  void StoreTransparent(bool value);

  bool FTransparent = true;
};

}  // namespace tamsenvue

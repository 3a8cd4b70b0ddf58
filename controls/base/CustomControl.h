#pragma once

#include "controls/base/ImageClient.h"
#include "framework/controls/CustomControl.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/FaceController.h"
#include "support/core/OdcInterfaces.h"

namespace tamsenvue {

class TOdc3DCaption;
class TOdcBevel;
class TOdcFillObject;

// MinGW's VSCLASS_EDIT is a temporary array, gone at the end of its expression: a part that is kept names it by this.
inline constexpr const wchar_t* kEditThemeClass = L"EDIT";

// A part of a theme class, in one of its states.
struct TOdcThemePart {
  const wchar_t* ClassName = nullptr;
  int Part = 0;
  int State = 0;
};

// The base of the library's windowed controls: transparency, a flat border that rises with the focus, themes, the face
// controller, and moving and sizing by the user.
class TOdcCustomControl : public TCustomControl,
                          public TOdcImageClient,
                          public IOdcThemes,
                          public IOdcFaceController,
                          public IOdcBackground,
                          public IOdcControlPosSize {
  DECLARE_CLASS(TOdcCustomControl, TCustomControl);

 public:
  explicit TOdcCustomControl(TComponent* owner);

  // --- Look ----------------------------------------------------------------------------------------------------------
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  TOdcBitmapEffectObject& GetBackFX() { return FBackFX; }
  const TOdcBitmapEffectObject& GetBackFX() const { return FBackFX; }
  void SetBackFX(const TOdcBitmapEffectObject& value) { FBackFX.Assign(&value); }
  // Whether the background effect is passed on to the children.
  bool GetBackFXPass() const { return FBackFXPass; }
  void SetBackFXPass(bool value);
  TOdcFaceController* GetFaceController() const { return FFaceController; }
  void SetFaceController(TOdcFaceController* value);
  bool GetCtlXP() const override { return FCtlXP; }
  void SetCtlXP(bool value) override;
  bool ControlSupportsXP() const override { return false; }
  // Whether the control draws with visual styles now.
  bool UseXP();

  // What painters use: the face controller's setting for the present state, or else the control's own.
  virtual TFont& GetFaceFont();
  virtual TOdc3DCaption* GetFaceFont3D();
  virtual bool GetFaceTransparent();
  virtual TOdcFillObject* GetFaceFillObject();
  virtual TOdcBitmapEffectObject& GetFaceBackFX();
  virtual TOdcBevel* GetFaceBevel();
  virtual TColor GetBackColor();
  virtual bool GetBackCtlXP();
  virtual bool GetBorderCtlXP();
  virtual bool GetBorderCtl3D();

  // What the face controller asks.
  bool fcGetFocused() const override { return Focused(); }
  bool fcGetMouseAbove() const override { return FMouseAbove; }
  bool fcGetTransparent() const override { return FTransparent; }
  bool fcGetBackCtlXP() const override { return FCtlXP; }
  bool fcGetBorderCtlXP() const override { return FCtlXP; }
  bool fcGetBorderCtl3D() const override { return GetCtl3D(); }
  bool fcGetEnabled() const override { return GetEnabled(); }
  TColor fcGetBackColor() const override { return GetColor(); }

  // --- Moving and sizing by the user ---------------------------------------------------------------------------------
  bool get_AllowMoving() const override { return FAllowMoving; }
  void set_AllowMoving(bool value) override { FAllowMoving = value; }
  bool get_AllowSizing() const override { return FAllowSizing; }
  void set_AllowSizing(bool value) override { FAllowSizing = value; }
  bool get_ControlLocked() const override { return FControlLocked; }
  void set_ControlLocked(bool value) override { FControlLocked = value; }
  TNotifyEvent get_OnMove() const override { return FOnMove; }
  void set_OnMove(const TNotifyEvent& value) override { FOnMove = value; }
  // With a grip, the control is sized there only.
  bool GetShowGrip() const { return FShowGrip; }
  void SetShowGrip(bool value);
  TRect GetMoveRect() const override { return GetClientRect(); }
  virtual TRect GetSizeRect() { return GetClientRect(); }

  // --- The background chain ------------------------------------------------------------------------------------------
  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  bool isTransparentSet() override { return FTransparent; }
  TPoint BackMapPoint(TPoint point) override { return point; }
  HPALETTE BackBitmapPalette() override;
  void BackUpdate() override;
  // Whether the forms among the children may show this control's background.
  virtual bool IsFormDisplay() const { return false; }
  TControl* BackControl(int index) override { return GetControl(index); }
  int BackControlCount() override { return GetControlCount(); }

  void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate(bool repaint);
  bool IsUpdating() const { return FUpdateCount > 0; }

  bool GetMouseAbove() const { return FMouseAbove; }
  void SetMouseAbove(bool value) { FMouseAbove = value; }
  void ForceMouseAbove() { FMouseAbove = true; }
  void ForceMouseNotAbove() { FMouseAbove = false; }
  TRect GetScreenRect(const TRect& clientRect) const { return clientRect.Moved(GetClientOrigin()); }
  // Has the parent repaint the place where the control is.
  void InvalidateFrame();

  void DefineProperties(TFiler& filer) override;
  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  // Fired from a posted message, when the change of focus is complete.
  TNotifyEvent OnAfterEnter;
  TNotifyEvent OnAfterExit;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  // Declares the properties and events above, for descendants to publish.
  static void Publish(TPropertyTable<TOdcCustomControl>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;

  virtual void DoThemeChanged();
  virtual bool IsXPPartiallyTransparent() { return true; }
  virtual bool XPSupportsTransparency();
  virtual void DoMove() { FOnMove(this); }
  virtual void DoForwardBackFX() {}
  virtual void DoFlatChanged() {}
  // Whether the control can paint its background from a back bitmap.
  virtual bool CheckOptimized();
  virtual void FillControl();
  // Something that the control draws has changed; `sender` is the part that did, if it was one.
  virtual void GetChange(TObject* sender);
  virtual bool GetEmpty() { return true; }
  virtual bool GetReadOnly() const { return false; }
  void GetIMLChange(TObject* sender) override { GetChange(sender); }
  virtual void MouseEnter();
  virtual void MouseExit();
  // These draw the border of a flat control at rest, and while it is active.
  virtual void RestoreBorderBack();
  virtual void RestoreBorderFront();
  virtual TOdcThemePart GetXPBevelParams();

  // The handler for the change event of an owned part.
  TNotifyEvent ChangeHandler() { return {this, &TOdcCustomControl::GetChange}; }
  // True from DoEnter to DoExit, so also while the focus is on a child or in another program.
  bool IsEntered() const { return FEntered; }
  void SetEntered(bool value);
  // Whether the theme paints the parent's background when the window is erased, so that FillControl paints nothing.
  bool ErasesWithParentBackground();
  // Repaints a part of the background.
  void RepBack(const TRect& bounds);
  void BevelXP(TCanvas& canvas, const TRect& bounds) { DrawThemePart(canvas, GetXPBevelParams(), bounds); }
  void DrawThemePart(TCanvas& canvas, const TOdcThemePart& part, const TRect& bounds);
  void DrawDashedFrame();

 private:
  void SetHot(bool value);
  void FocusMoved(UINT afterMessage);
  void WMEraseBkgnd(TMessage& message);
  void WMMove();
  void WMSize();
  void WMNCHitTest(TMessage& message);
  LRESULT SizingHitTest(TPoint point);

  bool FTransparent = false;
  bool FFlat = false;
  bool FBackFXPass = false;
  bool FCtlXP = true;
  TOdcBitmapEffectObject FBackFX;
  TOdcFaceController* FFaceController = nullptr;

  bool FAllowMoving = false;
  bool FAllowSizing = false;
  bool FControlLocked = false;
  bool FShowGrip = false;
  bool FMoving = false;
  TNotifyEvent FOnMove;

  int FUpdateCount = 0;
  bool FMouseAbove = false;
  bool FEntered = false;
  // The window has the face controller's hot look.
  bool FHot = false;
};

}  // namespace tamsenvue

#pragma once

#include "controls/buttons/ButtonContent.h"
#include "controls/buttons/ClickRepeater.h"
#include "controls/buttons/DropDown.h"
#include "framework/controls/Button.h"
#include "support/core/OdcInterfaces.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/ButtonFaces.h"

namespace tamsenvue {

// The system's push button, drawn by us in one of the library's button styles.
class TOdcCustomButton : public TButton,
                         public TOdcImageClient,
                         public TOdcButtonContent,
                         public TOdcClickRepeater,
                         public TOdcDropDownClient,
                         public IOdcThemes,
                         public IOdcBackground {
  DECLARE_CLASS(TOdcCustomButton, TButton);

 public:
  explicit TOdcCustomButton(TComponent* owner);

  // The property ButtonStyle.
  TOdcUserButtonStyle GetExtStyle() const { return FButtonStyle; }
  void SetExtStyle(TOdcUserButtonStyle value);
  // Sets the button style of the same ordinal.
  void SetStyle(TOdcNormalButtonStyle value) { SetExtStyle(static_cast<TOdcUserButtonStyle>(value)); }
  // Whether the hint is hidden as soon as the mouse leaves.
  bool GetHideHint() const { return FHideHint; }
  void SetHideHint(bool value) { FHideHint = value; }
  bool GetCtlXP() const override { return FCtlXP; }
  void SetCtlXP(bool value) override;
  bool ControlSupportsXP() const override { return true; }
  // Whether the button draws with visual styles now.
  bool UseXP() const;

  // The state that was last painted.
  TOdcButtonState GetState() const { return FState; }
  // Whether the glyph is stored with the button.
  bool IsCustom() const { return GetImageList() == nullptr || GetGlyphKind() != gkCustom; }
  void DropDown();
  // With a drop-down menu, fires OnClick and opens the menu; the form gets no modal result then.
  void Click() override;

  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  bool isTransparentSet() override { return OdcIsSeeThrough(FButtonStyle) || UseXP(); }
  TPoint BackMapPoint(TPoint point) override;
  HPALETTE BackBitmapPalette() override;
  void BackUpdate() override { Invalidate(); }
  TControl* BackControl(int /*index*/) override { return nullptr; }
  int BackControlCount() override { return 0; }

  void SetBounds(int left, int top, int width, int height) override;
  void DefineProperties(TFiler& filer) override;
  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  static void Publish(TPropertyTable<TOdcCustomButton>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ActionChange(TObject* sender, bool checkDefaults) override;
  void CreateParams(TCreateParams& params) override;
  void SetButtonStyle(bool isDefault) override;
  void GetIMLChange(TObject* /*sender*/) override { TakeListGlyph(); }

  virtual void DoThemeChanged() { Invalidate(); }
  virtual void BoundsChange(TOdcBoundsChangeStates /*state*/) {}
  virtual void DrawItem(const DRAWITEMSTRUCT& item);
  virtual void DrawCaptionAndGlyph(TCanvas& canvas, const TRect& bounds, UINT textFlags);
  virtual void DoRepeatedClick();

 private:
  void GetChange(TObject* sender);
  void ReadStyle(TReader& reader);
  void ReadExtStyle(TReader& reader);
  void PaintBackground(TCanvas& canvas);
  TOdcFaceFlags GetFaceFlags(bool focused) const;
  void CNDrawItem(TMessage& message);
  void CMMouseEnter();
  void CMMouseLeave();
  void ExecuteRepeatedClick(TObject* sender);
  bool Intercept(TMessage& message);

  TOdcUserButtonStyle FButtonStyle = ubsWin40;
  TOdcButtonState FState = bsUp;
  bool FCtlXP = true;
  bool FHideHint = true;
  bool FDefaultLook = false;
  bool FMouseOver = false;
  bool FDropped = false;
};

// The button with its properties published, as a form names it.
class TOdcButton : public TOdcCustomButton {
  DECLARE_CLASS(TOdcButton, TOdcCustomButton);

 public:
  using TOdcCustomButton::TOdcCustomButton;

 protected:
  static void Publish(TPropertyTable<TOdcButton>& table);
};

}  // namespace tamsenvue

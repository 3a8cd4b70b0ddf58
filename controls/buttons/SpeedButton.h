#pragma once

#include "controls/buttons/GraphicButton.h"
#include "support/drawing/ButtonFaces.h"

namespace tamsenvue {

// A windowless button with a face in one of the library's button styles.
class TOdcCustomSpeedButton : public TOdcBaseGraphicButton {
  DECLARE_CLASS(TOdcCustomSpeedButton, TOdcBaseGraphicButton);

 public:
  explicit TOdcCustomSpeedButton(TComponent* owner);

  // The style also decides whether the button is transparent, and whether its glyph is grey at rest.
  TOdcUserButtonStyle GetButtonStyle() const { return FButtonStyle; }
  void SetStyle(TOdcUserButtonStyle value);

  bool ControlSupportsXP() const override { return true; }
  bool IsCustom() const override { return GetGlyphKind() == gkCustom && IMLEmpty(); }
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomSpeedButton>& table);

  void Paint() override;
  bool IsHotOptionsetMode() const override;
  bool IsHotState() const override { return GetUnColorMain() || UseXP(); }
  bool RepaintOnMouse() const override;
  bool ActionChangeable() const override { return GetGlyphKind() == gkCustom; }

 private:
  void ReadExtStyle(TReader& reader);
  TRect GetMainRect() const;
  bool IsUnderCursor() const;
  void PaintBackground();
  void PaintFace(TRect bounds, TOdcButtonState state, bool hot, TOdcFaceFlags extraFlags);
  void PaintSplitFaces();
  void PaintContent();

  TOdcUserButtonStyle FButtonStyle = ubsWin40;
};

// The speed button with its properties published, as a form names it.
class TOdcSpeedButton : public TOdcCustomSpeedButton {
  DECLARE_CLASS(TOdcSpeedButton, TOdcCustomSpeedButton);

 public:
  using TOdcCustomSpeedButton::TOdcCustomSpeedButton;

 protected:
  static void Publish(TPropertyTable<TOdcSpeedButton>& table);
};

}  // namespace tamsenvue

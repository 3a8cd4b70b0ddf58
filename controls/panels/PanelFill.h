#pragma once

#include "controls/panels/ParentPanel.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/FillObject.h"

namespace tamsenvue {

// A panel with a fill, such as a gradient, for its background, and a caption with effects.
class TOdcCustomPanelFill : public TOdcCustomParentPanel {
  DECLARE_CLASS(TOdcCustomPanelFill, TOdcCustomParentPanel);

 public:
  explicit TOdcCustomPanelFill(TComponent* owner);

  TOdcAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TOdcAlignment value);
  TOdcFxCaption& GetFontFX() { return FFontFX; }
  void SetFontFX(const TOdcFxCaption& value) { FFontFX.Assign(&value); }
  TOdcFillObject& GetFillObject() { return FFillObject; }
  void SetFillObject(const TOdcFillObject& value) { FFillObject.Assign(&value); }
  // Whether the background shows through the bands of the bevel.
  bool GetTransparentBorder() const { return FTransparentBorder; }
  void SetTransparentBorder(bool value);

  // Neither is ever null.
  TOdcFillObject* GetFaceFillObject() override;
  TOdc3DCaption* GetFaceFont3D() override;
  HPALETTE GetPalette() override;
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomPanelFill>& table);

  void Loaded() override;
  void Paint() override;
  void Resize() override;
  bool GetEmpty() override;
  void GetChange(TObject* sender) override;
  void GetIMLChange(TObject* sender) override;
  void CreateBack(bool force) override;
  virtual void DrawCaption(TRect bounds, TOdcAlignment alignment);

 private:
  TOdcAlignment FAlignment = agCenter;
  TOdcFxCaption FFontFX;
  TOdcFillObject FFillObject;
  bool FTransparentBorder = false;
};

// The filled panel with its properties published, as a form names it.
class TOdcPanelFill : public TOdcCustomPanelFill {
  DECLARE_CLASS(TOdcPanelFill, TOdcCustomPanelFill);

 public:
  using TOdcCustomPanelFill::TOdcCustomPanelFill;

 protected:
  static void Publish(TPropertyTable<TOdcPanelFill>& table);
};

}  // namespace tamsenvue

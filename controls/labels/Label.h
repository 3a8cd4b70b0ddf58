// Labels with a bevel and a caption that can be rotated, or filled with a pattern.
#pragma once

#include "controls/labels/BaseLabel.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/FillObject.h"

namespace tamsenvue {

// A label with a bevel, a caption that can be rotated, and effects.
class TOdcCustomLabel : public TOdcBaseLabel {
  DECLARE_CLASS(TOdcCustomLabel, TOdcBaseLabel);

 public:
  explicit TOdcCustomLabel(TComponent* owner);

  TOdcBevel& GetBevel() { return FBevel; }
  void SetBevel(const TOdcBevel& value) { FBevel.Assign(&value); }
  TOdcFxCaption& GetFontFX() { return FFontFX; }
  void SetFontFX(const TOdcFxCaption& value) { FFontFX.Assign(&value); }

 protected:
  static void Publish(TPropertyTable<TOdcCustomLabel>& table);

  bool GetEmpty() override;
  void FontChange(TObject* sender) override;
  void CorrectBounds() override;
  void PaintContent() override;
  // Draws the caption in the area that the bevel leaves.
  virtual void PaintCaption(const TRect& bounds);
  void DrawCaption(TCanvas& canvas, const TRect& bounds);

 private:
  int GetStatusBarGap() const;

  TOdcBevel FBevel;
  TOdcFxCaption FFontFX;
};

// Shows its fill through the letters of the caption.
class TOdcCustomLabelFill : public TOdcCustomLabel {
  DECLARE_CLASS(TOdcCustomLabelFill, TOdcCustomLabel);

 public:
  explicit TOdcCustomLabelFill(TComponent* owner);

  // What lies between the lines of a hatched fill. Parts of the caption in this colour are not shown.
  TColor GetBrushBackColor() const { return FBrushBackColor; }
  void SetBrushBackColor(TColor value);
  TOdcFillObject& GetFillObject() { return FFillObject; }
  void SetFillObject(const TOdcFillObject& value) { FFillObject.Assign(&value); }

 protected:
  static void Publish(TPropertyTable<TOdcCustomLabelFill>& table);

  void GetIMLChange(TObject* sender) override;
  void PaintCaption(const TRect& bounds) override;

 private:
  TColor FBrushBackColor = clBtnFace;
  TOdcFillObject FFillObject;
};

// The filled label with its properties published, as a form names it.
class TOdcLabelFill : public TOdcCustomLabelFill {
  DECLARE_CLASS(TOdcLabelFill, TOdcCustomLabelFill);

 public:
  using TOdcCustomLabelFill::TOdcCustomLabelFill;
};

}  // namespace tamsenvue

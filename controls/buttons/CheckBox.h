#pragma once

#include "controls/buttons/ButtonControl.h"

namespace tamsenvue {

DECLARE_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

// A check box whose glyph comes from the theme, from the system's classic drawing, or from an image list.
//
// A strip from the image list holds an enabled and a disabled image for each of GlyphNumber states. Further such sets
// follow: with Flat the one that is shown at rest, and then with DownGlyph the pressed one. The standard strip of a
// flat box has its set for the rest too.
class TOdcCustomCheckBox : public TOdcButtonControl {
  DECLARE_CLASS(TOdcCustomCheckBox, TOdcButtonControl);

 public:
  explicit TOdcCustomCheckBox(TComponent* owner);

  // Every change of the state fires OnChange, except while loading.
  TCheckBoxState GetState() const { return FState; }
  void SetState(TCheckBoxState value);
  bool GetChecked() const override { return FState == cbChecked; }
  void SetChecked(bool value) override;
  // Whether the user can reach cbGrayed.
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  // 0 is taken as 1.
  std::uint8_t GetGlyphNumber() const { return FGlyphNumber; }
  void SetGlyphNumber(std::uint8_t value);

  // Goes on to the next state.
  virtual void Toggle();
  void Click() override;
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomCheckBox>& table);

  void DoFlatChanged() override { Invalidate(); }
  TRect DrawItem(TCanvas& canvas, bool draw) override;
  void DrawGlyph() override;
  // The state to show while the control paints a copy of itself.
  virtual TCheckBoxState GetFieldState() const { return FState; }

  // The images of the glyph; the bitmap is null when the theme draws them.
  struct TGlyphStrip {
    std::unique_ptr<TBitmap> Images;
    TSize ImageSize;
  };
  // The strip when no image list gives one: the system's drawing of each state, enabled and disabled, once, and with
  // Flat a second time.
  virtual TGlyphStrip CreateStandardGlyph();

 private:
  static constexpr std::uint8_t kStateCount = kEnumCount<TCheckBoxState>;

  bool HasListGlyph() { return !IMLEmpty() && !UseXP(); }
  int GetNumGlyphs() { return HasListGlyph() ? FGlyphNumber : kStateCount; }
  TGlyphStrip CreateGlyph();
  TSize GetThemeGlyphSize();
  TCheckBoxState GetShownState() const;
  TRect GetImageRect(const TGlyphStrip& strip);
  int GetThemeState();
  void PaintGlyph(TCanvas& canvas, const TGlyphStrip& strip);
  TRect DrawFace(TCanvas& canvas, TSize glyphSize, TOdcDrawTextStyles styles);
  void ToggleByKey();

  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  std::uint8_t FGlyphNumber = kStateCount;
  // Where the glyph was last drawn.
  TRect FGlyphRect;
};

// The check box with its properties published, as a form names it.
class TOdcCheckBox : public TOdcCustomCheckBox {
  DECLARE_CLASS(TOdcCheckBox, TOdcCustomCheckBox);

 public:
  using TOdcCustomCheckBox::TOdcCustomCheckBox;

 protected:
  static void Publish(TPropertyTable<TOdcCheckBox>& table);
};

}  // namespace tamsenvue

#pragma once

#include <cstdint>

#include "controls/panels/Panel.h"
#include "framework/controls/Actions.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/Layouts.h"

namespace tamsenvue {

// The base of windowed controls that show a caption beside a glyph, and can be checked. Descendants supply the glyph.
class TOdcButtonControl : public TOdcCustomPanel,
                          public IOdcFaceControllerPressable,
                          public IOdcFaceControllerEditable {
  DECLARE_CLASS(TOdcButtonControl, TOdcCustomPanel);

 public:
  explicit TOdcButtonControl(TComponent* owner);

  virtual bool GetChecked() const { return false; }
  virtual void SetChecked(bool /*value*/) {}
  // False while the value is the action's.
  bool IsCheckedStored() const;
  // Whether the user is kept from changing the state.
  bool GetReadOnly() const override { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }

  TOdcGlyphTextLayout& GetAlignment() { return FAlignment; }
  void SetAlignment(const TOdcGlyphTextLayout& value) { FAlignment.Assign(&value); }
  TOdc3DCaption& GetFont3D() { return FFont3D; }
  void SetFont3D(const TOdc3DCaption& value) { FFont3D.Assign(&value); }
  void SetAutoSize(bool value) override;
  // Whether the control is painted off the screen first.
  bool GetUseBitmap() const { return FUseBitmap; }
  void SetUseBitmap(bool value) { FUseBitmap = value; }

  // The size and look of the standard glyph.
  std::uint8_t GetGlyphSize() const { return FGlyphSize; }
  void SetGlyphSize(std::uint8_t value);
  bool GetGlyphFlat() const { return FGlyphFlat; }
  void SetGlyphFlat(bool value);
  // Whether the strip from the image list has a set of pressed images.
  bool GetDownGlyph() const { return FDownGlyph; }
  void SetDownGlyph(bool value);
  bool GetGlyphTransparent() const { return FGlyphTransparent; }
  void SetGlyphTransparent(bool value);
  TColor GetGlyphTransparentColor() const { return FGlyphTransparentColor; }
  void SetGlyphTransparentColor(TColor value);

  // What the focus rectangle surrounds. With UseFocusColor it is a dotted line in FocusColor.
  TOdcGlyphTextFocusStyle GetFocusStyle() const { return FFocusStyle; }
  void SetFocusStyle(TOdcGlyphTextFocusStyle value);
  TColor GetFocusColor() const { return FFocusColor; }
  void SetFocusColor(TColor value);
  bool GetUseFocusColor() const { return FUseFocusColor; }
  void SetUseFocusColor(bool value);

  // While true, changes do not repaint the control.
  void UpDateNow(bool value) { FUpdateNow = value; }

  bool fcGetPressed() const override { return FPressed; }
  bool fcGetModified() const override { return false; }
  bool fcGetReadOnly() const override { return FReadOnly; }
  bool fcGetInvalidData() const override { return false; }
  bool ControlSupportsXP() const override { return true; }
  HPALETTE GetPalette() override { return GetListPalette(); }
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;

 protected:
  static void Publish(TPropertyTable<TOdcButtonControl>& table);

  void Loaded() override;
  void WndProc(TMessage& message) override;
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
  void ActionChange(TObject* sender, bool checkDefaults) override;
  // The automatic size is that of glyph and caption, which CorrectBounds applies, not that of the children.
  void CanAutoSize(TSize& /*size*/) override {}
  void Paint() override;
  void GetChange(TObject* sender) override;
  void DoThemeChanged() override { Invalidate(); }
  void MouseEnter() override;
  void MouseExit() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  // Flat changes the glyph; there is no border.
  void RestoreBorderBack() override {}
  void RestoreBorderFront() override {}

  virtual bool CanModify() const { return !FReadOnly; }
  virtual bool HasDown() const { return FDownGlyph; }
  virtual void DoTxtChange() {}
  virtual void CorrectBounds();
  // Draws glyph, caption and focus on the background, or only measures them. Returns the rectangle for the focus.
  virtual TRect DrawItem(TCanvas& canvas, bool draw) = 0;
  // Brings the glyph on the screen up to date.
  virtual void DrawGlyph() = 0;

  // Whether the left button is held down on the control.
  bool IsPressed() const { return FPressed; }
  // Paints at once when that can be done without the window being erased first.
  void Redraw();
  void ClearBackground(TCanvas& canvas, const TRect& bounds);
  void DrawFocus(TCanvas& canvas, const TRect& bounds);

 private:
  friend class TOdcButtonActionLink;
  static constexpr std::uint8_t kGlyphSize = 13;

  void FocusLookChanged();
  void HoverChanged();
  void SetPressed(bool value);
  bool FocusOnClick();

  TOdcGlyphTextLayout FAlignment;
  TOdc3DCaption FFont3D;
  bool FReadOnly = false;
  bool FUseBitmap = false;
  std::uint8_t FGlyphSize = kGlyphSize;
  bool FGlyphFlat = false;
  bool FDownGlyph = false;
  bool FGlyphTransparent = false;
  TColor FGlyphTransparentColor = clOlive;
  TOdcGlyphTextFocusStyle FFocusStyle = fcText;
  TColor FFocusColor = clGray;
  bool FUseFocusColor = false;
  bool FPressed = false;
  bool FUpdateNow = false;
  // Set while the control focuses itself or follows its action: neither is a click.
  bool FClicksDisabled = false;
};

// Keeps Checked in step with the action's.
class TOdcButtonActionLink : public TWinControlActionLink {
 public:
  void AssignClient(TControl* client) override;
  bool IsCheckedLinked() const override;
  void SetChecked(bool value) override;

 private:
  TOdcButtonControl* FButton = nullptr;
};

}  // namespace tamsenvue

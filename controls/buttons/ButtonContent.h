#pragma once

#include "controls/base/ImageClient.h"
#include "framework/controls/Control.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/Glyph.h"
#include "support/appearance/Layouts.h"
#include "support/drawing/ButtonTypes.h"

namespace tamsenvue {

// The part of a button that is shown on its face: glyph, caption and their layout.
class TOdcButtonContent {
 public:
  TOdcButtonContent(const TOdcButtonContent&) = delete;
  TOdcButtonContent& operator=(const TOdcButtonContent&) = delete;

  // A picture, or a strip of one for each state. Setting it, to null for none, unlinks the image list.
  TBitmap& GetGlyph() { return FGlyph.GetGlyph(); }
  void SetGlyph(const TBitmap* value);
  int GetNumGlyphs() const { return FGlyph.GetNumGlyphs(); }
  void SetNumGlyphs(int value);
  TOdcButtonLayout& GetButtonLayout() { return FButtonLayout; }
  void SetButtonLayout(const TOdcButtonLayout& value) { FButtonLayout.Assign(&value); }
  TOdcFxCaption& GetFontFX() { return FFontFX; }
  void SetFontFX(const TOdcFxCaption& value) { FFontFX.Assign(&value); }
  bool GetUseCaption() const { return FUseCaption; }
  void SetUseCaption(bool value);
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value);
  // Empty without UseCaption.
  WideString GetShownCaption() const { return FUseCaption ? FButton.GetCaption() : WideString(); }

  // Whether the glyph is grey until the mouse is over the button.
  bool GetUnColorMain() const { return FGlyph.GetStyle() == gsExplorer; }
  void SetUnColorMain(bool value);
  // Any kind but gkCustom is a built-in glyph, which image lists and actions leave alone.
  TOdcGlyphKind GetGlyphKind() const { return FGlyphKind; }
  void SetGlyphKind(TOdcGlyphKind value);
  // Loads the picture of the built-in kind.
  void RequestDefaultGlyph();

 protected:
  // `onChange` is called with the part that changed, or with null.
  TOdcButtonContent(TControl& button, TOdcImageClient& images, const TNotifyEvent& onChange);
  ~TOdcButtonContent() = default;

  template <class T>
  static void DeclareContentProperties(TPropertyTable<T>& table) {
    table.Declare("ButtonLayout", &T::GetButtonLayout);
    table.Declare("FontFX", &T::GetFontFX);
    table.Declare("Glyph", &T::GetGlyph).Stored(&T::IsCustom);
    table.Declare("NumGlyphs", &T::GetNumGlyphs, &T::SetNumGlyphs).Default(1).Range(1, UINT8_MAX);
    table.Declare("UseCaption", &T::GetUseCaption, &T::SetUseCaption).Default(true);
    table.Declare("MultiLine", &T::GetMultiLine, &T::SetMultiLine).Default(false);
  }

  // Whether the glyph is still to be loaded with RequestDefaultGlyph.
  bool LacksDefaultGlyph() { return FGlyphKind != gkCustom && GetGlyph().GetEmpty(); }
  void TakeListGlyph();
  void TakeActionGlyph(TObject* sender);
  // Draws in the canvas's font.
  void DrawContent(TCanvas& canvas, const TRect& bounds, TOdcButtonState state, UINT textFlags);
  // What a button of the style ubsCombo shows instead.
  void DrawComboArrow(TCanvas& canvas, const TRect& bounds, TColor color);

 private:
  TControl& FButton;
  TOdcImageClient& FImages;
  TNotifyEvent FOnChange;
  TOdcGlyph FGlyph;
  TOdcButtonLayout FButtonLayout;
  TOdcFxCaption FFontFX;
  TOdcGlyphKind FGlyphKind = gkCustom;
  // The glyph is a copy of the action's image, and so follows it.
  bool FGlyphIsActions = false;
  bool FUseCaption = true;
  bool FMultiLine = false;
};

// How the captions of buttons and check boxes are drawn.
TOdcDrawTextStyles OdcTextStylesOf(const TControl& control);
// Whether buttons of the style show a grey glyph until the mouse is over them.
bool OdcHasGrayGlyph(TOdcUserButtonStyle style);
// Whether the style leaves the parent's background to show.
bool OdcIsSeeThrough(TOdcUserButtonStyle style);

}  // namespace tamsenvue

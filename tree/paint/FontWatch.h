#pragma once

#include "framework/graphics/Canvas.h"

namespace tamsenvue {

// Notices, while it lives, whether a canvas's font is changed.
class TFontWatch {
 public:
  explicit TFontWatch(TCanvas& canvas) : FFont(canvas.GetFont()) { RedirectFontChangeEvent(); }
  ~TFontWatch() { RestoreFontChangeEvent(); }
  TFontWatch(const TFontWatch&) = delete;
  TFontWatch& operator=(const TFontWatch&) = delete;

  bool HasChanged() const { return FChanged; }

 private:
  void RedirectFontChangeEvent() { FSaved = std::exchange(FFont.OnChange, {this, &TFontWatch::FontChanged}); }
  void RestoreFontChangeEvent() { FFont.OnChange = std::move(FSaved); }
  void FontChanged(TObject* sender) {
    FChanged = true;
    FSaved(sender);
  }

  TFont& FFont;
  TNotifyEvent FSaved;
  bool FChanged = false;
};

}  // namespace tamsenvue

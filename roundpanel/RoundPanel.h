#pragma once

#include "framework/controls/StaticControls.h"

namespace tamsenvue {

// A panel that shows a gradient with rounded corners in place of a bevel and a caption.
class TRoundPanel : public TPanel {
  DECLARE_CLASS(TRoundPanel, TPanel);

 public:
  explicit TRoundPanel(TComponent* owner);

  // The width and the height of the ellipse that rounds the corners.
  int GetRoundSize() const { return FRoundSize; }
  void SetRoundSize(int value);
  // At the top and at the bottom.
  TColor GetStartColor() const { return FStartColor; }
  void SetStartColor(TColor value);
  TColor GetEndColor() const { return FEndColor; }
  void SetEndColor(TColor value);
  WideString GetAbout() const { return L"Ver 1.0"; }

  // These narrow a canvas's clip region to a rounded rectangle, take one out of it, and remove it.
  void SetClipRect(TCanvas& canvas, const TRect& bounds) const { CombineClip(canvas, bounds, RGN_AND); }
  void SetExcClipRect(TCanvas& canvas, const TRect& bounds) const { CombineClip(canvas, bounds, RGN_DIFF); }
  static void ClearClipRect(TCanvas& canvas);

 protected:
  static void Publish(TPropertyTable<TRoundPanel>& table);
  void Paint() override;

 private:
  static constexpr int kDefaultRoundSize = 10;
  static constexpr TColor kDefaultStartColor{0xFFF9E3};
  static constexpr TColor kDefaultEndColor{0xFFEA9F};

  void CombineClip(TCanvas& canvas, const TRect& bounds, int mode) const;

  int FRoundSize = kDefaultRoundSize;
  TColor FStartColor = kDefaultStartColor;
  TColor FEndColor = kDefaultEndColor;
};

}  // namespace tamsenvue

#pragma once

#include "framework/graphics/Bitmap.h"
#include "tree/exchange/Hints.h"

namespace tamsenvue {

// Shows a tree's hints and tooltips, with a shadow, and fades or slides them in. It paints over a copy of the screen
// under it. The hint is rendered once, so a hint that shows needs neither its node nor its tree.
class TTreeHintWindow : public THintWindow {
  DECLARE_CLASS(TTreeHintWindow, THintWindow);

 public:
  explicit TTreeHintWindow(TComponent* owner);

  // Whether such a window was freed, and none has been made or hidden since.
  static bool WasDestroyed();

  // `data` is a TTreeHintData. An empty rectangle stands for no hint.
  TRect CalcHintRect(int maxWidth, const WideString& hint, void* data) override;
  void ActivateHint(TRect bounds, const WideString& hint) override;
  bool IsHintMsg(MSG& msg) override;
  void Dispatch(TMessage& message) override;

 protected:
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;

 private:
  bool IsOnScreen() const;
  bool IsOwnerDrawn() const;
  bool IsTooltip() const;
  // False when the tree or the node has gone.
  bool IsDataValid() const;
  void ChooseFontAndText();
  TRect MeasureHint(int maxWidth);
  TRect MeasureTooltip();

  void CaptureBackground(const TRect& bounds);
  void RenderContent();
  void RunAnimation(TBaseTree& tree);
  bool AnimationCallback(int step, int stepSize);
  // A step size of 0 paints the finished hint.
  void InternalPaint(int step, int stepSize);

  TTreeHintData FData;
  THintAnimationType FAnimation = hatNone;
  // Without the shadow.
  TBitmap FContent{1, 1, pf32bit};
  TBitmap FBackground{1, 1, pf32bit};
  TBitmap FFrame{1, 1, pf32bit};
};

}  // namespace tamsenvue

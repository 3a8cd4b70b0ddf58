#pragma once

#include "tree/TreePart.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintPass.h"

namespace tamsenvue {

class TFrameworkDrop;
class TTreeImages;
class TTreeLines;

// Answers the messages that ask for the client area, and runs one paint pass at a time.
class TTreePainter : public TTreePart {
 public:
  static constexpr TTreeStates kOwnStates{tsPainting};

  TTreePainter(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, const TBaseTree::TInputHooks& inputHooks,
               const TBaseTree::TExchangeHooks& exchangeHooks, TTreeLines& lines, TTreeImages& images,
               TFrameworkDrop& frameworkDrop)
      : TTreePart(tree, kOwnStates),
        FPaintHooks(paintHooks),
        FInputHooks(inputHooks),
        FExchangeHooks(exchangeHooks),
        FLines(lines),
        FImages(images),
        FFrameworkDrop(frameworkDrop),
        FKeep(tree, paintHooks) {}

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;
  void WindowDestroying() override { FKeep.Clear(); }

  // From the start of a pass to its end. A pass paints nothing while another runs.
  bool IsPainting() const { return FTree.HasState(tsPainting); }
  // Paints what the current WM_PAINT asks for on the tree's canvas.
  void Paint();
  void PaintTree(TCanvas& targetCanvas, const TPaintRequest& request);

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TTreeLines& FLines;
  TTreeImages& FImages;
  TFrameworkDrop& FFrameworkDrop;
  TPaintKeep FKeep;

  void WMPaint(TMessage& message);
  void WMPrintClient(const TMessage& message);
  void PaintClientArea(TCanvas& canvas, const TRect& area, TTreeInternalPaintOptions options);

  TRect FUpdateRect;
  TPaintPass* FPass = nullptr;
};

}  // namespace tamsenvue

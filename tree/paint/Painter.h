#pragma once

#include "tree/TreeViewPart.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintPass.h"

namespace tamsenvue {

class TTreeImages;
class TTreeLines;

// Answers the messages that ask for the client area, and runs one paint pass at a time.
class TTreePainter : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsPainting};

  TTreePainter(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, TTreeLines& lines, TTreeImages& images)
      : TTreeViewPart(tree, kOwnStates),
        FPaintHooks(paintHooks),
        FLines(lines),
        FImages(images),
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
  TTreeLines& FLines;
  TTreeImages& FImages;
  TPaintKeep FKeep;

  void WMPaint(TMessage& message);
  void WMPrintClient(const TMessage& message);
  void PaintClientArea(TCanvas& canvas, const TRect& area, TTreeInternalPaintOptions options);

  TRect FUpdateRect;
  TPaintPass* FPass = nullptr;
};

}  // namespace tamsenvue

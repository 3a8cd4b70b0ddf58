#pragma once

#include "tree/TreeViewPart.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// Watches a tree's image lists, and places and draws the images of a cell.
class TTreeImages : public TTreeViewPart {
 public:
  // Each list is named by the images that are taken from it: iiNormal, iiState, or iiCheck for the custom checks.
  TTreeImages(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks);

  void ForgetComponent(const TComponent* component) override;

  TCustomImageList* GetList(TTreeImageInfoIndex role) const { return FSlots.at(Ord(role)).List; }
  void SetList(TTreeImageInfoIndex role, TCustomImageList* value);
  TCheckImageKind GetCheckImageKind() const { return FCheckImageKind; }
  void SetCheckImageKind(TCheckImageKind value);

  // Asks for the cell's images and takes their room from its content rectangle.
  void PlaceImages(TTreePaintInfo& paintInfo, bool isMainColumn, int vAlign);
  int GetCheckImage(const TTreeNode* node) const;
  void PaintCheckImage(const TTreePaintInfo& paintInfo);
  void PaintImage(TTreePaintInfo& paintInfo, TTreeImageInfoIndex index, bool doOverlay);

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  struct TSlot {
    TCustomImageList* List = nullptr;
    TChangeLink Link;
  };

  void ImageListChange(TObject* sender);
  bool IsWatched(const TCustomImageList* list) const;
  bool IsEnabled(const TTreeNode* node) const;
  bool IsBlended(const TTreeNode* node, bool ghosted) const;

  std::array<TSlot, Ord(iiCheck) + 1> FSlots;
  TCheckImageKind FCheckImageKind = ckLightCheck;
};

}  // namespace tamsenvue

#include <limits>

#include "tree/BaseTree.h"
#include "tree/TreeParts.h"

namespace tamsenvue {

void TBaseTree::PublishPaint(TPropertyTable<TBaseTree>& table) {
  using T = TBaseTree;
  constexpr TPaintSettings kLook;
  constexpr int kMaxPixels = std::numeric_limits<int>::max();
  table.Declare("Background", [](T& tree) -> TPicture& { return tree.GetBackground(); });
  table.Declare("BackgroundOffsetX", &T::GetBackgroundOffsetX, &T::SetBackgroundOffsetX)
      .Default(kLook.BackgroundOffsetX);
  table.Declare("BackgroundOffsetY", &T::GetBackgroundOffsetY, &T::SetBackgroundOffsetY)
      .Default(kLook.BackgroundOffsetY);
  table.Declare("BottomSpace", &T::GetBottomSpace, &T::SetBottomSpace).Default(0).Range(0, kMaxPixels);
  table.Declare("ButtonFillMode", &T::GetButtonFillMode, &T::SetButtonFillMode).Default(kLook.ButtonFillMode);
  table.Declare("ButtonStyle", &T::GetButtonStyle, &T::SetButtonStyle).Default(kLook.ButtonStyle);
  table.Declare("CheckImageKind", &T::GetCheckImageKind, &T::SetCheckImageKind).Default(ckLightCheck);
  table.Declare("CustomCheckImages", &T::GetCustomCheckImages, &T::SetCustomCheckImages);
  table.Declare("DrawSelectionMode", &T::GetDrawSelectionMode, &T::SetDrawSelectionMode)
      .Default(kLook.DrawSelectionMode);
  table.Declare("Images", &T::GetImages, &T::SetImages);
  table.Declare("Indent", &T::GetIndent, &T::SetIndent).Default(kLook.Indent).Range(0, kMaxPixels);
  table.Declare("LineMode", &T::GetLineMode, &T::SetLineMode).Default(kLook.LineMode);
  table.Declare("LineStyle", &T::GetLineStyle, &T::SetLineStyle).Default(kLook.LineStyle);
  table.Declare("Margin", &T::GetMargin, &T::SetMargin).Default(kLook.Margin);
  table.Declare("NodeAlignment", &T::GetNodeAlignment, &T::SetNodeAlignment).Default(kLook.NodeAlignment);
  table.Declare("ScrollBarOptions", [](T& tree) -> TScrollBarOptions& { return tree.GetScrollBarOptions(); });
  table.Declare("SelectionBlendFactor", &T::GetSelectionBlendFactor, &T::SetSelectionBlendFactor)
      .Default(kLook.SelectionBlendFactor);
  table.Declare("SelectionCurveRadius", &T::GetSelectionCurveRadius, &T::SetSelectionCurveRadius)
      .Default(kLook.SelectionCurveRadius);
  table.Declare("StateImages", &T::GetStateImages, &T::SetStateImages);
  table.Declare("TextMargin", &T::GetTextMargin, &T::SetTextMargin).Default(kLook.TextMargin);

  table.Declare("OnAfterCellPaint", &T::OnAfterCellPaint);
  table.Declare("OnAfterItemErase", &T::OnAfterItemErase);
  table.Declare("OnAfterItemPaint", &T::OnAfterItemPaint);
  table.Declare("OnAfterPaint", &T::OnAfterPaint);
  table.Declare("OnBeforeCellPaint", &T::OnBeforeCellPaint);
  table.Declare("OnBeforeItemErase", &T::OnBeforeItemErase);
  table.Declare("OnBeforeItemPaint", &T::OnBeforeItemPaint);
  table.Declare("OnBeforePaint", &T::OnBeforePaint);
  table.Declare("OnGetImageIndex", &T::OnGetImageIndex);
  table.Declare("OnGetImageIndexEx", &T::OnGetImageIndexEx);
  table.Declare("OnGetLineStyle", &T::OnGetLineStyle);
  table.Declare("OnPaintBackground", &T::OnPaintBackground);
  table.Declare("OnScroll", &T::OnScroll);
  table.Declare("OnShowScrollbar", &T::OnShowScrollbar);
}

}  // namespace tamsenvue

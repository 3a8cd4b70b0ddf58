#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// Publishes what every tree on a form has. Forms are written in this order, in which the nodes are made last.
template <class T>
void ExposeTreeProperties(TPropertyTable<T>& table) {
  ExposeWinControlProperties(table);
  table.Expose({"Action", "BevelEdges", "BevelInner", "BevelKind", "BevelOuter", "BevelWidth", "BorderWidth", "Color",
                "Ctl3D", "Font", "ParentColor", "ParentCtl3D", "ParentFont", "OnMouseWheel", "OnMouseWheelDown",
                "OnMouseWheelUp"});
  table.Expose({"Alignment",
                "AnimationDuration",
                "Background",
                "BackgroundOffsetX",
                "BackgroundOffsetY",
                "BorderStyle",
                "BottomSpace",
                "ButtonFillMode",
                "ButtonStyle",
                "ChangeDelay",
                "CheckImageKind",
                "Colors",
                "CustomCheckImages",
                "DefaultNodeHeight",
                "DrawSelectionMode",
                "Header",
                "Images",
                "Indent",
                "LineMode",
                "LineStyle",
                "Margin",
                "NodeAlignment",
                "NodeDataSize",
                "ScrollBarOptions",
                "SelectionBlendFactor",
                "SelectionCurveRadius",
                "StateImages",
                "TextMargin",
                "TreeOptions",
                "RootNodeCount"});
  table.Expose({"OnAfterCellPaint",  "OnAfterItemErase",  "OnAfterItemPaint",  "OnAfterPaint",   "OnBeforeCellPaint",
                "OnBeforeItemErase", "OnBeforeItemPaint", "OnBeforePaint",     "OnChange",       "OnChecked",
                "OnChecking",        "OnCollapsed",       "OnCollapsing",      "OnCompareNodes", "OnExpanded",
                "OnExpanding",       "OnFocusChanged",    "OnFocusChanging",   "OnFreeNode",     "OnGetImageIndex",
                "OnGetImageIndexEx", "OnGetLineStyle",    "OnGetNodeDataSize", "OnInitChildren", "OnInitNode",
                "OnLoadNode",        "OnMeasureItem",     "OnNodeCopied",      "OnNodeCopying",  "OnNodeMoved",
                "OnNodeMoving",      "OnPaintBackground", "OnResetNode",       "OnSaveNode",     "OnScroll",
                "OnShowScrollbar",   "OnStateChange",     "OnStructureChange", "OnUpdating"});
}

}  // namespace tamsenvue

// A container that scrolls its children.
#pragma once

#include "framework/controls/WinControl.h"

namespace tamsenvue {

class TScrollBox;

// One direction of a scroll box.
class TControlScrollBar : public TPersistent {
  DECLARE_CLASS(TControlScrollBar, TPersistent);

 public:
  // `kind` is SB_HORZ or SB_VERT.
  TControlScrollBar(TScrollBox& box, int kind) : FBox(box), FKind(kind) {}

  // The extent of the content, in pixels. Setting it switches the box's AutoScroll off.
  int GetRange() const { return FRange; }
  void SetRange(int value);
  // How much of the content is scrolled out of view.
  int GetPosition() const { return FPosition; }
  void SetPosition(int value);
  // Whether the content scrolls this way at all. The bar itself shows only while it is needed.
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);

 protected:
  static void Publish(TPropertyTable<TControlScrollBar>& table);

 private:
  friend class TScrollBox;

  int GetPageSize() const;
  int GetScrollRange() const { return FVisible ? FRange : 0; }
  void UpdateWindowBar();
  void Scroll(int code);

  TScrollBox& FBox;
  int FKind;
  int FRange = 0;
  int FPosition = 0;
  bool FVisible = true;
};

// Scrolling moves the children, so their bounds are always client coordinates.
class TScrollBox : public TWinControl {
  DECLARE_CLASS(TScrollBox, TWinControl);

 public:
  explicit TScrollBox(TComponent* owner);

  TControlScrollBar& GetHorzScrollBar() { return FHorzScrollBar; }
  TControlScrollBar& GetVertScrollBar() { return FVertScrollBar; }
  TPoint GetScrollPosition() const { return {FHorzScrollBar.GetPosition(), FVertScrollBar.GetPosition()}; }
  // Whether the ranges follow the children.
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TScrollBox>& table);

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void AdjustClientRect(TRect& rect) override;

 private:
  friend class TControlScrollBar;

  void CalcAutoRange();
  void UpdateScrollBars();
  void MoveChildren(TPoint offset);

  TControlScrollBar FHorzScrollBar{*this, SB_HORZ};
  TControlScrollBar FVertScrollBar{*this, SB_VERT};
  bool FAutoScroll = true;
  TBorderStyle FBorderStyle = bsSingle;
  bool FUpdatingBars = false;
};

}  // namespace tamsenvue

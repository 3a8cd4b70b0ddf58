// The plain panel, label and image.
#pragma once

#include "framework/controls/CustomControl.h"
#include "framework/graphics/Picture.h"

namespace tamsenvue {

// A container with a bevel and a centred caption. Its bevel and border lie inside its client area.
class TPanel : public TCustomControl {
  DECLARE_CLASS(TPanel, TCustomControl);

 public:
  explicit TPanel(TComponent* owner);

  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  // The room between the bevel and the aligned children.
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TPanel>& table);
  void AdjustClientRect(TRect& rect) override;
  void Paint() override;

 private:
  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  int FBorderWidth = 0;
};

DECLARE_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

// A line of text. With AutoSize, which is on at first, it takes the size of its text.
class TLabel : public TGraphicControl {
  DECLARE_CLASS(TLabel, TGraphicControl);

 public:
  explicit TLabel(TComponent* owner);

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TLabel>& table);
  void CanAutoSize(TSize& size) override;
  void Paint() override;

 private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FTransparent = false;
};

// Shows a picture.
class TImage : public TGraphicControl {
  DECLARE_CLASS(TImage, TGraphicControl);

 public:
  explicit TImage(TComponent* owner);

  TPicture& GetPicture() { return FPicture; }
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool value);

 protected:
  static void Publish(TPropertyTable<TImage>& table);
  void Paint() override;

 private:
  TPicture FPicture;
  bool FStretch = false;
};

}  // namespace tamsenvue

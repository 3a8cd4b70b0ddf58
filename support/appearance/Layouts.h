#pragma once

#include "framework/graphics/Color.h"
#include "support/core/OdcGraph.h"
#include "support/core/OdcObject.h"
#include "support/drawing/ButtonTypes.h"

namespace tamsenvue {

// Where a caption stands beside its glyph, and where the two stand in their control.
class TOdcGlyphTextLayout : public TOdcObject {
  DECLARE_CLASS(TOdcGlyphTextLayout, TOdcObject);

 public:
  TOdcGlyphTextLayout() : TOdcGlyphTextLayout(agTopLeft) {}

  TOdcAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TOdcAlignment value);
  TOdcTextArrange GetAlignText2Glyph() const { return FAlignText2Glyph; }
  void SetAlignText2Glyph(TOdcTextArrange value);
  int GetOffsetX() const { return FOffsetX; }
  void SetOffsetX(int value);
  int GetOffsetY() const { return FOffsetY; }
  void SetOffsetY(int value);
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int value);

  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcGlyphTextLayout>& table);

  explicit TOdcGlyphTextLayout(TOdcAlignment alignment) : FAlignment(alignment) {}
  // For Assign, which notifies afterwards.
  virtual void CopyFrom(const TOdcGlyphTextLayout& source);

 private:
  static constexpr int kDefaultSpacing = 2;

  TOdcAlignment FAlignment;
  TOdcTextArrange FAlignText2Glyph = taRight;
  int FOffsetX = 0;
  int FOffsetY = 0;
  int FSpacing = kDefaultSpacing;
};

// A centred layout that can have a drop-down arrow.
class TOdcButtonLayout : public TOdcGlyphTextLayout {
  DECLARE_CLASS(TOdcButtonLayout, TOdcGlyphTextLayout);

 public:
  TOdcButtonLayout() : inherited(agCenter) {}

  bool GetArrow() const { return FArrow.Visible; }
  void SetArrow(bool value);
  TColor GetArrowColor() const { return FArrow.Color; }
  void SetArrowColor(TColor value);
  // The gap between the arrow and what it stands beside.
  int GetArrowIndent() const { return FArrow.Indent; }
  void SetArrowIndent(int value);
  TOdcArrowPosition GetArrowPosition() const { return FArrow.Position; }
  void SetArrowPosition(TOdcArrowPosition value);
  int GetArrowSize() const { return FArrow.Size; }
  void SetArrowSize(int value);

 protected:
  static void Publish(TPropertyTable<TOdcButtonLayout>& table);
  void CopyFrom(const TOdcGlyphTextLayout& source) override;

 private:
  struct TArrow {
    bool Visible = false;
    TColor Color = clBlack;
    int Indent = 3;
    TOdcArrowPosition Position = apRightText;
    int Size = 3;
  };

  TArrow FArrow;
};

}  // namespace tamsenvue

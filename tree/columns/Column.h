#pragma once

#include <algorithm>

#include "framework/core/Scope.h"
#include "framework/graphics/Color.h"
#include "tree/ColumnTypes.h"

namespace tamsenvue {

class TReader;
class TStream;
class TWriter;

// One column of a tree: its caption, width, place in display order and look. Made with TTreeColumns::Add.
class TTreeColumn : public TCollectionItem {
  DECLARE_CLASS(TTreeColumn, TCollectionItem);

 public:
  class TPlaceHooks;

  static constexpr TTreeColumnOptions kDefaultOptions{coAllowClick,  coDraggable, coEnabled,      coParentBidiMode,
                                                      coParentColor, coResizable, coShowDropMark, coVisible};

  // The collection is a TTreeColumns.
  explicit TTreeColumn(TCollection* collection);

  // The owning TTreeColumns.
  TPersistent* GetOwner() const override { return GetCollection(); }
  WideString GetDisplayName() const override;

  // --- Content -------------------------------------------------------------------------------------------------------
  const WideString& GetText() const { return FText; }
  void SetText(const WideString& value);
  const WideString& GetHint() const { return FHint; }
  void SetHint(const WideString& value) { FHint = value; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  // --- Place and size ------------------------------------------------------------------------------------------------
  TColumnPosition GetPosition() const { return FPosition; }
  // The column also takes coFixed, or its absence, from its new neighbour, which keeps the fixed columns together.
  void SetPosition(TColumnPosition value);
  // The left edge as it is scrolled; fixed columns do not scroll.
  int GetLeft() const;
  // These two are not scrolled. The rectangle is in window coordinates.
  void GetAbsoluteBounds(int& left, int& right) const;
  virtual TRect GetRect() const;
  // Always within the two limits, which are within kMaxColumnWidth. With hoAutoResize, the auto-size column's is not
  // the caller's to set.
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);
  int GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(int value);
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int value);
  // The width before its last change.
  int GetLastWidth() const { return FLastWidth; }
  void RestoreLastWidth();

  // --- Look and behaviour --------------------------------------------------------------------------------------------
  TTreeColumnOptions GetOptions() const { return FOptions; }
  void SetOptions(TTreeColumnOptions value);
  bool IsVisible() const { return FOptions.Has(coVisible); }
  TTreeColumnStyle GetStyle() const { return FStyle; }
  void SetStyle(TTreeColumnStyle value);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // Setting another mode or colour ends coParentBidiMode or coParentColor.
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value);
  bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TTreeHeaderColumnLayout GetLayout() const { return FLayout; }
  void SetLayout(TTreeHeaderColumnLayout value);
  // A negative margin stands for the default. Both gaps are kept within kMaxHeaderGap.
  int GetMargin() const { return FMargin; }
  void SetMargin(int value);
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int value);
  // These take the tree's value if the column follows it.
  void ParentBiDiModeChanged();
  void ParentColorChanged();

  // Places the image, the sort glyph and the caption inside `client`. The outputs of absent parts are left alone.
  virtual void ComputeHeaderLayout(HDC dc, const TRect& client, bool useHeaderGlyph, bool useSortGlyph,
                                   TPoint& headerGlyphPos, TPoint& sortGlyphPos, TRect& textBounds) const;

  // --- Copying and storing -------------------------------------------------------------------------------------------
  void Assign(const TPersistent* source) override;
  virtual bool Equals(const TTreeColumn& other) const;
  void DefineProperties(TFiler& filer) override;
  // One record of the header stream.
  void LoadFromStream(TStream& stream, int version);
  void SaveToStream(TStream& stream) const;

 protected:
  static void Publish(TPropertyTable<TTreeColumn>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  static constexpr int kDefaultWidth = 50;
  static constexpr int kDefaultMinWidth = 10;
  static constexpr int kDefaultMaxWidth = 10000;
  static constexpr int kDefaultMargin = 4;
  static constexpr int kDefaultSpacing = 4;

  TTreeColumns& GetColumns() const;
  // What the column calls of its columns: a TTreeColumns::TColumnHooks.
  auto Hooks() const;
  TBaseTree& GetTree() const;
  // Both limits first, so that neither the old limits nor the old width restrict the new ones.
  void SetWidthAndLimits(int width, int minWidth, int maxWidth);
  void TakeFixedFromNeighbour();
  bool IsBiDiModeStored() const { return !FOptions.Has(coParentBidiMode); }
  bool IsColorStored() const { return !FOptions.Has(coParentColor); }
  void ReadText(TReader& reader);
  void WriteText(TWriter& writer) const;
  void ReadHint(TReader& reader);
  void WriteHint(TWriter& writer) const;

  WideString FText;
  WideString FHint;
  int FLeft = 0;
  int FWidth = kDefaultWidth;
  TColumnPosition FPosition = 0;
  int FMinWidth = kDefaultMinWidth;
  int FMaxWidth = kDefaultMaxWidth;
  TTreeColumnStyle FStyle = vsText;
  int FImageIndex = -1;
  TBiDiMode FBiDiMode = bdLeftToRight;
  TTreeHeaderColumnLayout FLayout = blGlyphLeft;
  int FMargin = kDefaultMargin;
  int FSpacing = kDefaultSpacing;
  TTreeColumnOptions FOptions = kDefaultOptions;
  int FTag = 0;
  TAlignment FAlignment = taLeftJustify;
  int FLastWidth = kDefaultWidth;
  TColor FColor = clWindow;
  // The fraction of a pixel that spring resizing has not yet given or taken.
  float FSpringRest = 0;
};

// What the columns set in a column as they lay it out, besides its public face. Only the columns make one.
class TTreeColumn::TPlaceHooks {
 public:
  void SetPosition(TColumnPosition position) const { FColumn.FPosition = position; }
  // Not scrolled, unlike GetLeft.
  int GetLeft() const { return FColumn.FLeft; }
  void SetLeft(int left) const { FColumn.FLeft = left; }
  // Keeps the width within the limits. True when it changed.
  bool StoreWidth(int width) const {
    return Store(FColumn.FWidth, std::clamp(width, FColumn.FMinWidth, FColumn.FMaxWidth));
  }
  float& SpringRest() const { return FColumn.FSpringRest; }

 private:
  friend class TTreeColumns;

  explicit TPlaceHooks(TTreeColumn& column) : FColumn(column) {}

  TTreeColumn& FColumn;
};

}  // namespace tamsenvue

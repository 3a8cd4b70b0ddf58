#pragma once

#include <memory>
#include <span>
#include <vector>

#include "tree/columns/Column.h"

namespace tamsenvue {

class TBitmap;
class THeaderPartHooks;

// The columns that the mouse is busy with. They follow their columns when others are deleted.
struct TColumnMarks {
  TColumnIndex HoverIndex = NoColumn;
  TColumnIndex DownIndex = NoColumn;
  // The column whose splitter is under the mouse or being dragged.
  TColumnIndex TrackIndex = NoColumn;
  TColumnIndex ClickIndex = NoColumn;
  TColumnIndex DragIndex = NoColumn;
  TColumnIndex DropTarget = NoColumn;
  // Whether the dragged column would land left of DropTarget.
  bool DropBefore = false;
};

// The columns of a header, in index order and in display order, and where each one lies.
class TTreeColumns : public TCollection {
  DECLARE_CLASS(TTreeColumns, TCollection);

 public:
  class TColumnHooks;

  template <class T>
  static TOwned<TTreeColumns> Make(TTreeHeader* header) {
    return MakeOwned<T>(header);
  }

  explicit TTreeColumns(TTreeHeader* header);
  ~TTreeColumns() override;

  TPersistent* GetOwner() const override;
  TTreeHeader& GetHeader() const { return FHeader; }
  // The header hands the columns that it has made what they call of it.
  void SetHeaderHooks(const THeaderPartHooks& hooks);
  TBaseTree& GetTree() const;

  // The new column goes last in display order.
  virtual TTreeColumn* Add();
  void Clear() override;
  // These raise EListError for an index that is no column's.
  TTreeColumn* GetItem(int index) const { return static_cast<TTreeColumn*>(TCollection::GetItem(index)); }
  TTreeColumn& operator[](TColumnIndex index) const { return *GetItem(index); }
  bool IsValidColumn(TColumnIndex column) const { return column >= 0 && column < GetCount(); }

  // --- Display order. Walks end with InvalidColumn. ------------------------------------------------------------------
  // The column index at each position.
  std::span<const TColumnIndex> GetPositionToIndex() const { return FPositionToIndex; }
  // NoColumn past the last position.
  virtual TColumnIndex ColumnFromPosition(TColumnPosition position) const;
  TColumnIndex GetFirstVisibleColumn() const;
  TColumnIndex GetLastVisibleColumn() const;
  TColumnIndex GetNextColumn(TColumnIndex column) const;
  TColumnIndex GetPreviousColumn(TColumnIndex column) const;
  TColumnIndex GetNextVisibleColumn(TColumnIndex column) const;
  TColumnIndex GetPreviousVisibleColumn(TColumnIndex column) const;
  std::vector<TTreeColumn*> GetVisibleColumns() const;
  // Index order, or its reverse.
  void ReorderColumns(bool rightToLeft);
  // After a form is loaded: takes the display order from the positions that the columns were given.
  void FixPositions();

  // --- Geometry. A relative point is one of the scrolled view. ------------------------------------------------------
  // For a point in header coordinates; InvalidColumn when no column is there.
  virtual TColumnIndex ColumnFromPosition(TPoint point, bool relative = true) const;
  TColumnIndex GetColumnAndBounds(TPoint point, int& left, int& right, bool relative = true) const;
  // In client coordinates. NoColumn spans the client area.
  void GetColumnBounds(TColumnIndex column, int& left, int& right) const;
  int GetVisibleFixedWidth() const;
  int TotalWidth() const;
  // Gives the header's auto-size column what the others leave of the client width.
  void AdjustAutoSize(TColumnIndex currentIndex = InvalidColumn, bool force = false);
  void AnimatedResize(TColumnIndex column, int newWidth);
  // Shares a change of the header's width among the coAutoSpring columns.
  void DistributeSpring(int changeBy);

  // --- The mouse. Points are in the tree's client coordinates. -------------------------------------------------------
  TColumnMarks& GetMarks() { return FMarks; }
  const TColumnMarks& GetMarks() const { return FMarks; }
  // Presses the column at the point if it can be pressed, and returns it either way.
  TColumnIndex AdjustDownColumn(TPoint point);
  // Whether another column, or none, is now under the mouse.
  bool AdjustHoverColumn(TPoint point) { return GetNewIndex(point, FMarks.HoverIndex); }
  // Reports a click on the column at the point if that is the pressed one, or with `force`.
  void HandleClick(TPoint point, TMouseButton button, bool force, bool dblClick);
  // Repaints a column's part of the header; nothing for an index that is no column's.
  void InvalidateButton(TColumnIndex column) const;

  // Paints the part `area` of the header, given in window coordinates. `hOffset` moves the columns that are not fixed:
  // it is the negated horizontal scroll position.
  virtual void PaintHeader(HDC dc, const TRect& area, int hOffset);

  // --- Copying and storing -------------------------------------------------------------------------------------------
  void Assign(const TPersistent* source) override;
  bool Equals(const TTreeColumns& other) const;
  // The column list of the header stream.
  void LoadFromStream(TStream& stream, int version);
  void SaveToStream(TStream& stream) const;

 protected:
  void BeforeDestruction() override;
  void Update(TCollectionItem* item) override;

 private:
  void InitializePositionArray();
  void AdjustPosition(const TTreeColumn& column, TColumnPosition position);
  void UpdatePositions(bool force = false);
  void RenumberPositions();
  // The column is about to go: moves every stored index along.
  void IndexChanged(TColumnIndex removed);
  void ReadDisplayOrder(TStream& stream);
  // Where the first column starts, as seen from a point at `x`.
  int GetOrigin(int x, bool relative) const;
  bool GetNewIndex(TPoint point, TColumnIndex& oldIndex);
  TColumnIndex ColumnAtClientPoint(TPoint point) const;

  TTreeHeader& FHeader;
  std::unique_ptr<const THeaderPartHooks> FHeaderHooks;
  std::unique_ptr<TBitmap> FHeaderBitmap;
  TColumnMarks FMarks;
  // Always a permutation of its own indexes.
  std::vector<TColumnIndex> FPositionToIndex;
  bool FNeedPositionsFix = false;
  bool FClearing = false;
};

// What a column calls of the columns that hold it, besides their public face. Only a column makes one, of its own
// columns: they make it, so it cannot be handed one.
class TTreeColumns::TColumnHooks {
 public:
  // Tells the tree's owner that the column was resized.
  void DoColumnResize(TColumnIndex column) const;
  void InitializePositionArray() const { FColumns.InitializePositionArray(); }
  bool IsClearing() const { return FColumns.FClearing; }
  void IndexChanged(TColumnIndex removed) const { FColumns.IndexChanged(removed); }
  void AdjustPosition(const TTreeColumn& column, TColumnPosition position) const {
    FColumns.AdjustPosition(column, position);
  }
  void UpdatePositions() const { FColumns.UpdatePositions(); }

 private:
  friend class TTreeColumn;

  explicit TColumnHooks(TTreeColumns& columns) : FColumns(columns) {}

  TTreeColumns& FColumns;
};

}  // namespace tamsenvue

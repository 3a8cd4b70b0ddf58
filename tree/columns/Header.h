#pragma once

#include <memory>
#include <optional>

#include "framework/core/Scope.h"
#include "framework/graphics/ImageList.h"
#include "tree/columns/Columns.h"
#include "tree/columns/HeaderHooks.h"

namespace tamsenvue {

class THeaderMouse;
class TPopupMenu;

// The strip of column captions above a tree's client area. It lies in the window's non-client area, and owns the
// columns. Made with MakeOwned, once the tree's virtual operations can be called.
class TTreeHeader : public TPersistent {
  DECLARE_CLASS(TTreeHeader, TPersistent);

 public:
  static constexpr TTreeHeaderOptions kDefaultOptions{hoColumnResize, hoDrag};

  template <class T>
  static TOwned<TTreeHeader> Make(TBaseTree* tree) {
    return MakeOwned<T>(tree);
  }

  explicit TTreeHeader(TBaseTree* tree);
  ~TTreeHeader() override;

  TPersistent* GetOwner() const override;
  TBaseTree& GetTree() const { return FTree; }
  // The tree hands the header that it has made what the header calls of it.
  void SetTreeHooks(const TBaseTree::THeaderHooks& hooks) { FTreeHooks.emplace(hooks); }

  // --- Columns -------------------------------------------------------------------------------------------------------
  TTreeColumns& GetColumns() const { return *FColumns; }
  void SetColumns(const TTreeColumns& value) { FColumns->Assign(&value); }
  bool GetUseColumns() const { return FColumns->GetCount() > 0; }
  // The column with the tree's lines, buttons and indentation; NoColumn without columns.
  TColumnIndex GetMainColumn() const { return GetUseColumns() ? FMainColumn : NoColumn; }
  void SetMainColumn(TColumnIndex value);
  // After loading: makes the main column one that exists.
  void UpdateMainColumn();
  // The column that fills the client width under hoAutoResize; the last one when this names none.
  TColumnIndex GetAutoSizeIndex() const { return FAutoSizeIndex; }
  void SetAutoSizeIndex(TColumnIndex value);
  TColumnIndex GetSortColumn() const { return FSortColumn; }
  void SetSortColumn(TColumnIndex value);
  TSortDirection GetSortDirection() const { return FSortDirection; }
  void SetSortDirection(TSortDirection value);
  // Fits the resizable columns to their content, and takes them back to their last widths.
  void AutoFitColumns(bool animated = true);
  void RestoreColumns();
  // After the tree was resized: lets the coAutoSpring columns take the change.
  void UpdateSpringColumns();

  // --- Look and behaviour --------------------------------------------------------------------------------------------
  TTreeHeaderOptions GetOptions() const { return FOptions; }
  void SetOptions(TTreeHeaderOptions value);
  bool IsVisible() const { return FOptions.Has(hoVisible); }
  THeaderStates GetStates() const { return FStates; }
  int GetHeight() const { return FHeight; }
  // Raises ERangeError for a negative height.
  void SetHeight(int value);
  TTreeHeaderStyle GetStyle() const { return FStyle; }
  void SetStyle(TTreeHeaderStyle value);
  TColor GetBackground() const { return FBackground; }
  void SetBackground(TColor value);
  TFont& GetFont() { return FFont; }
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& value);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  // The tree is notified when either of these two is freed, and sets it to null.
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  virtual void ChangeScale(int multiplier, int divisor);

  // --- The window ----------------------------------------------------------------------------------------------------
  // In window coordinates; without height while the header is hidden.
  const TRect& GetHeaderRect() const { return FHeaderRect; }
  // Computes it again. This is the work of the tree's UpdateHeaderRect, which is the one to call.
  void UpdateRect();
  // Also has the window's frame computed again.
  virtual void RecalculateHeader();
  // For a point in the tree's client coordinates.
  virtual bool InHeader(TPoint point) const;
  // Repaints one column's button, or all for null.
  void Invalidate(const TTreeColumn* column, bool expandToBorder = false);
  // Sees each of the tree's messages first, once; true when it consumed it.
  virtual bool HandleMessage(TMessage& message);
  // Whether the point is on the splitter of a resizable column, which then becomes the TrackIndex.
  virtual bool DetermineSplitterIndex(TPoint point);
  // Gives up a drag or a resize by the mouse, and the press that would start one.
  void CancelMouseAction();
  // The modifier keys that are down.
  static TShiftState GetShiftState();

  // --- Copying and storing -------------------------------------------------------------------------------------------
  void Assign(const TPersistent* source) override;
  // The header stream: the columns with their order, the font and the sort state. Older versions load too; anything
  // damaged raises EReadError, and the columns read so far stay.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream) const;
  // For the tree's form entry "Columns".
  virtual bool CanWriteColumns() const { return true; }
  void ReadColumns(TReader& reader);
  void WriteColumns(TWriter& writer);

 protected:
  static void Publish(TPropertyTable<TTreeHeader>& table);

  void AfterConstruction() override;
  virtual TTreeColumnsClass GetColumnsClass() const { return &TTreeColumns::Make<TTreeColumns>; }

 private:
  friend class THeaderPartHooks;

  static constexpr int kDefaultHeight = 17;

  void FontChanged(TObject* sender);
  void ImageListChange(TObject* sender);
  void AutoSort();
  // Keeps the indexes within the columns that there are.
  void ClampIndexes();
  // These two come before the columns go.
  void ColumnRemoved(TColumnIndex removed);
  void ColumnsCleared();
  void FitToClientWidth();
  auto EnterState(THeaderState state) {
    FStates.Include(state);
    return TScopeExit([this, state] { FStates.Exclude(state); });
  }
  // From client to window coordinates.
  TPoint GetClientOffset() const;
  const TBaseTree::THeaderHooks& TreeHooks() const { return *FTreeHooks; }

  TBaseTree& FTree;
  std::optional<TBaseTree::THeaderHooks> FTreeHooks;
  TOwned<TTreeColumns> FColumns;
  std::unique_ptr<THeaderMouse> FMouse;
  TRect FHeaderRect;
  int FHeight = kDefaultHeight;
  TFont FFont;
  bool FParentFont = false;
  TTreeHeaderOptions FOptions = kDefaultOptions;
  THeaderStates FStates;
  TTreeHeaderStyle FStyle = hsThickButtons;
  TColor FBackground = clBtnFace;
  TColumnIndex FAutoSizeIndex = 0;
  TPopupMenu* FPopupMenu = nullptr;
  TColumnIndex FMainColumn = NoColumn;
  TCustomImageList* FImages = nullptr;
  TChangeLink FImageChangeLink;
  TColumnIndex FSortColumn = NoColumn;
  TSortDirection FSortDirection = sdAscending;
  // The header's width at the last UpdateSpringColumns.
  int FLastWidth = 0;
};

}  // namespace tamsenvue

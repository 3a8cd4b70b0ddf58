// What the list box and the combo box share: their items, and owner drawing.
#pragma once

#include <vector>

#include "framework/controls/CustomControl.h"
#include "framework/core/StringList.h"

namespace tamsenvue {

// In the order of the ODS_* bits.
DECLARE_ENUM(TOwnerDrawFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused);
using TOwnerDrawState = TSet<TOwnerDrawFlag>;

using TDrawItemEvent = TEvent<void(TWinControl* control, int index, const TRect& bounds, TOwnerDrawState state)>;
using TMeasureItemEvent = TEvent<void(TWinControl* control, int index, int& height)>;

// The system keeps the height of a row in one byte.
inline constexpr int kMaxItemHeight = 255;

// Answers WM_DRAWITEM: prepares the canvas in the colours of the row's state, has `draw` paint a row that exists, and
// adds the focus rectangle.
void PaintOwnerDrawnItem(TWinControl& control, TControlCanvas& canvas, const DRAWITEMSTRUCT& item,
                         const std::function<void(int index, const TRect& bounds, TOwnerDrawState state)>& draw);
// The plain look of a row.
void DrawItemText(const TControl& control, TCanvas& canvas, const TRect& bounds, std::wstring_view text);

// The strings of a list box or combo box, with the current one. They live in the window while there is one, where each
// change is a message that passes the control's WndProc, and in memory otherwise.
class TListItems : public TStrings {
  DECLARE_CLASS(TListItems, TStrings);

 public:
  // The numbers that one kind of window has for the operations.
  struct TMessages {
    UINT Add;
    UINT Insert;
    UINT Delete;
    UINT Clear;
    UINT GetCount;
    UINT GetText;
    UINT GetTextLength;
    UINT GetData;
    UINT SetData;
    UINT GetCurrent;
    UINT SetCurrent;
  };

  TListItems(TWinControl& control, const TMessages& messages) : FControl(control), FMessages(messages) {}

  int GetCount() const override;
  WideString Get(int index) const override;
  void Put(int index, const WideString& text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  // In a sorted list Add finds the place, and Insert still takes the one that it is given.
  int Add(const WideString& text) override;
  void Insert(int index, const WideString& text) override;
  void Delete(int index) override;
  void Clear() override;

  // -1 is none, and so is any index that does not exist.
  int GetCurrent() const;
  void SetCurrent(int index);
  // Takes effect when the strings are next in memory; the control makes its window anew for it.
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);

  // Move the strings into the control's new window, and out of the one that is about to go.
  void MoveToWindow();
  void MoveToMemory();

  // Strings are about to leave their places: one is deleted, or all are cleared or sorted.
  TEvent<void(int first, int count)> OnVacate;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  struct TEntry {
    WideString Text;
    TObject* Object = nullptr;
  };

  LRESULT Send(UINT msg, int index = 0, LPARAM lParam = 0) const;
  int SendText(UINT msg, int index, const WideString& text);
  void SortEntries();

  TWinControl& FControl;
  const TMessages& FMessages;
  bool FInWindow = false;
  bool FSorted = false;
  bool FSortPending = false;
  bool FRedrawHeld = false;
  std::vector<TEntry> FEntries;
  int FCurrent = -1;
};

}  // namespace tamsenvue

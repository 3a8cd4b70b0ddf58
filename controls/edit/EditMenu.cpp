#include "controls/edit/EditMenu.h"

#include "controls/edit/BaseEdit.h"
#include "controls/edit/EditStrings.h"
#include "framework/system/Clipboard.h"
#include "framework/system/Resources.h"

namespace tamsenvue {

TOwned<TPopupMenu> CreateEditMenu(TOdcBaseEdit& edit) {
  auto menu = MakeOwned<TPopupMenu>(nullptr);
  const auto addItem = [&](const WideString& caption) {
    auto* item = Create<TMenuItem>(menu.get());
    item->SetCaption(caption);
    menu->GetItems().Add(item);
    return item;
  };
  const auto addCommand = [&](unsigned caption, bool enabled, void (TOdcBaseEdit::*command)()) {
    TMenuItem* item = addItem(LoadStr(caption));
    item->SetEnabled(enabled);
    item->OnClick = [&edit, command](TObject*) { (edit.*command)(); };
  };

  const bool hasSelection = edit.GetSelLength() > 0;
  addCommand(IDS_ODC_UNDO, edit.GetCanUndo(), &TOdcBaseEdit::Undo);
  addItem(L"-");
  addCommand(IDS_ODC_CUT, hasSelection && !edit.GetReadOnly(), &TOdcBaseEdit::CutToClipboard);
  addCommand(IDS_ODC_COPY, hasSelection, &TOdcBaseEdit::CopyToClipboard);
  addCommand(IDS_ODC_PASTE, TClipboard::HasText() && !edit.GetReadOnly(), &TOdcBaseEdit::PasteFromClipboard);
  addCommand(IDS_ODC_DELETE, hasSelection, &TOdcBaseEdit::ClearSelection);
  addItem(L"-");
  addCommand(IDS_ODC_SELECTALL, edit.GetLength() > 0, &TOdcBaseEdit::SelectAll);
  return menu;
}

void ShowEditMenu(TOdcBaseEdit& edit, TPoint clientPoint) {
  if (!edit.GetClientRect().Contains(clientPoint)) {
    clientPoint = {edit.CalcPositionX(edit.GetCaretPos()), edit.GetTextRect().bottom};
  }
  const TLifeGuard alive(&edit);
  const TPoint point = edit.ClientToScreen(clientPoint);
  CreateEditMenu(edit)->Popup(point.x, point.y);
}

}  // namespace tamsenvue

#include "tree/input/Keyboard.h"

#include <algorithm>
#include <array>

#include "framework/forms/Application.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Editor.h"
#include "tree/input/KeyNavigation.h"
#include "tree/input/RubberBand.h"
#include "tree/input/TypeAhead.h"

namespace tamsenvue {
namespace {

// Lets the signs of the main keyboard act as those of the keypad.
WORD TranslateSigns(WORD key, LPARAM keyData) {
  std::array<BYTE, UINT8_MAX + 1> keyboard{};
  ::GetKeyboardState(keyboard.data());
  keyboard[VK_CONTROL] = 0;
  const UINT scanCode = LOBYTE(HIWORD(keyData));
  std::array<WORD, 2> characters{};
  const bool isCharacter = ::ToAscii(key, scanCode, keyboard.data(), characters.data(), 0) > 0;
  const BYTE character = isCharacter ? LOBYTE(characters[0]) : 0;
  // Asking changes the state of a dead key; asking again changes it back.
  ::ToAscii(key, scanCode, keyboard.data(), characters.data(), 0);
  switch (character) {
    case '*':
      return VK_MULTIPLY;
    case '+':
      return VK_ADD;
    case '/':
      return VK_DIVIDE;
    case '-':
      return VK_SUBTRACT;
    default:
      return key;
  }
}

}  // namespace

bool TTreeKeyboard::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FTree.GetWantTabs() ? DLGC_WANTTAB : 0);
      return true;
    case WM_KEYDOWN:
      WMKeyDown(message);
      return true;
    case WM_KEYUP: {
      const bool isSpace = message.WParam == VK_SPACE;
      FTree.DispatchInherited(message);
      if (isSpace) {
        // An owner that swallowed the key has called the click off.
        FCheckPress.Release(TCheckPress::TBy::Key, message.WParam == VK_SPACE ? FTree.GetFocusedNode() : nullptr);
      }
      return true;
    }
    default:
      return false;
  }
}

void TTreeKeyboard::WMKeyDown(TMessage& message) {
  FTree.DispatchInherited(message);
  auto key = static_cast<WORD>(message.WParam);
  TShiftState shift = KeyDataToShiftState(message.LParam);
  if (!FInputHooks.DoKeyAction(key, shift)) {
    return;
  }
  if (key != VK_SPACE) {
    FCheckPress.Release(TCheckPress::TBy::Key, nullptr);
  }
  if (TKeyNavigation::IsNavigationKey(key)) {
    TKeyNavigation(FTree, FModelHooks, FStore, FTypeAhead, key, shift).Run();
  } else if (!RunCommand(TranslateSigns(key, message.LParam), shift)) {
    FTypeAhead.ExpectCharacter();
  }
}

bool TTreeKeyboard::RunCommand(WORD key, TShiftState shift) {
  TTreeNode* focused = FTree.GetFocusedNode();
  switch (key) {
    case VK_F2:
      if (shift.IsEmpty() && focused != nullptr && FTree.CanEdit(focused, FTree.GetFocusedColumn())) {
        FEditor.EditColumn(FTree.GetFocusedColumn());
      }
      return true;
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_MULTIPLY:
    case VK_DIVIDE:
      if (FTypeAhead.IsSearching()) {
        return false;
      }
      ExpandOrCollapse(key, shift);
      return true;
    case VK_ESCAPE:
      if (FTree.IsMouseSelecting()) {
        FRubberBand.Stop();
      } else if (FTree.IsEditing()) {
        FTree.CancelEditNode();
      }
      return true;
    case VK_SPACE:
      if (!FTree.HasOption(toCheckSupport) || focused == nullptr || focused->CheckType == ctNone) {
        return false;
      }
      FCheckPress.Press(focused, TCheckPress::TBy::Key);
      return true;
    case VK_F1:
      ShowHelp();
      return true;
    case VK_APPS:
      ShowPopupMenu(focused);
      return true;
    case 'A':
    case 'a':
      if (shift.Has(ssCtrl)) {
        FTree.SelectAll(true);
      }
      return shift.Has(ssCtrl);
    default:
      return shift.HasAny({ssAlt, ssCtrl}) || key < VK_SPACE;
  }
}

void TTreeKeyboard::ExpandOrCollapse(WORD key, TShiftState shift) {
  const bool expand = key == VK_ADD || key == VK_MULTIPLY;
  const auto toggleAll = [&](TTreeNode* node) { expand ? FTree.FullExpand(node) : FTree.FullCollapse(node); };
  TTreeNode* focused = FTree.GetFocusedNode();
  if (key == VK_MULTIPLY || key == VK_DIVIDE) {
    if (focused != nullptr) {
      toggleAll(focused);
    }
  } else if (shift.HasAll({ssCtrl, ssShift})) {
    toggleAll(nullptr);
  } else if (shift.Has(ssCtrl)) {
    expand ? FTree.GetHeader().AutoFitColumns(true) : FTree.GetHeader().RestoreColumns();
  } else if (focused != nullptr && focused->Has(vsExpanded) != expand) {
    FTree.ToggleNode(focused);
  }
}

void TTreeKeyboard::ShowHelp() {
  if (!FTree.OnGetHelpContext) {
    return;
  }
  int context = 0;
  for (TTreeNode* node = FTree.GetFocusedNode(); node != nullptr && context == 0;) {
    const TNodeWatch asked(FStore, node);
    FTree.OnGetHelpContext(&FTree, node, 0, context);
    node = asked.IsGone() ? nullptr : FTree.GetNodeParent(node);
  }
  for (const TControl* control = &FTree; control != nullptr && context == 0; control = control->GetParent()) {
    context = control->GetHelpContext();
  }
  if (context != 0) {
    Application().HelpContext(context);
  }
}

void TTreeKeyboard::ShowPopupMenu(TTreeNode* node) {
  if (node == nullptr) {
    return;
  }
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  const TColumnIndex column = columns.IsValidColumn(FTree.GetFocusedColumn()) ? FTree.GetFocusedColumn() : NoColumn;
  const TRect text = FTree.GetDisplayRect(node, column, true);
  const int room = column != NoColumn ? columns[column].GetWidth() : FTree.GetClientWidth();
  const int width = std::min(FPaintHooks.DoGetNodeWidth(node, column), room);
  FInputHooks.DoPopupMenu(node, column, {text.left + width / 2, (text.top + text.bottom) / 2});
}

}  // namespace tamsenvue

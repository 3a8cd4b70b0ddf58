#include "tests/tree/input/InputFixture.h"

#include <array>

namespace tamsenvue {
namespace {

using TRowName = std::array<char, 8>;

}  // namespace

void THeldKeys::Set(TShiftState shift) {
  constexpr BYTE kDown = 0x80;
  std::array<BYTE, 256> keys{};
  ::GetKeyboardState(keys.data());
  keys[VK_SHIFT] = shift.Has(ssShift) ? kDown : 0;
  keys[VK_CONTROL] = shift.Has(ssCtrl) ? kDown : 0;
  keys[VK_MENU] = shift.Has(ssAlt) ? kDown : 0;
  ::SetKeyboardState(keys.data());
}

void TInputTest::Reset() {
  if (Tree != nullptr) {
    Tree->Free();
  }
  Tree = Create<TInputTree>(Form.get());
  Tree->SetBorderStyle(bsNone);
  Tree->SetBounds(20, 40, 300, 6 * kRowHeight);
  Tree->SetNodeDataSize(sizeof(TRowName));
  Tree->OnGetText = [this](TBaseTree*, TTreeNode* node, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = FromUtf8(NameOf(node));
  };
  Tree->SetParent(Form.get());
  Tree->SetFocus();
  FLog.clear();
}

void TInputTest::AddRows(std::string_view outline) {
  TTreeNode* parent = nullptr;
  TTreeNode* last = nullptr;
  while (!outline.empty()) {
    const std::string_view name = outline.substr(0, outline.find_first_of(" []"));
    if (!name.empty()) {
      last = Tree->AddChild(parent);
      name.copy(Tree->GetNodeData<TRowName>(last)->data(), name.size());
      Tree->EnsureInitialized(last);
    } else if (outline.front() == '[') {
      parent = last;
    } else if (outline.front() == ']') {
      Tree->SetExpanded(parent, true);
      parent = Tree->GetNodeParent(parent);
    }
    outline.remove_prefix(std::max<std::size_t>(name.size(), 1));
  }
  Tree->SetOffsetY(0);
}

void TInputTest::AddColumns(std::initializer_list<int> widths) {
  for (const int width : widths) {
    Tree->GetHeader().GetColumns().Add()->SetWidth(width);
  }
}

TTreeNode* TInputTest::Node(std::string_view name) const {
  TTreeNode* node = Tree->GetFirstNoInit();
  while (node != nullptr && NameOf(node) != name) {
    node = Tree->GetNextNoInit(node);
  }
  return node;
}

std::string TInputTest::NameOf(const TTreeNode* node) const {
  if (node == nullptr) {
    return "-";
  }
  const std::string name = Tree->GetNodeData<TRowName>(node)->data();
  return name.empty() ? std::to_string(node->GetIndex()) : name;
}

std::string TInputTest::Selection() const {
  std::string names;
  for (const TTreeNode* node : Tree->GetSortedSelection(false)) {
    names += NameOf(node);
  }
  return names;
}

void TInputTest::LogSelectionEvents() {
  Tree->OnChange = [this](TBaseTree*, TTreeNode* node) { Note("change:" + NameOf(node)); };
  Tree->OnFocusChanging = [this](TBaseTree*, TTreeNode*, TTreeNode* node, TColumnIndex, TColumnIndex, bool&) {
    Note("focusing:" + NameOf(node));
  };
  Tree->OnFocusChanged = [this](TBaseTree*, TTreeNode* node, TColumnIndex) { Note("focused:" + NameOf(node)); };
}

void TInputTest::SendMouse(UINT msg, TPoint point, TShiftState shift) {
  const THeldKeys held(shift);
  const WPARAM keys =
      (shift.Has(ssShift) ? MK_SHIFT : 0) | (shift.Has(ssCtrl) ? MK_CONTROL : 0) | (shift.Has(ssLeft) ? MK_LBUTTON : 0);
  Tree->Perform(msg, keys, point.ToLParam());
}

void TInputTest::Click(TPoint point, TShiftState shift) {
  SendMouse(WM_LBUTTONDOWN, point, shift + ssLeft);
  SendMouse(WM_LBUTTONUP, point, shift);
}

void TInputTest::SendKeyDown(WORD key, TShiftState shift) {
  const THeldKeys held(shift);
  Tree->Perform(WM_KEYDOWN, key, MAKELPARAM(1, ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)));
}

void TInputTest::SendKey(WORD key, TShiftState shift) {
  SendKeyDown(key, shift);
  Tree->Perform(WM_KEYUP, key);
}

}  // namespace tamsenvue

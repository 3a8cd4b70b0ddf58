#include "framework/controls/Menus.h"

#include "framework/core/Scope.h"
#include "framework/forms/Application.h"

namespace tamsenvue {
namespace {

constexpr std::pair<TShiftFlag, std::wstring_view> kModifiers[] = {
    {ssCtrl, L"Ctrl+"}, {ssShift, L"Shift+"}, {ssAlt, L"Alt+"}};
constexpr std::pair<WORD, std::wstring_view> kNamedKeys[] = {
    {VK_BACK, L"BkSp"},   {VK_TAB, L"Tab"},    {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"}, {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"}};

// Empty for a key that has no name.
WideString KeyName(WORD key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
    return {static_cast<wchar_t>(key)};
  }
  if (key >= VK_F1 && key <= VK_F24) {
    return Format(L"F%d", key - VK_F1 + 1);
  }
  const auto* named = std::ranges::find(kNamedKeys, key, &std::pair<WORD, std::wstring_view>::first);
  return named != std::end(kNamedKeys) ? WideString(named->second) : WideString();
}

// A command's number is its place in `commands`, counted from 1.
TMenuHandle BuildMenu(const TMenuItem& parent, std::vector<TMenuItem*>& commands) {
  TMenuHandle menu(Win32Check(::CreatePopupMenu()));
  for (int index = 0; index < parent.GetCount(); ++index) {
    TMenuItem* item = commands.emplace_back(parent.GetItem(index));
    const WideString keys = ShortCutToText(item->GetShortCut());
    const WideString text = keys.empty() ? item->GetCaption() : item->GetCaption() + L'\t' + keys;
    const UINT flags = (text == L"-" ? MF_SEPARATOR : MF_STRING) | (item->GetEnabled() ? MF_ENABLED : MF_GRAYED);
    if (item->GetCount() > 0) {
      ::AppendMenuW(menu.get(), flags | MF_POPUP, ToWParam(BuildMenu(*item, commands).release()), text.c_str());
    } else {
      ::AppendMenuW(menu.get(), flags, commands.size(), text.c_str());
    }
  }
  return menu;
}

TMenuItem* FindShortCut(TMenuItem& item, TShortCut shortCut) {
  TMenuItem* found = item.GetShortCut() == shortCut ? &item : nullptr;
  for (int index = 0; index < item.GetCount() && found == nullptr; ++index) {
    found = FindShortCut(*item.GetItem(index), shortCut);
  }
  return item.GetEnabled() ? found : nullptr;
}

}  // namespace

WideString ShortCutToText(TShortCut shortCut) {
  WideString text;
  for (const auto& [flag, name] : kModifiers) {
    text += shortCut.Shift.Has(flag) ? name : L"";
  }
  return text + KeyName(shortCut.Key);
}

TShortCut TextToShortCut(std::wstring_view text) {
  TShortCut shortCut;
  std::wstring_view rest = text;
  for (const auto& [flag, name] : kModifiers) {
    shortCut.Shift.Set(flag, SameText(rest.substr(0, name.size()), name));
    rest.remove_prefix(shortCut.Shift.Has(flag) ? name.size() : 0);
  }
  while (!text.empty() && (rest.empty() || !SameText(KeyName(shortCut.Key), rest))) {
    if (++shortCut.Key > VK_F24) {
      throw EConvertError(Format(L"'%s' is not a valid shortcut", text));
    }
  }
  return shortCut;
}

void TMenuItem::Publish(TPropertyTable<TMenuItem>& table) {
  table.Add("Caption", &TMenuItem::GetCaption, &TMenuItem::SetCaption);
  table.Add("Enabled", &TMenuItem::GetEnabled, &TMenuItem::SetEnabled).Default(true);
  table.Add(
      "ShortCut", [](TMenuItem& item) { return ShortCutToText(item.FShortCut); },
      [](TMenuItem& item, const WideString& text) { item.FShortCut = TextToShortCut(text); });
  table.Add("OnClick", &TMenuItem::OnClick);
}

void TMenuItem::BeforeDestruction() {
  LeaveParent();
  while (!FItems.empty()) {
    TMenuItem& item = *FItems.back();
    item.LeaveParent();
    FreeWithSelf(item);
  }
  inherited::BeforeDestruction();
}

void TMenuItem::LeaveParent() {
  if (FParent != nullptr) {
    std::erase(std::exchange(FParent, nullptr)->FItems, this);
  }
}

TMenuItem* TMenuItem::GetItem(int index) const {
  CheckIndex(index, GetCount());
  return FItems[index];
}

void TMenuItem::Add(TMenuItem* item) {
  item->LeaveParent();
  item->FParent = this;
  FItems.push_back(item);
}

void TMenuItem::Click() {
  if (FEnabled && !IsFreed()) {
    OnClick(this);
  }
}

void TMenuItem::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& /*root*/) {
  for (TMenuItem* item : FItems) {
    visit(*item);
  }
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TPopupMenu*>(parent)) {
    menu->GetItems().Add(this);
  } else if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  }
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), FItems(MakeOwned<TMenuItem>(nullptr)) {}

void TPopupMenu::Publish(TPropertyTable<TPopupMenu>& table) {
  table.Add("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::SetPopupComponent(TComponent* value) {
  FPopupComponent = value;
  FreeNotification(value);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FPopupComponent) {
    FPopupComponent = nullptr;
  }
}

void TPopupMenu::Popup(int x, int y) {
  const TLifeGuard guard(this);
  Application().CancelHint();
  OnPopup(this);
  std::vector<TMenuItem*> commands;
  const TMenuHandle menu = BuildMenu(*FItems, commands);
  const std::vector<TLifeGuard> guards(commands.begin(), commands.end());
  HWND active = ::GetActiveWindow();
  const int chosen = ::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0,
                                      active != nullptr ? active : Application().GetHandle(), nullptr);
  if (chosen > 0) {
    commands.at(chosen - 1)->Click();
  }
}

bool TPopupMenu::DispatchShortCut(TShortCut shortCut) {
  TMenuItem* item = shortCut.Key != 0 ? FindShortCut(*FItems, shortCut) : nullptr;
  if (item != nullptr) {
    item->Click();
  }
  return item != nullptr;
}

void TPopupMenu::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) {
  FItems->GetChildren(visit, root);
}

}  // namespace tamsenvue

#include "controls/edit/SpecialButtons.h"

namespace tamsenvue {
namespace {

TWinControl* HostOf(const TCollection* collection) {
  return collection != nullptr ? dynamic_cast<TWinControl*>(collection->GetOwner()) : nullptr;
}

}  // namespace

TOdcSpecialButton::TOdcSpecialButton(TCollection* collection)
    : inherited(collection), FButton(Create<TOdcSpeedButton>(HostOf(collection))) {
  FButton->SetComponentStyle(FButton->GetComponentStyle() + csSubComponent);
  FButton->SetCtlXP(false);
  FButton->SetColor(clBtnFace);
  FButton->SetCursor(crArrow);
  FButton->SetHideHint(false);
  FButton->OnClick = {this, &TOdcSpecialButton::DoOnClick};

  const TNotifyEvent onChange(this, &TOdcSpecialButton::GetChange);
  FGlyph.OnChange = onChange;
  FLayout.OnChange = onChange;
  FFont.OnChange = onChange;
  FFontFX.OnChange = onChange;
}

void TOdcSpecialButton::Publish(TPropertyTable<TOdcSpecialButton>& table) {
  using T = TOdcSpecialButton;
  table.Add("GroupIndex", &T::GetGroupIndex, &T::SetGroupIndex).Default(0);
  table.Add("AllowAllUp", &T::GetAllowAllUp, &T::SetAllowAllUp).Default(false);
  table.Add("Caption", &T::GetCaption, &T::SetCaption);
  table.Add("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(false);
  table.Add("Cursor", &T::GetCursor, &T::SetCursor).Default(crArrow);
  table.Add("Hint", &T::GetHint, &T::SetHint);
  table.Add("Glyph", &T::GetGlyph);
  table.Add("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
  table.Add("Layout", &T::GetLayout);
  table.Add("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
  table.Add("Font", &T::GetFont).Stored(std::not_fn(&T::GetParentFont));
  table.Add("FontFX", &T::GetFontFX);
  table.Add("Index", &T::GetIndex, &T::SetIndex).NotStored();
  table.Add("DisplayName", &T::GetDisplayName).NotStored();
  table.Add("OnClick", &T::OnClick);
}

void TOdcSpecialButton::AfterConstruction() {
  inherited::AfterConstruction();
  FButton->SetTag(GetIndex());
  FButton->SetParent(HostOf(GetCollection()));
}

void TOdcSpecialButton::BeforeDestruction() {
  FButton->OnClick = nullptr;
  FButton->Free();
  inherited::BeforeDestruction();
}

void TOdcSpecialButton::SetCaption(const WideString& value) {
  FButton->SetCaption(value);
  Changed(false);
}

void TOdcSpecialButton::GetChange(TObject* sender) {
  if (sender == &FGlyph) {
    FButton->SetGlyph(&FGlyph);
  } else if (sender == &FLayout) {
    FButton->SetButtonLayout(FLayout);
  } else if (sender == &FFontFX) {
    FButton->SetFontFX(FFontFX);
  } else {
    FButton->SetFont(FFont);
  }
  Changed(false);
}

void TOdcSpecialButton::DoOnClick(TObject* /*sender*/) {
  const TLifeGuard alive(this);
  OnClick(this, GetIndex());
  if (auto* host = IsFreed() ? nullptr : dynamic_cast<IOdcSpecialButtonHost*>(HostOf(GetCollection()))) {
    host->DoAClick(FButton, GetIndex());
  }
}

void TOdcSpecialButton::Assign(const TPersistent* source) {
  const auto* item = dynamic_cast<const TOdcSpecialButton*>(source);
  if (item == nullptr) {
    inherited::Assign(source);
    return;
  }
  SetCaption(item->GetCaption());
  SetHint(item->GetHint());
  SetGlyph(&item->FGlyph);
  SetEnabled(item->GetEnabled());
  SetCursor(item->GetCursor());
  SetGroupIndex(item->GetGroupIndex());
  SetLayout(item->FLayout);
  SetFont(item->FFont);
  SetFontFX(item->FFontFX);
  SetParentFont(item->GetParentFont());
  OnClick = item->OnClick;
}

TOdcSpecialButtons::TOdcSpecialButtons(TWinControl* owner, bool relayout)
    : inherited(ItemsOf<TOdcSpecialButton>()), FOwner(owner), FRelayout(relayout) {}

TOdcSpecialButtons::~TOdcSpecialButtons() {
  FOwner = nullptr;
  OnChange = nullptr;
  Clear();
}

void TOdcSpecialButtons::Update(TCollectionItem* item) {
  for (int index = 0; item == nullptr && index < GetCount(); ++index) {
    GetItem(index)->GetButton().SetTag(index);
  }
  Change();
  if (auto* host = FRelayout ? dynamic_cast<IOdcSpecialButtonHost*>(FOwner) : nullptr) {
    host->SpecialButtonsChanged();
  }
}

}  // namespace tamsenvue

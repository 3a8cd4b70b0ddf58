// The published properties of TOdcListBox, most of which belong to its list or its header.
#include "controls/lists/HeaderListBox.h"

namespace tamsenvue {
namespace {

using TTable = TPropertyTable<TOdcListBox>;

// Publishes a property of the part that `Part` returns.
template <auto Part, class Getter, class Setter>
auto Forward(TTable& table, std::string_view name, Getter getter, Setter setter) {
  const auto get = [getter](TOdcListBox& box) { return std::invoke(getter, std::invoke(Part, box)); };
  const auto set = [setter](TOdcListBox& box, auto value) { std::invoke(setter, std::invoke(Part, box), value); };
  return table.Add(name, get, set);
}

// Publishes a field of the look of the object that `owner` returns.
template <class Look, class Value, class Owner>
void PublishLookField(TTable& table, std::string_view name, Value Look::*field, Owner owner) {
  const auto get = [=](TOdcListBox& box) { return std::invoke(owner, box).GetLook().*field; };
  const auto set = [=](TOdcListBox& box, Value value) {
    Look look = std::invoke(owner, box).GetLook();
    look.*field = value;
    std::invoke(owner, box).SetLook(look);
  };
  table.Add(name, get, set).Default(Look().*field);
}

void PublishListProperties(TTable& table) {
  using T = TOdcMyListBox;
  constexpr auto kList = &TOdcListBox::GetList;
  Forward<kList>(table, "Color", &T::GetColor, &T::SetColor).Default(clWindow);
  Forward<kList>(table, "Cursor", &T::GetCursor, &T::SetCursor).Default(crDefault);
  Forward<kList>(table, "DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag);
  Forward<kList>(table, "ExtendedSelect", &T::GetExtendedSelect, &T::SetExtendedSelect).Default(true);
  Forward<kList>(table, "ImeMode", &T::GetImeMode, &T::SetImeMode).Default(imDontCare);
  Forward<kList>(table, "ImeName", &T::GetImeName, &T::SetImeName);
  Forward<kList>(table, "ItemAutoHeight", &T::GetItemAutoHeight, &T::SetItemAutoHeight).Default(false);
  Forward<kList>(table, "ItemHeight", &T::GetItemHeight, &T::SetItemHeight);
  Forward<kList>(table, "MultiSelect", &T::GetMultiSelect, &T::SetMultiSelect).Default(false);
  Forward<kList>(table, "Sorted", &T::GetSorted, &T::SetSorted).Default(false);
  Forward<kList>(table, "TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
  PublishLookField(table, "BeveledFocus", &TOdcListBoxLook::BeveledFocus, kList);
  PublishLookField(table, "BevelFocusLightColor", &TOdcListBoxLook::BevelFocusLightColor, kList);
  PublishLookField(table, "BevelFocusShadowColor", &TOdcListBoxLook::BevelFocusShadowColor, kList);
  table.Add("Font", [](TOdcListBox& box) -> TFont& { return box.GetList().GetFont(); })
      .Stored([](const TOdcListBox& box) { return !box.GetList().GetParentFont() || !box.GetParentFont(); });
  table.Add("Items", &TOdcListBox::GetItems).Stored([](const TOdcListBox& box) { return !box.GetList().IsVirtual(); });
}

void PublishHeaderProperties(TTable& table) {
  using T = TOdcHeaderControl;
  constexpr auto kHeader = &TOdcListBox::GetHeader;
  const auto isFlat = [](T& header) { return header.GetStyle() == THeaderStyle::hsFlat; };
  const auto setFlat = [](T& header, bool flat) {
    header.SetStyle(flat ? THeaderStyle::hsFlat : THeaderStyle::hsButtons);
  };
  Forward<kHeader>(table, "HeaderFlat", isFlat, setFlat).Default(false);
  Forward<kHeader>(table, "HeaderHeight", &T::GetHeight, &T::SetHeight);
  Forward<kHeader>(table, "HeaderHotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(false);
  Forward<kHeader>(table, "HeaderVisible", &T::GetVisible, &T::SetVisible).Default(true);
  table.Add("HeaderFont", [](TOdcListBox& box) -> TFont& { return box.GetHeader().GetFont(); })
      .Stored([](const TOdcListBox& box) { return !box.GetHeader().GetParentFont() || !box.GetParentFont(); });
  table.Add("HeaderSections", &TOdcListBox::GetHeaderSections);
}

void PublishColumnLook(TTable& table) {
  using T = TOdcColumnLook;
  const auto publish = [&table](std::string_view name, auto field) {
    PublishLookField(table, name, field, std::identity());
  };
  publish("AlternateColors", &T::AlternateColors);
  publish("AltFontColor", &T::AltFontColor);
  publish("AltLineColor", &T::AltLineColor);
  publish("ColumnOptions", &T::ColumnOptions);
  publish("Delimiter", &T::Delimiter);
  publish("GridHorzColor", &T::GridHorzColor);
  publish("GridHorzStyle", &T::GridHorzStyle);
  publish("GridLines", &T::GridLines);
  publish("GridVertColor", &T::GridVertColor);
  publish("GridVertStyle", &T::GridVertStyle);
  publish("SelectedColor", &T::SelectedColor);
  publish("SelectedFontColor", &T::SelectedFontColor);
  publish("SelectedFontStyle", &T::SelectedFontStyle);
}

}  // namespace

void TOdcListBox::Publish(TPropertyTable<TOdcListBox>& table) {
  using T = TOdcListBox;
  table.Expose({"Bevel", "CtlXP", "Transparent"});
  table.Add("AutoScroll", &T::GetAutoScroll).NotStored();
  table.Redeclare("HorzScrollBar").NotStored();
  table.Redeclare("VertScrollBar").NotStored();
  table.Add("AllowResize", &T::GetAllowResize, &T::SetAllowResize).Default(true);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(lbStandard);
  table.Add("VirtualAutoWidth", &T::GetVirtualAutoWidth, &T::SetVirtualAutoWidth).Default(false);
  table.Add("VirtualWidth", &T::GetVirtualWidth, &T::SetVirtualWidth).Default(0);
  PublishListProperties(table);
  PublishHeaderProperties(table);
  table.Redeclare("HeaderHeight").Default(kDefaultHeaderHeight);
  PublishColumnLook(table);

  table.Add("IniLink", &T::GetIniLink, &T::SetIniLink);
  table.Add("IniUse", &T::GetIniUse, &T::SetIniUse).Default(ioNone);
  table.Add("IniKey", &T::GetIniKey, &T::SetIniKey).Stored([](const T& box) {
    return box.GetIniKey() != kDefaultIniKey;
  });
  table.Add("Section", &T::GetSection, &T::SetSection).Stored([](const T& box) {
    return box.GetSection() != kDefaultSection;
  });

  table.Add("OnDrawItem", &T::OnDrawItem);
  table.Add("OnGetLineSettings", &T::OnGetLineSettings);
  table.Add("OnHeaderDrawSection", &T::OnHeaderDrawSection);
  table.Add("OnHeaderSectionClick", &T::OnHeaderSectionClick);
  table.Add("OnHeaderSectionResize", &T::OnHeaderSectionResize);
  table.Add("OnHeaderSectionTrack", &T::OnHeaderSectionTrack);
  table.Add("OnHeaderSized", &T::OnHeaderSized);
  table.Add("OnIniReadData", &T::OnIniReadData);
  table.Add("OnIniWriteData", &T::OnIniWriteData);
  table.Add("OnMeasureItem", &T::OnMeasureItem);
  table.Add("OnPrepareDrawItem", &T::OnPrepareDrawItem);
  table.Add("OnSelect", &T::OnSelect);
  table.Add("OnSSCompareItem", &T::OnSSCompareItem);
}

}  // namespace tamsenvue

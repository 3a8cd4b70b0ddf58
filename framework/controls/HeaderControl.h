// The system's header control: a row of column titles that the user can click and resize.
#pragma once

#include "framework/controls/CustomControl.h"
#include "framework/core/Collection.h"

namespace tamsenvue {

class THeaderControl;

DECLARE_QUALIFIED_ENUM(THeaderStyle, hsButtons, hsFlat);
DECLARE_QUALIFIED_ENUM(THeaderSectionStyle, hsText, hsOwnerDraw);
DECLARE_QUALIFIED_ENUM(TSectionTrackState, tsTrackBegin, tsTrackMove, tsTrackEnd);

// One title of a header control: its text, width and alignment.
class THeaderSection : public TCollectionItem {
  DECLARE_CLASS(THeaderSection, TCollectionItem);

 public:
  using TCollectionItem::TCollectionItem;

  const WideString& GetText() const { return FText; }
  void SetText(const WideString& value);
  // Limited to 0..kMaxWidth.
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // OnDrawSection paints the sections that are hsOwnerDraw.
  THeaderSectionStyle GetStyle() const { return FStyle; }
  void SetStyle(THeaderSectionStyle value);

  void Assign(const TPersistent* source) override;

  static constexpr int kMaxWidth = SHRT_MAX;

 protected:
  static void Publish(TPropertyTable<THeaderSection>& table);

 private:
  static constexpr int kDefaultWidth = 50;

  WideString FText;
  int FWidth = kDefaultWidth;
  TAlignment FAlignment = taLeftJustify;
  THeaderSectionStyle FStyle = THeaderSectionStyle::hsText;
};

// The titles of a header control, in their order.
class THeaderSections : public TOwnedCollection {
  DECLARE_CLASS(THeaderSections, TOwnedCollection);

 public:
  explicit THeaderSections(THeaderControl& header);

  THeaderSection* Add() { return static_cast<THeaderSection*>(inherited::Add()); }
  THeaderSection* GetItem(int index) const { return static_cast<THeaderSection*>(inherited::GetItem(index)); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  THeaderControl& FHeader;
};

using TSectionNotifyEvent = TEvent<void(THeaderControl* header, THeaderSection* section)>;
using TSectionTrackEvent =
    TEvent<void(THeaderControl* header, THeaderSection* section, int width, TSectionTrackState state)>;
using TDrawSectionEvent =
    TEvent<void(THeaderControl* header, THeaderSection* section, const TRect& bounds, bool pressed)>;

// The system's header control, its sections kept in a collection.
class THeaderControl : public TWinControl {
  DECLARE_CLASS(THeaderControl, TWinControl);

 public:
  explicit THeaderControl(TComponent* owner);

  THeaderSections& GetSections() { return FSections; }
  const THeaderSections& GetSections() const { return FSections; }
  // Only the sections of hsButtons can be clicked.
  THeaderStyle GetStyle() const { return FStyle; }
  void SetStyle(THeaderStyle value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  // For OnDrawSection.
  TCanvas& GetCanvas() { return FCanvas; }

  void Dispatch(TMessage& message) override;

  TDrawSectionEvent OnDrawSection;
  TSectionNotifyEvent OnSectionClick;
  // The user has let go of a section's edge, and the section has its new width.
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;

 protected:
  static void Publish(TPropertyTable<THeaderControl>& table);

  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class THeaderSections;

  void SendSection(UINT msg, const THeaderSection& section);
  void SendAllSections();
  void CNNotify(const NMHEADERW& notice);
  void CNDrawItem(const DRAWITEMSTRUCT& item);

  TControlCanvas FCanvas{*this};
  THeaderSections FSections{*this};
  THeaderStyle FStyle = THeaderStyle::hsButtons;
  bool FHotTrack = false;
};

}  // namespace tamsenvue

// The themed elements, and for each a flat enumeration of its parts in their states. Every enumeration begins with a
// don't-care value and the element's root.
#pragma once

#include "framework/core/Enum.h"

namespace tamsenvue {

DECLARE_ENUM(TThemedElement, teButton, teClock, teComboBox, teEdit, teExplorerBar, teHeader, teListView, teMenu, tePage,
             teProgress, teRebar, teScrollBar, teSpin, teStartPanel, teStatus, teTab, teTaskBand, teTaskBar, teToolBar,
             teToolTip, teTrackBar, teTrayNotify, teTreeview, teWindow);

// What the theme library is asked to draw.
struct TThemedElementDetails {
  TThemedElement Element = teButton;
  int Part = 0;
  int State = 0;

  bool operator==(const TThemedElementDetails&) const = default;
};

// The name under which the element's theme data is opened.
const wchar_t* ThemeClassName(TThemedElement element);
// The details of the value with this ordinal in the element's enumeration.
TThemedElementDetails ThemeDetails(TThemedElement element, int ordinal);

#define DECLARE_THEMED_PARTS(element, Type, ...)              \
  DECLARE_ENUM(Type, __VA_ARGS__);                            \
  [[maybe_unused]] constexpr TThemedElement ElementOf(Type) { \
    return element;                                           \
  }                                                           \
  static_assert(kEnumCount<Type> > 2)

DECLARE_THEMED_PARTS(teButton, TThemedButton, tbButtonDontCare, tbButtonRoot, tbPushButtonNormal, tbPushButtonHot,
                     tbPushButtonPressed, tbPushButtonDisabled, tbPushButtonDefaulted, tbRadioButtonUncheckedNormal,
                     tbRadioButtonUncheckedHot, tbRadioButtonUncheckedPressed, tbRadioButtonUncheckedDisabled,
                     tbRadioButtonCheckedNormal, tbRadioButtonCheckedHot, tbRadioButtonCheckedPressed,
                     tbRadioButtonCheckedDisabled, tbCheckBoxUncheckedNormal, tbCheckBoxUncheckedHot,
                     tbCheckBoxUncheckedPressed, tbCheckBoxUncheckedDisabled, tbCheckBoxCheckedNormal,
                     tbCheckBoxCheckedHot, tbCheckBoxCheckedPressed, tbCheckBoxCheckedDisabled, tbCheckBoxMixedNormal,
                     tbCheckBoxMixedHot, tbCheckBoxMixedPressed, tbCheckBoxMixedDisabled, tbGroupBoxNormal,
                     tbGroupBoxDisabled, tbUserButton);

DECLARE_THEMED_PARTS(teClock, TThemedClock, tcClockDontCare, tcClockRoot, tcTimeNormal);

DECLARE_THEMED_PARTS(teComboBox, TThemedComboBox, tcComboBoxDontCare, tcComboBoxRoot, tcDropDownButtonNormal,
                     tcDropDownButtonHot, tcDropDownButtonPressed, tcDropDownButtonDisabled);

DECLARE_THEMED_PARTS(teEdit, TThemedEdit, teEditDontCare, teEditRoot, teEditTextNormal, teEditTextHot,
                     teEditTextSelected, teEditTextDisabled, teEditTextFocused, teEditTextReadOnly, teEditTextAssist,
                     teEditCaret);

DECLARE_THEMED_PARTS(teExplorerBar, TThemedExplorerBar, tebExplorerBarDontCare, tebExplorerBarRoot,
                     tebHeaderBackgroundNormal, tebHeaderBackgroundHot, tebHeaderBackgroundPressed,
                     tebHeaderCloseNormal, tebHeaderCloseHot, tebHeaderClosePressed, tebHeaderPinNormal,
                     tebHeaderPinHot, tebHeaderPinPressed, tebHeaderPinSelectedNormal, tebHeaderPinSelectedHot,
                     tebHeaderPinSelectedPressed, tebIEBarMenuNormal, tebIEBarMenuHot, tebIEBarMenuPressed,
                     tebNormalGroupBackground, tebNormalGroupCollapseNormal, tebNormalGroupCollapseHot,
                     tebNormalGroupCollapsePressed, tebNormalGroupExpandNormal, tebNormalGroupExpandHot,
                     tebNormalGroupExpandPressed, tebNormalGroupHead, tebSpecialGroupBackground,
                     tebSpecialGroupCollapseSpecial, tebSpecialGroupCollapseHot, tebSpecialGroupCollapsePressed,
                     tebSpecialGroupExpandSpecial, tebSpecialGroupExpandHot, tebSpecialGroupExpandPressed,
                     tebSpecialGroupHead);

DECLARE_THEMED_PARTS(teHeader, TThemedHeader, thHeaderDontCare, thHeaderRoot, thHeaderItemNormal, thHeaderItemHot,
                     thHeaderItemPressed, thHeaderItemLeftNormal, thHeaderItemLeftHot, thHeaderItemLeftPressed,
                     thHeaderItemRightNormal, thHeaderItemRightHot, thHeaderItemRightPressed, thHeaderSortArrowSortedUp,
                     thHeaderSortArrowSortedDown);

DECLARE_THEMED_PARTS(teListView, TThemedListview, tlListviewDontCare, tlListviewRoot, tlListItemNormal, tlListItemHot,
                     tlListItemSelected, tlListItemDisabled, tlListItemSelectedNotFocus, tlListGroup, tlListDetail,
                     tlListSortDetail, tlEmptyText);

DECLARE_THEMED_PARTS(teMenu, TThemedMenu, tmMenuDontCare, tmMenuRoot, tmMenuItemNormal, tmMenuItemSelected,
                     tmMenuItemDemoted, tmMenuDropDown, tmMenuBarItem, tmMenuBarDropDown, tmChevron, tmSeparator);

DECLARE_THEMED_PARTS(tePage, TThemedPage, tpPageDontCare, tpPageRoot, tpUpNormal, tpUpHot, tpUpPressed, tpUpDisabled,
                     tpDownNormal, tpDownHot, tpDownPressed, tpDownDisabled, tpUpHorzNormal, tpUpHorzHot,
                     tpUpHorzPressed, tpUpHorzDisabled, tpDownHorzNormal, tpDownHorzHot, tpDownHorzPressed,
                     tpDownHorzDisabled);

DECLARE_THEMED_PARTS(teProgress, TThemedProgress, tpProgressDontCare, tpProgressRoot, tpBar, tpBarVert, tpChunk,
                     tpChunkVert);

DECLARE_THEMED_PARTS(teRebar, TThemedRebar, trRebarDontCare, trRebarRoot, trGripper, trGripperVert, trBandNormal,
                     trBandHot, trBandPressed, trBandDisabled, trBandChecked, trBandHotChecked, trChevronNormal,
                     trChevronHot, trChevronPressed, trChevronDisabled, trChevronVertNormal, trChevronVertHot,
                     trChevronVertPressed, trChevronVertDisabled);

DECLARE_THEMED_PARTS(teScrollBar, TThemedScrollBar, tsScrollBarDontCare, tsScrollBarRoot, tsArrowBtnUpNormal,
                     tsArrowBtnUpHot, tsArrowBtnUpPressed, tsArrowBtnUpDisabled, tsArrowBtnDownNormal,
                     tsArrowBtnDownHot, tsArrowBtnDownPressed, tsArrowBtnDownDisabled, tsArrowBtnLeftNormal,
                     tsArrowBtnLeftHot, tsArrowBtnLeftPressed, tsArrowBtnLeftDisabled, tsArrowBtnRightNormal,
                     tsArrowBtnRightHot, tsArrowBtnRightPressed, tsArrowBtnRightDisabled, tsThumbBtnHorzNormal,
                     tsThumbBtnHorzHot, tsThumbBtnHorzPressed, tsThumbBtnHorzDisabled, tsThumbBtnVertNormal,
                     tsThumbBtnVertHot, tsThumbBtnVertPressed, tsThumbBtnVertDisabled, tsLowerTrackHorzNormal,
                     tsLowerTrackHorzHot, tsLowerTrackHorzPressed, tsLowerTrackHorzDisabled, tsUpperTrackHorzNormal,
                     tsUpperTrackHorzHot, tsUpperTrackHorzPressed, tsUpperTrackHorzDisabled, tsLowerTrackVertNormal,
                     tsLowerTrackVertHot, tsLowerTrackVertPressed, tsLowerTrackVertDisabled, tsUpperTrackVertNormal,
                     tsUpperTrackVertHot, tsUpperTrackVertPressed, tsUpperTrackVertDisabled, tsGripperHorzNormal,
                     tsGripperHorzHot, tsGripperHorzPressed, tsGripperHorzDisabled, tsGripperVertNormal,
                     tsGripperVertHot, tsGripperVertPressed, tsGripperVertDisabled, tsSizeBoxRightAlign,
                     tsSizeBoxLeftAlign);

DECLARE_THEMED_PARTS(teSpin, TThemedSpin, tsSpinDontCare, tsSpinRoot, tsUpNormal, tsUpHot, tsUpPressed, tsUpDisabled,
                     tsDownNormal, tsDownHot, tsDownPressed, tsDownDisabled, tsUpHorzNormal, tsUpHorzHot,
                     tsUpHorzPressed, tsUpHorzDisabled, tsDownHorzNormal, tsDownHorzHot, tsDownHorzPressed,
                     tsDownHorzDisabled);

DECLARE_THEMED_PARTS(teStartPanel, TThemedStartPanel, tspStartPanelDontCare, tspStartPanelRoot, tspUserPane,
                     tspMorePrograms, tspMoreProgramsArrowNormal, tspMoreProgramsArrowHot, tspMoreProgramsArrowPressed,
                     tspProgList, tspProgListSeparator, tspPlacesList, tspPlacesListSeparator, tspLogOff,
                     tspLogOffButtonsNormal, tspLogOffButtonsHot, tspLogOffButtonsPressed, tspUserPicture, tspPreview);

DECLARE_THEMED_PARTS(teStatus, TThemedStatus, tsStatusDontCare, tsStatusRoot, tsPane, tsGripperPane, tsGripper);

DECLARE_THEMED_PARTS(teTab, TThemedTab, ttTabDontCare, ttTabRoot, ttTabItemNormal, ttTabItemHot, ttTabItemSelected,
                     ttTabItemDisabled, ttTabItemFocused, ttTabItemLeftEdgeNormal, ttTabItemLeftEdgeHot,
                     ttTabItemLeftEdgeSelected, ttTabItemLeftEdgeDisabled, ttTabItemLeftEdgeFocused,
                     ttTabItemRightEdgeNormal, ttTabItemRightEdgeHot, ttTabItemRightEdgeSelected,
                     ttTabItemRightEdgeDisabled, ttTabItemRightEdgeFocused, ttTabItemBothEdgeNormal,
                     ttTabItemBothEdgeHot, ttTabItemBothEdgeSelected, ttTabItemBothEdgeDisabled,
                     ttTabItemBothEdgeFocused, ttTopTabItemNormal, ttTopTabItemHot, ttTopTabItemSelected,
                     ttTopTabItemDisabled, ttTopTabItemFocused, ttTopTabItemLeftEdgeNormal, ttTopTabItemLeftEdgeHot,
                     ttTopTabItemLeftEdgeSelected, ttTopTabItemLeftEdgeDisabled, ttTopTabItemLeftEdgeFocused,
                     ttTopTabItemRightEdgeNormal, ttTopTabItemRightEdgeHot, ttTopTabItemRightEdgeSelected,
                     ttTopTabItemRightEdgeDisabled, ttTopTabItemRightEdgeFocused, ttTopTabItemBothEdgeNormal,
                     ttTopTabItemBothEdgeHot, ttTopTabItemBothEdgeSelected, ttTopTabItemBothEdgeDisabled,
                     ttTopTabItemBothEdgeFocused, ttPane, ttBody);

DECLARE_THEMED_PARTS(teTaskBand, TThemedTaskBand, ttbTaskBandDontCare, ttbTaskBandRoot, ttbGroupCount, ttbFlashButton,
                     ttpFlashButtonGroupMenu);

DECLARE_THEMED_PARTS(teTaskBar, TThemedTaskBar, ttTaskBarDontCare, ttTaskBarRoot, ttbTimeNormal);

DECLARE_THEMED_PARTS(teToolBar, TThemedToolBar, ttbToolBarDontCare, ttbToolBarRoot, ttbButtonNormal, ttbButtonHot,
                     ttbButtonPressed, ttbButtonDisabled, ttbButtonChecked, ttbButtonCheckedHot,
                     ttbDropDownButtonNormal, ttbDropDownButtonHot, ttbDropDownButtonPressed, ttbDropDownButtonDisabled,
                     ttbDropDownButtonChecked, ttbDropDownButtonCheckedHot, ttbSplitButtonNormal, ttbSplitButtonHot,
                     ttbSplitButtonPressed, ttbSplitButtonDisabled, ttbSplitButtonChecked, ttbSplitButtonCheckedHot,
                     ttbSplitButtonDropDownNormal, ttbSplitButtonDropDownHot, ttbSplitButtonDropDownPressed,
                     ttbSplitButtonDropDownDisabled, ttbSplitButtonDropDownChecked, ttbSplitButtonDropDownCheckedHot,
                     ttbSeparatorNormal, ttbSeparatorHot, ttbSeparatorPressed, ttbSeparatorDisabled,
                     ttbSeparatorChecked, ttbSeparatorCheckedHot, ttbSeparatorVertNormal, ttbSeparatorVertHot,
                     ttbSeparatorVertPressed, ttbSeparatorVertDisabled, ttbSeparatorVertChecked,
                     ttbSeparatorVertCheckedHot);

DECLARE_THEMED_PARTS(teToolTip, TThemedToolTip, tttToolTipDontCare, tttToolTipRoot, tttStandardNormal, tttStandardLink,
                     tttStandardTitleNormal, tttStandardTitleLink, tttBaloonNormal, tttBaloonLink, tttBaloonTitleNormal,
                     tttBaloonTitleLink, tttCloseNormal, tttCloseHot, tttClosePressed);

DECLARE_THEMED_PARTS(teTrackBar, TThemedTrackBar, ttbTrackBarDontCare, ttbTrackBarRoot, ttbTrack, ttbTrackVert,
                     ttbThumbNormal, ttbThumbHot, ttbThumbPressed, ttbThumbFocused, ttbThumbDisabled,
                     ttbThumbBottomNormal, ttbThumbBottomHot, ttbThumbBottomPressed, ttbThumbBottomFocused,
                     ttbThumbBottomDisabled, ttbThumbTopNormal, ttbThumbTopHot, ttbThumbTopPressed, ttbThumbTopFocused,
                     ttbThumbTopDisabled, ttbThumbVertNormal, ttbThumbVertHot, ttbThumbVertPressed, ttbThumbVertFocused,
                     ttbThumbVertDisabled, ttbThumbLeftNormal, ttbThumbLeftHot, ttbThumbLeftPressed,
                     ttbThumbLeftFocused, ttbThumbLeftDisabled, ttbThumbRightNormal, ttbThumbRightHot,
                     ttbThumbRightPressed, ttbThumbRightFocused, ttbThumbRightDisabled, ttbThumbTics, ttbThumbTicsVert);

DECLARE_THEMED_PARTS(teTrayNotify, TThemedTrayNotify, ttnTrayNotifyDontCare, ttnTrayNotifyRoot, ttnBackground,
                     ttnAnimBackground);

DECLARE_THEMED_PARTS(teTreeview, TThemedTreeview, ttTreeviewDontCare, ttTreeviewRoot, ttItemNormal, ttItemHot,
                     ttItemSelected, ttItemDisabled, ttItemSelectedNotFocus, ttGlyphClosed, ttGlyphOpened, ttBranch);

DECLARE_THEMED_PARTS(
    teWindow, TThemedWindow, twWindowDontCare, twWindowRoot, twCaptionActive, twCaptionInactive, twCaptionDisabled,
    twSmallCaptionActive, twSmallCaptionInactive, twSmallCaptionDisabled, twMinCaptionActive, twMinCaptionInactive,
    twMinCaptionDisabled, twSmallMinCaptionActive, twSmallMinCaptionInactive, twSmallMinCaptionDisabled,
    twMaxCaptionActive, twMaxCaptionInactive, twMaxCaptionDisabled, twSmallMaxCaptionActive, twSmallMaxCaptionInactive,
    twSmallMaxCaptionDisabled, twFrameLeftActive, twFrameLeftInactive, twFrameRightActive, twFrameRightInactive,
    twFrameBottomActive, twFrameBottomInactive, twSmallFrameLeftActive, twSmallFrameLeftInactive,
    twSmallFrameRightActive, twSmallFrameRightInactive, twSmallFrameBottomActive, twSmallFrameBottomInactive,
    twSysButtonNormal, twSysButtonHot, twSysButtonPushed, twSysButtonDisabled, twSysButtonInactive,
    twMDISysButtonNormal, twMDISysButtonHot, twMDISysButtonPushed, twMDISysButtonDisabled, twMDISysButtonInactive,
    twMinButtonNormal, twMinButtonHot, twMinButtonPushed, twMinButtonDisabled, twMinButtonInactive,
    twMDIMinButtonNormal, twMDIMinButtonHot, twMDIMinButtonPushed, twMDIMinButtonDisabled, twMDIMinButtonInactive,
    twMaxButtonNormal, twMaxButtonHot, twMaxButtonPushed, twMaxButtonDisabled, twMaxButtonInactive, twCloseButtonNormal,
    twCloseButtonHot, twCloseButtonPushed, twCloseButtonDisabled, twCloseButtonInactive, twSmallCloseButtonNormal,
    twSmallCloseButtonHot, twSmallCloseButtonPushed, twSmallCloseButtonDisabled, twSmallCloseButtonInactive,
    twMDICloseButtonNormal, twMDICloseButtonHot, twMDICloseButtonPushed, twMDICloseButtonDisabled,
    twMDICloseButtonInactive, twRestoreButtonNormal, twRestoreButtonHot, twRestoreButtonPushed, twRestoreButtonDisabled,
    twRestoreButtonInactive, twMDIRestoreButtonNormal, twMDIRestoreButtonHot, twMDIRestoreButtonPushed,
    twMDIRestoreButtonDisabled, twMDIRestoreButtonInactive, twHelpButtonNormal, twHelpButtonHot, twHelpButtonPushed,
    twHelpButtonDisabled, twHelpButtonInactive, twMDIHelpButtonNormal, twMDIHelpButtonHot, twMDIHelpButtonPushed,
    twMDIHelpButtonDisabled, twMDIHelpButtonInactive, twHorzScrollNormal, twHorzScrollHot, twHorzScrollPushed,
    twHorzScrollDisabled, twHorzThumbNormal, twHorzThumbHot, twHorzThumbPushed, twHorzThumbDisabled, twVertScrollNormal,
    twVertScrollHot, twVertScrollPushed, twVertScrollDisabled, twVertThumbNormal, twVertThumbHot, twVertThumbPushed,
    twVertThumbDisabled, twDialog, twCaptionSizingTemplate, twSmallCaptionSizingTemplate, twFrameLeftSizingTemplate,
    twSmallFrameLeftSizingTemplate, twFrameRightSizingTemplate, twSmallFrameRightSizingTemplate,
    twFrameBottomSizingTemplate, twSmallFrameBottomSizingTemplate);

#undef DECLARE_THEMED_PARTS

}  // namespace tamsenvue

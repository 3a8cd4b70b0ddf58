#include "tree/theme/Tmschema.h"

#include <array>
#include <span>

#include "framework/core/Win32.h"

// clang-format off
#include <vssym32.h>
// clang-format on

namespace tamsenvue {
namespace {

// A part has the values from its first up to the next part's first, one for each of its states.
struct TPartStart {
  template <class Value>
  constexpr TPartStart(Value first, int part) : First(Ord(first)), Part(part) {}

  int First;
  int Part;
};

constexpr TPartStart kButtonParts[] = {{tbPushButtonNormal, BP_PUSHBUTTON},
                                       {tbRadioButtonUncheckedNormal, BP_RADIOBUTTON},
                                       {tbCheckBoxUncheckedNormal, BP_CHECKBOX},
                                       {tbGroupBoxNormal, BP_GROUPBOX},
                                       {tbUserButton, BP_USERBUTTON}};

constexpr TPartStart kClockParts[] = {{tcTimeNormal, CLP_TIME}};

constexpr TPartStart kComboBoxParts[] = {{tcDropDownButtonNormal, CP_DROPDOWNBUTTON}};

constexpr TPartStart kEditParts[] = {{teEditTextNormal, EP_EDITTEXT}, {teEditCaret, EP_CARET}};

constexpr TPartStart kExplorerBarParts[] = {{tebHeaderBackgroundNormal, EBP_HEADERBACKGROUND},
                                            {tebHeaderCloseNormal, EBP_HEADERCLOSE},
                                            {tebHeaderPinNormal, EBP_HEADERPIN},
                                            {tebIEBarMenuNormal, EBP_IEBARMENU},
                                            {tebNormalGroupBackground, EBP_NORMALGROUPBACKGROUND},
                                            {tebNormalGroupCollapseNormal, EBP_NORMALGROUPCOLLAPSE},
                                            {tebNormalGroupExpandNormal, EBP_NORMALGROUPEXPAND},
                                            {tebNormalGroupHead, EBP_NORMALGROUPHEAD},
                                            {tebSpecialGroupBackground, EBP_SPECIALGROUPBACKGROUND},
                                            {tebSpecialGroupCollapseSpecial, EBP_SPECIALGROUPCOLLAPSE},
                                            {tebSpecialGroupExpandSpecial, EBP_SPECIALGROUPEXPAND},
                                            {tebSpecialGroupHead, EBP_SPECIALGROUPHEAD}};

constexpr TPartStart kHeaderParts[] = {{thHeaderItemNormal, HP_HEADERITEM},
                                       {thHeaderItemLeftNormal, HP_HEADERITEMLEFT},
                                       {thHeaderItemRightNormal, HP_HEADERITEMRIGHT},
                                       {thHeaderSortArrowSortedUp, HP_HEADERSORTARROW}};

constexpr TPartStart kListViewParts[] = {{tlListItemNormal, LVP_LISTITEM},
                                         {tlListGroup, LVP_LISTGROUP},
                                         {tlListDetail, LVP_LISTDETAIL},
                                         {tlListSortDetail, LVP_LISTSORTEDDETAIL},
                                         {tlEmptyText, LVP_EMPTYTEXT}};

constexpr TPartStart kMenuParts[] = {
    {tmMenuItemNormal, MENU_MENUITEM_TMSCHEMA}, {tmMenuDropDown, MENU_MENUDROPDOWN_TMSCHEMA},
    {tmMenuBarItem, MENU_MENUBARITEM_TMSCHEMA}, {tmMenuBarDropDown, MENU_MENUBARDROPDOWN_TMSCHEMA},
    {tmChevron, MENU_CHEVRON_TMSCHEMA},         {tmSeparator, MENU_SEPARATOR_TMSCHEMA}};

constexpr TPartStart kPageParts[] = {
    {tpUpNormal, PGRP_UP}, {tpDownNormal, PGRP_DOWN}, {tpUpHorzNormal, PGRP_UPHORZ}, {tpDownHorzNormal, PGRP_DOWNHORZ}};

constexpr TPartStart kProgressParts[] = {
    {tpBar, PP_BAR}, {tpBarVert, PP_BARVERT}, {tpChunk, PP_CHUNK}, {tpChunkVert, PP_CHUNKVERT}};

constexpr TPartStart kRebarParts[] = {{trGripper, RP_GRIPPER},
                                      {trGripperVert, RP_GRIPPERVERT},
                                      {trBandNormal, RP_BAND},
                                      {trChevronNormal, RP_CHEVRON},
                                      {trChevronVertNormal, RP_CHEVRONVERT}};

constexpr TPartStart kScrollBarParts[] = {
    {tsArrowBtnUpNormal, SBP_ARROWBTN},           {tsThumbBtnHorzNormal, SBP_THUMBBTNHORZ},
    {tsThumbBtnVertNormal, SBP_THUMBBTNVERT},     {tsLowerTrackHorzNormal, SBP_LOWERTRACKHORZ},
    {tsUpperTrackHorzNormal, SBP_UPPERTRACKHORZ}, {tsLowerTrackVertNormal, SBP_LOWERTRACKVERT},
    {tsUpperTrackVertNormal, SBP_UPPERTRACKVERT}, {tsGripperHorzNormal, SBP_GRIPPERHORZ},
    {tsGripperVertNormal, SBP_GRIPPERVERT},       {tsSizeBoxRightAlign, SBP_SIZEBOX}};

constexpr TPartStart kSpinParts[] = {
    {tsUpNormal, SPNP_UP}, {tsDownNormal, SPNP_DOWN}, {tsUpHorzNormal, SPNP_UPHORZ}, {tsDownHorzNormal, SPNP_DOWNHORZ}};

constexpr TPartStart kStartPanelParts[] = {{tspUserPane, SPP_USERPANE},
                                           {tspMorePrograms, SPP_MOREPROGRAMS},
                                           {tspMoreProgramsArrowNormal, SPP_MOREPROGRAMSARROW},
                                           {tspProgList, SPP_PROGLIST},
                                           {tspProgListSeparator, SPP_PROGLISTSEPARATOR},
                                           {tspPlacesList, SPP_PLACESLIST},
                                           {tspPlacesListSeparator, SPP_PLACESLISTSEPARATOR},
                                           {tspLogOff, SPP_LOGOFF},
                                           {tspLogOffButtonsNormal, SPP_LOGOFFBUTTONS},
                                           {tspUserPicture, SPP_USERPICTURE},
                                           {tspPreview, SPP_PREVIEW}};

constexpr TPartStart kStatusParts[] = {{tsPane, SP_PANE}, {tsGripperPane, SP_GRIPPERPANE}, {tsGripper, SP_GRIPPER}};

constexpr TPartStart kTabParts[] = {{ttTabItemNormal, TABP_TABITEM},
                                    {ttTabItemLeftEdgeNormal, TABP_TABITEMLEFTEDGE},
                                    {ttTabItemRightEdgeNormal, TABP_TABITEMRIGHTEDGE},
                                    {ttTabItemBothEdgeNormal, TABP_TABITEMBOTHEDGE},
                                    {ttTopTabItemNormal, TABP_TOPTABITEM},
                                    {ttTopTabItemLeftEdgeNormal, TABP_TOPTABITEMLEFTEDGE},
                                    {ttTopTabItemRightEdgeNormal, TABP_TOPTABITEMRIGHTEDGE},
                                    {ttTopTabItemBothEdgeNormal, TABP_TOPTABITEMBOTHEDGE},
                                    {ttPane, TABP_PANE},
                                    {ttBody, TABP_BODY}};

constexpr TPartStart kTaskBandParts[] = {{ttbGroupCount, TDP_GROUPCOUNT},
                                         {ttbFlashButton, TDP_FLASHBUTTON},
                                         {ttpFlashButtonGroupMenu, TDP_FLASHBUTTONGROUPMENU}};

constexpr TPartStart kTaskBarParts[] = {{ttbTimeNormal, TBP_BACKGROUNDBOTTOM}};

constexpr TPartStart kToolBarParts[] = {
    {ttbButtonNormal, TP_BUTTON},           {ttbDropDownButtonNormal, TP_DROPDOWNBUTTON},
    {ttbSplitButtonNormal, TP_SPLITBUTTON}, {ttbSplitButtonDropDownNormal, TP_SPLITBUTTONDROPDOWN},
    {ttbSeparatorNormal, TP_SEPARATOR},     {ttbSeparatorVertNormal, TP_SEPARATORVERT}};

constexpr TPartStart kToolTipParts[] = {{tttStandardNormal, TTP_STANDARD},
                                        {tttStandardTitleNormal, TTP_STANDARDTITLE},
                                        {tttBaloonNormal, TTP_BALLOON},
                                        {tttBaloonTitleNormal, TTP_BALLOONTITLE},
                                        {tttCloseNormal, TTP_CLOSE}};

constexpr TPartStart kTrackBarParts[] = {{ttbTrack, TKP_TRACK},
                                         {ttbTrackVert, TKP_TRACKVERT},
                                         {ttbThumbNormal, TKP_THUMB},
                                         {ttbThumbBottomNormal, TKP_THUMBBOTTOM},
                                         {ttbThumbTopNormal, TKP_THUMBTOP},
                                         {ttbThumbVertNormal, TKP_THUMBVERT},
                                         {ttbThumbLeftNormal, TKP_THUMBLEFT},
                                         {ttbThumbRightNormal, TKP_THUMBRIGHT},
                                         {ttbThumbTics, TKP_TICS},
                                         {ttbThumbTicsVert, TKP_TICSVERT}};

constexpr TPartStart kTrayNotifyParts[] = {{ttnBackground, TNP_BACKGROUND}, {ttnAnimBackground, TNP_ANIMBACKGROUND}};

constexpr TPartStart kTreeviewParts[] = {
    {ttItemNormal, TVP_TREEITEM}, {ttGlyphClosed, TVP_GLYPH}, {ttBranch, TVP_BRANCH}};

constexpr TPartStart kWindowParts[] = {{twCaptionActive, WP_CAPTION},
                                       {twSmallCaptionActive, WP_SMALLCAPTION},
                                       {twMinCaptionActive, WP_MINCAPTION},
                                       {twSmallMinCaptionActive, WP_SMALLMINCAPTION},
                                       {twMaxCaptionActive, WP_MAXCAPTION},
                                       {twSmallMaxCaptionActive, WP_SMALLMAXCAPTION},
                                       {twFrameLeftActive, WP_FRAMELEFT},
                                       {twFrameRightActive, WP_FRAMERIGHT},
                                       {twFrameBottomActive, WP_FRAMEBOTTOM},
                                       {twSmallFrameLeftActive, WP_SMALLFRAMELEFT},
                                       {twSmallFrameRightActive, WP_SMALLFRAMERIGHT},
                                       {twSmallFrameBottomActive, WP_SMALLFRAMEBOTTOM},
                                       {twSysButtonNormal, WP_SYSBUTTON},
                                       {twMDISysButtonNormal, WP_MDISYSBUTTON},
                                       {twMinButtonNormal, WP_MINBUTTON},
                                       {twMDIMinButtonNormal, WP_MDIMINBUTTON},
                                       {twMaxButtonNormal, WP_MAXBUTTON},
                                       {twCloseButtonNormal, WP_CLOSEBUTTON},
                                       {twSmallCloseButtonNormal, WP_SMALLCLOSEBUTTON},
                                       {twMDICloseButtonNormal, WP_MDICLOSEBUTTON},
                                       {twRestoreButtonNormal, WP_RESTOREBUTTON},
                                       {twMDIRestoreButtonNormal, WP_MDIRESTOREBUTTON},
                                       {twHelpButtonNormal, WP_HELPBUTTON},
                                       {twMDIHelpButtonNormal, WP_MDIHELPBUTTON},
                                       {twHorzScrollNormal, WP_HORZSCROLL},
                                       {twHorzThumbNormal, WP_HORZTHUMB},
                                       {twVertScrollNormal, WP_VERTSCROLL},
                                       {twVertThumbNormal, WP_VERTTHUMB},
                                       {twDialog, WP_DIALOG},
                                       {twCaptionSizingTemplate, WP_CAPTIONSIZINGTEMPLATE},
                                       {twSmallCaptionSizingTemplate, WP_SMALLCAPTIONSIZINGTEMPLATE},
                                       {twFrameLeftSizingTemplate, WP_FRAMELEFTSIZINGTEMPLATE},
                                       {twSmallFrameLeftSizingTemplate, WP_SMALLFRAMELEFTSIZINGTEMPLATE},
                                       {twFrameRightSizingTemplate, WP_FRAMERIGHTSIZINGTEMPLATE},
                                       {twSmallFrameRightSizingTemplate, WP_SMALLFRAMERIGHTSIZINGTEMPLATE},
                                       {twFrameBottomSizingTemplate, WP_FRAMEBOTTOMSIZINGTEMPLATE},
                                       {twSmallFrameBottomSizingTemplate, WP_SMALLFRAMEBOTTOMSIZINGTEMPLATE}};

struct TElementSchema {
  const wchar_t* ClassName;
  std::span<const TPartStart> Parts;
};

constexpr std::array<TElementSchema, kEnumCount<TThemedElement>> kSchema = {{
    {L"button", kButtonParts},
    {L"clock", kClockParts},
    {L"combobox", kComboBoxParts},
    {L"edit", kEditParts},
    {L"explorerbar", kExplorerBarParts},
    {L"header", kHeaderParts},
    {L"listview", kListViewParts},
    {L"menu", kMenuParts},
    {L"page", kPageParts},
    {L"progress", kProgressParts},
    {L"rebar", kRebarParts},
    {L"scrollbar", kScrollBarParts},
    {L"spin", kSpinParts},
    {L"startpanel", kStartPanelParts},
    {L"status", kStatusParts},
    {L"tab", kTabParts},
    {L"taskband", kTaskBandParts},
    {L"taskbar", kTaskBarParts},
    {L"toolbar", kToolBarParts},
    {L"tooltip", kToolTipParts},
    {L"trackbar", kTrackBarParts},
    {L"traynotify", kTrayNotifyParts},
    {L"treeview", kTreeviewParts},
    {L"window", kWindowParts},
}};

}  // namespace

const wchar_t* ThemeClassName(TThemedElement element) {
  return kSchema.at(Ord(element)).ClassName;
}

TThemedElementDetails ThemeDetails(TThemedElement element, int ordinal) {
  TThemedElementDetails details{element, 0, ordinal + 1};
  for (const TPartStart& start : kSchema.at(Ord(element)).Parts) {
    if (ordinal >= start.First) {
      details = {element, start.Part, ordinal - start.First + 1};
    }
  }
  return details;
}

}  // namespace tamsenvue

#include "controls/ControlsUnit.h"

#include "controls/buttons/Button.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/MMButton.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/edit/AutoComplete.h"
#include "controls/edit/Edit.h"
#include "controls/labels/Label.h"
#include "controls/labels/SimpleLabel.h"
#include "controls/lists/ComboBox.h"
#include "controls/lists/HeaderListBox.h"
#include "controls/panels/ButtonPanel.h"
#include "controls/panels/FormDisplay.h"
#include "controls/panels/PanelFill.h"
#include "controls/trackbar/TrackBar.h"
#include "support/SupportUnit.h"

namespace tamsenvue {
namespace {

void Start() {
  SupportUnit.Enter();
  RegisterClasses<TOdcPanelFill, TOdcFormDisplay, TOdcSpeedButton, TOdcButton, TOdcCheckBox, TOdcCustomMMButton>();
  RegisterClasses<TOdcButtonPanel, TOdcLabelFill, TOdcSimpleLabel, TOdcTrackBar>();
  RegisterClasses<TOdcEdit, TOdcLabeledEdit, TOdcEditAutoComplete, TOdcBoundLabel>();
  RegisterClasses<TOdcComboBox, TOdcExtListBox, TOdcLabeledExtListBox, TOdcListBox, TOdcCustomScrollBox>();
}

void Stop() {
  SupportUnit.Leave();
}

}  // namespace

constinit TUnit ControlsUnit(Start, Stop);

}  // namespace tamsenvue

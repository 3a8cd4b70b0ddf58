#include "framework/Framework.h"

#include "framework/controls/Actions.h"
#include "framework/controls/Button.h"
#include "framework/controls/ComboBox.h"
#include "framework/controls/Edit.h"
#include "framework/controls/HeaderControl.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/Menus.h"
#include "framework/controls/ScrollBox.h"
#include "framework/controls/StaticControls.h"
#include "framework/core/Thread.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/ImageList.h"
#include "framework/system/Timer.h"

namespace tamsenvue {
namespace {

constinit TScreen* screen = nullptr;
constinit TApplication* application = nullptr;

void Start() {
  StartSynchronization();
  screen = new TScreen();
  application = Create<TApplication>(nullptr);
  RegisterClasses<TAction, TActionList, TButton, TComboBox, TDataModule, TEdit, TEditCopy, TEditCut, TEditDelete,
                  TEditPaste, TEditSelectAll, TFont, TForm, TFrame, THeaderControl, TImage, TImageList, TLabel,
                  TListBox, TMemo, TMenuItem, TPanel, TPopupMenu, TScrollBox, TTimer>();
}

void Stop() {
  application->Free();
  application = nullptr;
  delete std::exchange(screen, nullptr);
  StopSynchronization();
}

}  // namespace

constinit TUnit FrameworkUnit(Start, Stop);

TScreen& Screen() {
  Assert(screen != nullptr, "The framework is not started");
  return *screen;
}

TApplication& Application() {
  Assert(application != nullptr, "The framework is not started");
  return *application;
}

}  // namespace tamsenvue

#include "support/appearance/FaceController.h"

#include "framework/controls/Control.h"
#include "framework/streaming/FileStream.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/Caption3D.h"
#include "support/core/OdcInterfaces.h"

namespace tamsenvue {
namespace {

// Asks a control a question of one of its interfaces.
template <class Interface, class Answer>
Answer Ask(const TControl* control, Answer (Interface::*question)() const, Answer withoutInterface = {}) {
  const auto* face = dynamic_cast<const Interface*>(control);
  return face != nullptr ? (face->*question)() : withoutInterface;
}

}  // namespace

TOdcFaceController::TOdcFaceController(TComponent* owner)
    : inherited(owner), FSettingObjects(MakeOwned<TOdcCFCSettingObjects>(nullptr)) {
  FStates.SetObjects(FSettingObjects.get());
  FSettingObjects->OnRelease = [this](TObject*) {
    FStates.SynchronizeNames();
    FStates.Synchronize();
  };
}

void TOdcFaceController::Publish(TPropertyTable<TOdcFaceController>& table) {
  table.Expose("About");
  table.Add("States", &TOdcFaceController::GetStates);
}

void TOdcFaceController::SetStates(const TOdcCFCStateObjects& value) {
  if (&value != &FStates) {
    FStates.Assign(&value);
  }
}

void TOdcFaceController::RegisterControl(TControl* control) {
  FControls.push_back(control);
}

void TOdcFaceController::UnregisterControl(TControl* control) {
  std::erase(FControls, control);
}

void TOdcFaceController::UpdateControls() {
  for (TControl* control : FControls) {
    control->Invalidate();
  }
}

bool TOdcFaceController::controlFocused(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetFocused);
}

bool TOdcFaceController::controlMouseAbove(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetMouseAbove);
}

bool TOdcFaceController::controlTransparent(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetTransparent);
}

bool TOdcFaceController::controlBackCtlXP(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetBackCtlXP);
}

bool TOdcFaceController::controlBorderCtlXP(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetBorderCtlXP);
}

bool TOdcFaceController::controlBorderCtl3D(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetBorderCtl3D);
}

bool TOdcFaceController::controlDisabled(const TControl* control) {
  return !Ask(control, &IOdcFaceController::fcGetEnabled, true);
}

TColor TOdcFaceController::controlBackColor(const TControl* control) {
  return Ask(control, &IOdcFaceController::fcGetBackColor, clBackground);
}

bool TOdcFaceController::controlPressed(const TControl* control) {
  return Ask(control, &IOdcFaceControllerPressable::fcGetPressed);
}

bool TOdcFaceController::controlModified(const TControl* control) {
  return Ask(control, &IOdcFaceControllerEditable::fcGetModified);
}

bool TOdcFaceController::controlReadOnly(const TControl* control) {
  return Ask(control, &IOdcFaceControllerEditable::fcGetReadOnly);
}

bool TOdcFaceController::controlWrongData(const TControl* control) {
  return Ask(control, &IOdcFaceControllerEditable::fcGetInvalidData);
}

const TOdcCFCStateObject* TOdcFaceController::findState(const TControl* control) const {
  const bool readOnly = controlReadOnly(control);
  const bool mouseAbove = controlMouseAbove(control);
  const bool pressed = controlPressed(control);
  const bool modified = controlModified(control);
  const bool focused = controlFocused(control);
  const bool wrongData = controlWrongData(control);
  const bool disabled = controlDisabled(control);
  const int index =
      FStates.ItemByKind(OdcCFCFindState(disabled, wrongData, focused, readOnly, mouseAbove, pressed, modified));
  return index >= 0 ? FStates.GetItem(index) : nullptr;
}

TObject* TOdcFaceController::GetStateObject(const TControl* control, const TClass& type) const {
  const TOdcCFCStateObject* state = findState(control);
  return state != nullptr ? state->FindSetting(type) : nullptr;
}

template <class Setting>
Setting* TOdcFaceController::FindSetting(const TControl* control) const {
  return static_cast<Setting*>(GetStateObject(control, Setting::Class()));
}

TFont* TOdcFaceController::GetFont(const TControl* control) const {
  return FindSetting<TFont>(control);
}

TOdc3DCaption* TOdcFaceController::GetFont3D(const TControl* control) const {
  return FindSetting<TOdc3DCaption>(control);
}

TOdcFillObject* TOdcFaceController::GetFillObject(const TControl* control) const {
  return FindSetting<TOdcFillObject>(control);
}

TOdcBitmapEffectObject* TOdcFaceController::GetBackFX(const TControl* control) const {
  return FindSetting<TOdcBitmapEffectObject>(control);
}

TOdcBevel* TOdcFaceController::GetBevel(const TControl* control) const {
  return FindSetting<TOdcBevel>(control);
}

TColor TOdcFaceController::GetBackColor(const TControl* control) const {
  const auto* setting = FindSetting<TOdcColorObject>(control);
  return setting != nullptr ? setting->GetColor() : controlBackColor(control);
}

bool TOdcFaceController::GetTransparent(const TControl* control) const {
  const auto* setting = FindSetting<TOdcCtlSettings>(control);
  return setting != nullptr ? setting->GetTransparent() : controlTransparent(control);
}

bool TOdcFaceController::GetBorderCtlXP(const TControl* control) const {
  const auto* setting = FindSetting<TOdcCtlSettings>(control);
  return setting != nullptr ? setting->GetCtlXP() : controlBorderCtlXP(control);
}

bool TOdcFaceController::GetBackCtlXP(const TControl* control) const {
  return controlBackCtlXP(control);
}

bool TOdcFaceController::GetBorderCtl3D(const TControl* control) const {
  return controlBorderCtl3D(control);
}

bool TOdcFaceController::Paint(const TControl* control) const {
  const TOdcCFCStateObject* state = findState(control);
  return state != nullptr && state->Paint(control);
}

void TOdcFaceController::SaveToFile(const WideString& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveSettingsToStream(file);
  TWriter(file).WriteCollection(FStates);
}

void TOdcFaceController::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  const auto loaded = MakeOwned<TOdcFaceController>(nullptr);
  loaded->LoadSettingsFromStream(file);
  TReader reader(file);
  reader.CheckValue(vaCollection);
  reader.ReadCollection(loaded->FStates);

  // The loaded states must not see their objects leave.
  loaded->FSettingObjects->OnRelease = nullptr;
  FSettingObjects->TakeFrom(*loaded->FSettingObjects);
  SetStates(loaded->FStates);
}

void TOdcFaceController::Assign(const TPersistent* source) {
  if (const auto* controller = dynamic_cast<const TOdcFaceController*>(source)) {
    SetSettingObjects(*controller->FSettingObjects);
    SetStates(controller->FStates);
  } else {
    inherited::Assign(source);
  }
}

void TOdcFaceController::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Settings", [this](TStream& stream) { LoadSettingsFromStream(stream); },
      [this](TStream& stream) { SaveSettingsToStream(stream); }, FSettingObjects->GetCount() > 0);
}

void TOdcFaceController::Loaded() {
  inherited::Loaded();
  FStates.Synchronize();
}

}  // namespace tamsenvue

#pragma once

#include <vector>

#include "support/appearance/FaceStateObjects.h"
#include "support/core/OdcComponent.h"

namespace tamsenvue {

class TControl;
class TFont;
class TOdc3DCaption;
class TOdcBevel;
class TOdcBitmapEffectObject;
class TOdcFillObject;

// Gives controls a look that depends on their state. It learns the state through the IOdcFaceController interfaces.
class TOdcFaceController : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcFaceController, TOdcCustomComponent);

 public:
  explicit TOdcFaceController(TComponent* owner);

  TOdcCFCStateObjects& GetStates() { return FStates; }
  void SetStates(const TOdcCFCStateObjects& value);
  TOdcCFCSettingObjects& GetSettingObjects() { return *FSettingObjects; }
  void SetSettingObjects(const TOdcCFCSettingObjects& value) { FSettingObjects->Assign(&value); }
  // These return the index in the container.
  int AddSettingObject(TOwned<TPersistent> object) { return FSettingObjects->Add(std::move(object)); }
  int AddSettingObject(TOdcCFCSettingObjectKind kind) { return FSettingObjects->Add(kind); }
  void RemoveSettingObject(const TObject* object) { FSettingObjects->Remove(object); }

  void RegisterControl(TControl* control);
  void UnregisterControl(TControl* control);
  // Invalidates the registered controls.
  void UpdateControls();

  // What a control says of itself; false, or clBackground, when it lacks the interface.
  static bool controlFocused(const TControl* control);
  static bool controlMouseAbove(const TControl* control);
  static bool controlTransparent(const TControl* control);
  static bool controlBackCtlXP(const TControl* control);
  static bool controlBorderCtlXP(const TControl* control);
  static bool controlBorderCtl3D(const TControl* control);
  static bool controlDisabled(const TControl* control);
  static TColor controlBackColor(const TControl* control);
  static bool controlPressed(const TControl* control);
  static bool controlModified(const TControl* control);
  static bool controlReadOnly(const TControl* control);
  static bool controlWrongData(const TControl* control);

  // The setting for the control's present state; null when it has none.
  TObject* GetStateObject(const TControl* control, const TClass& type) const;
  TFont* GetFont(const TControl* control) const;
  TOdc3DCaption* GetFont3D(const TControl* control) const;
  TOdcFillObject* GetFillObject(const TControl* control) const;
  TOdcBitmapEffectObject* GetBackFX(const TControl* control) const;
  TOdcBevel* GetBevel(const TControl* control) const;
  // Without a setting, these give the control's own value.
  TColor GetBackColor(const TControl* control) const;
  bool GetTransparent(const TControl* control) const;
  bool GetBorderCtlXP(const TControl* control) const;
  bool GetBackCtlXP(const TControl* control) const;
  bool GetBorderCtl3D(const TControl* control) const;
  // Whether the state has painted the control itself.
  bool Paint(const TControl* control) const;

  // The setting objects alone.
  void SaveSettingsToStream(TStream& stream) { FSettingObjects->SaveToStream(stream); }
  void LoadSettingsFromStream(TStream& stream) { FSettingObjects->LoadFromStream(stream); }
  // The setting objects and the states. A damaged file changes nothing.
  void SaveToFile(const WideString& fileName);
  void LoadFromFile(const WideString& fileName);

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcFaceController>& table);
  void Loaded() override;

 private:
  const TOdcCFCStateObject* findState(const TControl* control) const;
  template <class Setting>
  Setting* FindSetting(const TControl* control) const;

  TOwned<TOdcCFCSettingObjects> FSettingObjects;
  TOdcCFCStateObjects FStates{this};
  std::vector<TControl*> FControls;
};

}  // namespace tamsenvue

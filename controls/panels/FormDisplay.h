#pragma once

#include <vector>

#include "controls/panels/Panel.h"
#include "framework/forms/Form.h"

namespace tamsenvue {

// The first nine are in the order of TOdcAlignment.
DECLARE_ENUM(TOdcFormDisplayPosition, fdpTopLeft, fdpTopCenter, fdpTopRight, fdpCenterLeft, fdpCenter, fdpCenterRight,
             fdpBottomLeft, fdpBottomCenter, fdpBottomRight, fdpClient);

// A panel that shows forms inside itself: a single one, or the active one of a list. A form that is freed elsewhere is
// forgotten.
class TOdcFormDisplay : public TOdcCustomBevelPanel {
  DECLARE_CLASS(TOdcFormDisplay, TOdcCustomBevelPanel);

 public:
  explicit TOdcFormDisplay(TComponent* owner);

  // --- A single form -------------------------------------------------------------------------------------------------
  // Frees the present form and shows this one. False when it is the present one; raises Exception for null.
  bool Execute(TForm* form);
  // Makes a form of the class, which the display owns, and executes it.
  TForm* ExecuteEnh(const TClass& formClass);
  TForm* GetForm() const { return FForm; }
  void SetForm(TForm* value) { Execute(value); }
  // Setting a name executes the program's form of that name; an empty one unloads.
  const std::string& GetFormName() const { return FFormName; }
  void SetFormName(const std::string& value);
  // Both forget the present form: the first hides it, the second frees it.
  void Hide();
  void UnLoad();

  // --- A list of forms -----------------------------------------------------------------------------------------------
  // These answer the index of the form.
  int AddFormExt(TForm& form, bool activate);
  int AddFormClass(const TClass& formClass, bool activate);
  // The index that was active stays so, whichever form has it afterwards.
  void MoveForm(TForm* form, int newIndex);
  void RemoveForm(TForm* form, bool free);
  int GetCount() const { return static_cast<int>(FForms.size()); }
  // Null and -1 for what is not in the list.
  TForm* GetForms(int index) const;
  int GetFormIndex(const TForm* form) const;
  TForm* FindNextForm(const TForm* form, bool forward) const;

  // -1 for none. Other indexes outside the list are ignored.
  int GetActiveFormIndex() const { return FActiveIndex; }
  void SetActiveFormIndex(int index);
  TForm* GetActiveForm() const { return GetForms(FActiveIndex); }
  void SetActiveForm(TForm* form);
  void SelectNextForm(bool forward) { SetActiveForm(FindNextForm(GetActiveForm(), forward)); }
  // Does nothing unless the form is the active one.
  void HideForm(TForm* form);

  // --- Settings ------------------------------------------------------------------------------------------------------
  // Where the active form of the list goes.
  TOdcFormDisplayPosition GetPosition() const { return FPosition; }
  void SetPosition(TOdcFormDisplayPosition value);
  // Whether a form takes the display's colour when it is activated.
  bool GetAssignColor() const { return FAssignColor; }
  void SetAssignColor(bool value) { FAssignColor = value; }
  // Whether OnMessage sees the messages of the forms that are activated from now on.
  bool GetHookWindowProc() const { return FHookWindowProc; }
  void SetHookWindowProc(bool value) { FHookWindowProc = value; }
  // Whether the forms keep their Parent, so that only their windows move into the display.
  bool GetUseResForms() const { return FUseResForms; }
  void SetUseResForms(bool value) { FUseResForms = value; }
  // Whether a hidden form gives up its windows.
  bool GetSaveResources() const { return FSaveResources; }
  void SetSaveResources(bool value) { FSaveResources = value; }

  bool IsFormDisplay() const override { return true; }
  void Dispatch(TMessage& message) override;

  // Before and after a form of the list is activated. The new form is null when none is to be.
  TEvent<void(TObject* sender, TForm* newForm, bool& stop)> OnChanging;
  TNotifyEvent OnChange;
  TEvent<void(TObject* sender, TMessage& message)> OnMessage;

 protected:
  static void Publish(TPropertyTable<TOdcFormDisplay>& table);

  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Resize() override;
  void GetChange(TObject* sender) override;

 private:
  void CheckFormName();
  void Adopt(TForm& form);
  void Embed(TForm& form);
  void Activate(TForm& form);
  void PutAway(TForm& form);
  void PlaceActiveForm();
  void FitForms();
  void Unlist(int index);
  void Unhook();
  void NewWndProc(TMessage& message);
  std::vector<TForm*> GetGuestForms() const;

  TForm* FForm = nullptr;
  std::string FFormName;
  std::vector<TForm*> FForms;
  int FActiveIndex = -1;
  // The active form's own procedure, while it is hooked.
  TWndMethod FFormWndProc;

  TOdcFormDisplayPosition FPosition = fdpClient;
  bool FAssignColor = false;
  bool FHookWindowProc = false;
  bool FUseResForms = false;
  bool FSaveResources = false;
};

}  // namespace tamsenvue

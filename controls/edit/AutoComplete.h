#pragma once

#include <vector>

#include "framework/controls/ListBox.h"
#include "support/core/OdcComponent.h"

namespace tamsenvue {

class TOdcBaseEdit;
class TOdcStringList;

// amText inserts and selects the rest of the first match; amPopup lists all matches under the edit.
DECLARE_ENUM(TOdcAutoCompleteMode, amText, amPopup);
using TOdcAutoCompleteModes = TSet<TOdcAutoCompleteMode>;
DECLARE_ENUM(TOdcAutoCompleteAddOn, aaControlExit, aaControlReturn);
using TOdcAutoCompleteAddOns = TSet<TOdcAutoCompleteAddOn>;
// Where a new text goes. With atElsewhere the handler keeps it itself.
DECLARE_QUALIFIED_ENUM(TOdcAutoCompleteAddTo, atStringList, atElsewhere);

using TOdcAutoCompleteAddEvent = TEvent<void(TObject* sender, TOdcBaseEdit* editControl, const AnsiString& addText,
                                             bool& add, TOdcAutoCompleteAddTo& addTo)>;

// Completes what is typed into the edits that refer to it, from one entry of a string list, and can teach that entry
// the texts that it lacks.
class TOdcEditAutoComplete : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcEditAutoComplete, TOdcCustomComponent);

 public:
  using TOdcCustomComponent::TOdcCustomComponent;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  // When false, the case of ASCII letters is ignored.
  bool GetCaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value) { FCaseSensitive = value; }
  TOdcAutoCompleteModes GetMode() const { return FMode; }
  void SetMode(TOdcAutoCompleteModes value) { FMode = value; }
  TOdcAutoCompleteAddOns GetAddUnknownOn() const { return FAddUnknownOn; }
  void SetAddUnknownOn(TOdcAutoCompleteAddOns value) { FAddUnknownOn = value; }
  TOdcStringList* GetStringList() const { return FStringList; }
  void SetStringList(TOdcStringList* value);
  // It can only be set while there is a string list, and at most to its last entry. One that is no entry is no list.
  int GetStringListIndex() const { return FStringListIndex; }
  void SetStrListIndex(int value);
  // Has no effect: a completer serves every edit that refers to it, and each names itself in its calls.
  void SetControl(TOdcBaseEdit* /*edit*/) {}

  // The texts below are taken by value: a caller passes the edit's own text, which these calls change.

  // For the edit, after each change: puts the completed text into it, with the added part selected.
  void AutoCompleteText(TOdcBaseEdit& edit, AnsiString typed);
  // Returns the completed text, or the typed one, and opens or closes the popup.
  AnsiString CompleteText(TOdcBaseEdit& edit, const AnsiString& typed);
  // Adds a text that is not listed yet, unless OnAdd objects.
  void Add(TOdcBaseEdit& edit, AnsiString text);
  // Null while the popup is closed.
  TListBox* GetPopup() const { return FPopup.get(); }
  void CancelPopup();

  void Dispatch(TMessage& message) override;

  TOdcAutoCompleteAddEvent OnAdd;

 protected:
  static void Publish(TPropertyTable<TOdcEditAutoComplete>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // The edit's window procedure while the popup is open.
  virtual void ControlWndProc(TMessage& message);

 private:
  TStrings* GetEntries() const;
  bool IsSame(std::wstring_view a, std::wstring_view b) const;
  std::vector<WideString> FindMatches(const WideString& prefix) const;
  void Popup(TOdcBaseEdit& edit, std::vector<WideString> matches);
  void CreatePopup(TOdcBaseEdit& edit);
  void StepChoice(int step);
  void Finish(AnsiString text);
  AnsiString GetChoice() const;

  bool FEnabled = true;
  bool FCaseSensitive = true;
  TOdcAutoCompleteModes FMode;
  TOdcAutoCompleteAddOns FAddUnknownOn;
  TOdcStringList* FStringList = nullptr;
  int FStringListIndex = 0;

  // What a cancelled popup puts back.
  AnsiString FLastTyped;
  TOwned<TListBox> FPopup;
  TOdcBaseEdit* FServedEdit = nullptr;
  TWndMethod FPreviousWindowProc;
};

}  // namespace tamsenvue

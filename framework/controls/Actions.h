// Actions: a command with its caption and state, kept apart from the controls that offer it.
#pragma once

#include <vector>

#include "framework/core/Component.h"

namespace tamsenvue {

class TActionList;
class TControl;
class TControlActionLink;
class TCustomImageList;

// A command with an event that runs it and one that updates its state; controls link to it.
class TBasicAction : public TComponent {
  DECLARE_CLASS(TBasicAction, TComponent);

 public:
  using TComponent::TComponent;

  // These fire their event or, without one, offer the action to the screen's active control. False if nobody took it.
  virtual bool Execute();
  bool Update();
  // For a target that has no handling of its own.
  virtual bool HandlesTarget(TComponent& /*target*/) { return false; }
  virtual void ExecuteTarget(TComponent& /*target*/) {}
  virtual void UpdateTarget(TComponent& /*target*/) {}

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  static void Publish(TPropertyTable<TBasicAction>& table);
  const std::vector<TControlActionLink*>& GetLinks() const { return FLinks; }

 private:
  friend class TControlActionLink;

  std::vector<TControlActionLink*> FLinks;
};

// Each setter passes its value on to the controls whose own value was still the action's.
class TCustomAction : public TBasicAction {
  DECLARE_CLASS(TCustomAction, TBasicAction);

 public:
  using TBasicAction::TBasicAction;

  const WideString& GetCaption() const { return FCaption; }
  void SetCaption(const WideString& value);
  const WideString& GetHint() const { return FHint; }
  void SetHint(const WideString& value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  // Its parent in a form, which supplies the images.
  TActionList* GetActionList() const { return FActionList; }
  void SetActionList(TActionList* value);

  // A disabled action does nothing.
  bool Execute() override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  static void Publish(TPropertyTable<TCustomAction>& table);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  template <class Value, class Setter>
  void Propagate(Value& field, const Value& value, Setter setter);

  WideString FCaption;
  WideString FHint;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  int FImageIndex = -1;
  TActionList* FActionList = nullptr;
};

#define TAMSENVUE_DECLARE_ACTION(Type)  \
  class Type : public TCustomAction {   \
    DECLARE_CLASS(Type, TCustomAction); \
                                        \
   public:                              \
    using TCustomAction::TCustomAction; \
  }

TAMSENVUE_DECLARE_ACTION(TAction);
// The standard edit commands. A control takes them in its ExecuteAction and UpdateAction.
TAMSENVUE_DECLARE_ACTION(TEditCut);
TAMSENVUE_DECLARE_ACTION(TEditCopy);
TAMSENVUE_DECLARE_ACTION(TEditPaste);
TAMSENVUE_DECLARE_ACTION(TEditDelete);
TAMSENVUE_DECLARE_ACTION(TEditSelectAll);
#undef TAMSENVUE_DECLARE_ACTION

// Groups the actions of one owner and gives them images.
class TActionList : public TComponent {
  DECLARE_CLASS(TActionList, TComponent);

 public:
  using TComponent::TComponent;

  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) override;

 protected:
  static void Publish(TPropertyTable<TActionList>& table);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TCustomImageList* FImages = nullptr;
};

// Joins one control to one action. The setters are called before the action stores its new value.
class TControlActionLink {
 public:
  TControlActionLink() = default;
  virtual ~TControlActionLink();
  TControlActionLink(const TControlActionLink&) = delete;
  TControlActionLink& operator=(const TControlActionLink&) = delete;

  virtual void AssignClient(TControl* client) { FClient = client; }
  TBasicAction* GetAction() const { return FAction; }
  void SetAction(TBasicAction* value);
  // Null when the action is of another kind.
  TCustomAction* GetCustomAction() const { return dynamic_cast<TCustomAction*>(FAction); }

  virtual bool IsCheckedLinked() const { return GetCustomAction() != nullptr; }
  virtual void SetChecked(bool /*value*/) {}
  void SetCaption(const WideString& value);
  void SetHint(const WideString& value);
  void SetEnabled(bool value);
  void SetVisible(bool value);
  // Calls the control's ActionChange.
  void Change();

 private:
  TControl* FClient = nullptr;
  TBasicAction* FAction = nullptr;
};

using TWinControlActionLink = TControlActionLink;

}  // namespace tamsenvue

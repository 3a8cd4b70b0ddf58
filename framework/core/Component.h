#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"

namespace tamsenvue {

class TBasicAction;
class TReader;

DECLARE_ENUM(TComponentStateFlag, csLoading, csReading, csDestroying, csDesigning, csUpdating);
using TComponentState = TSet<TComponentStateFlag>;
DECLARE_ENUM(TComponentStyleFlag, csInheritable, csSubComponent);
using TComponentStyle = TSet<TComponentStyleFlag>;
DECLARE_ENUM(TOperation, opInsert, opRemove);

// A named object that can own others, refer to others safely, and be streamed with all that it owns.
// Made with Create<T>(owner), and then freed by its owner, or with MakeOwned<T>(nullptr).
class TComponent : public TPersistent {
  DECLARE_CLASS(TComponent, TPersistent);

 public:
  // The owner is known from here on, but lists the component only from AfterConstruction, when its class is complete.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* GetOwner() const override { return FOwner; }
  std::span<TComponent* const> GetComponents() const { return FComponents; }
  // Among the owned components, ignoring ASCII case.
  TComponent* FindComponent(std::string_view name) const;
  // Takes the component over from its present owner.
  void InsertComponent(TComponent& component);
  void RemoveComponent(TComponent& component);
  // Frees the owned components, the newest first.
  void DestroyComponents();

  const std::string& GetName() const { return FName; }
  // Raises EComponentError for a name that is no identifier or that a sibling has. A published field of the owner
  // with that name is pointed at the component.
  virtual void SetName(const std::string& value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  TComponentState GetComponentState() const { return FState; }
  bool IsLoading() const { return FState.Has(csLoading); }
  bool IsDestroying() const { return FState.Has(csDestroying); }
  bool IsDesigning() const { return FState.Has(csDesigning); }
  // Also for the owned components; those made later take it from their owner.
  void SetDesigning(bool value);
  TComponentStyle GetComponentStyle() const { return FStyle; }
  void SetComponentStyle(TComponentStyle value) { FStyle = value; }
  // The bracket of csUpdating.
  void Updating() { FState.Include(csUpdating); }
  void Updated() { FState.Exclude(csUpdating); }

  // From now on, whichever of the two is freed first, the other gets Notification with opRemove.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  // Whether this component, as the target of the action, executed or updated it.
  virtual bool ExecuteAction(TBasicAction& action);
  virtual bool UpdateAction(TBasicAction& action);

  // Calls `visit` for each component that is written inside this one when `root` is streamed.
  virtual void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root);
  // The owner for children that are read inside this one; null stands for the root of the stream.
  virtual TComponent* GetChildOwner() { return nullptr; }
  // The component that this one is written inside of, when that is not simply its owner.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* /*parent*/) {}

 protected:
  static void Publish(TPropertyTable<TComponent>& table);

  void AfterConstruction() override;
  // Sends the free notifications, frees the owned components and leaves the owner. The owned components' memory
  // lasts as long as this one's.
  void BeforeDestruction() override;
  // Tells of a component that joins or leaves the same owner (this one included), or of a watched one that is freed.
  // An override forgets its references to a removed component.
  virtual void Notification(TComponent* component, TOperation operation);
  // Reads the properties and the children.
  virtual void ReadState(TReader& reader);
  // Called when the whole stream is read and its references are resolved. Ends csLoading.
  virtual void Loaded();
  // Enters csDestroying, with all owned components, ahead of the teardown.
  void Destroying();
  // Frees a part of this component, but keeps its memory as long as this one's.
  void FreeWithSelf(TComponent& part);

 private:
  friend class TReader;

  void Detach();
  void SetOwnerField(TComponent* value);
  void CheckNameIsFree(const TComponent& component, const std::string& name) const;

  TComponent* FOwner;
  std::string FName;
  int FTag = 0;
  TComponentState FState;
  TComponentStyle FStyle{csInheritable};
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FWatchers;
  std::vector<TLifeGuard> FFreedParts;
};

// A streamable owner of non-visual components.
class TDataModule : public TComponent {
  DECLARE_CLASS(TDataModule, TComponent);

 public:
  using TComponent::TComponent;
};

}  // namespace tamsenvue

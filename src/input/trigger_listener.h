#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "input/node_events.h"

/// Reports the trigger contacts of its node's colliders with those of listed nodes.
class TriggerListener : public Component {
 public:
  template <class EventKind>
  struct Events {
    EventKind onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D;
  };
  using TriggerListenerCallBack = Events<Event<>>;
  using TriggerListenerCallBackO2 = Events<PlexaEventExt2>;

  std::vector<Ref<Collider>> targetListenColliders;
  TriggerListenerCallBack callBack;
  /// Raised second, with the touching node and the own.
  TriggerListenerCallBackO2 callBack2O;
  bool triggerOnce = false;  ///< Each listed collider enters only once. Stays and exits keep coming.

  void AddCollider(Ref<Collider> collider) { targetListenColliders.push_back(collider); }
  void RemoveListenCollider(Ref<Collider> collider) { std::erase(targetListenColliders, collider); }

 private:
  void OnCreate() override;

  void Enter(Ref<Collider> other);
  void Stay(Ref<Collider> other);
  void Exit(Ref<Collider> other);
  /// The listed colliders on the other's node. Logs the contact for each.
  std::vector<Ref<Collider>> Touched(Ref<Collider> other, std::string_view contact) const;

  std::vector<Ref<Collider>> entered_;
};

/// Passes on each trigger contact that begins on its node's colliders.
class TriggerTarget : public Component {
 public:
  Event<Ref<Collider>> OnTriggerEnter;

 private:
  void OnCreate() override;
};

#pragma once

#include "engine/scene/component.h"

/// The one place that calls the components' hooks and frees nodes and components. For the engine only.
class Lifecycle {
 public:
  /// Runs the creation, enable or disable that the component's flags and its node's now call for.
  static void Refresh(Component& component);

  static void RunStarts();
  static void RunFixedSteps() { RunHook(&Component::FixedStep); }
  static void RunUpdates() { RunHook(&Component::Update); }
  static void RunLateUpdates() { RunHook(&Component::LateUpdate); }
  static void NotifyFocus(bool hasFocus);

  static void DestroyLater(Ref<Object> object, float delay);
  static void ApplyDestruction();
  static void Keep(Node& root) { root.kept_ = true; }
  /// Both act at once, so only between frames.
  static void DestroyScene(const std::vector<NodeRef>& spared = {});
  static void DestroyEverything();

  /// A tree is built with its nodes asleep, so that nothing is created before all of it stands.
  static NodeRef CreateAsleep(std::string name, NodeRef parent);
  static void SetActiveAsleep(Node& node, bool active) { node.activeSelf_ = active; }
  static void Wake(const std::vector<NodeRef>& roots);
  /// Frees a tree that was never woken.
  static void Discard(Node& root) { root.Detach(); }

 private:
  static void RunHook(void (Component::*hook)());
  static void Retire(Component& component);
  static void RetireAllWithin(Node& node);
  static void Free(Node& node);
  static void Free(Component& component);
};

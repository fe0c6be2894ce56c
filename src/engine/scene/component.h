#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"

/// One behaviour of a node. A fault in a hook is logged and ends that hook only.
class Component : public Object {
 public:
  /// Not yet set inside the constructor: use `OnCreate`.
  NodeRef GetNode() const { return node_; }

  /// The first component of a kind on the same node, or none.
  template <class T>
  Ref<T> Sibling() const {
    return node_->Get<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsRunning() const { return running_; }

  /// Runs the routine up to its first wait. It stops when this component is destroyed or its node
  /// deactivated, and does not start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// A callback that dies with this component: `Bind([this] { ... })` or `Bind(&Kneading::Landed)`.
  template <class F>
  Bound<F> Bind(F function) const {
    return {Id(), std::move(function)};
  }
  template <class T, class Result, class... Args>
  auto Bind(Result (T::*method)(Args...)) {
    static_assert(!std::is_same_v<Result, Routine>, "a routine must be started");
    return Bind([self = static_cast<T*>(this), method](Args... args) { (self->*method)(args...); });
  }

 protected:
  /// Once: inside the add or the load, or at the node's first activation. Also on a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnDisable() {}
  /// Only after `OnCreate` has run.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Lifecycle;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool scheduled_ = false;
  bool destroyed_ = false;
};

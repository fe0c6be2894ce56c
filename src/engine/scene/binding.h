#pragma once

#include <any>
#include <typeindex>
#include <vector>

#include "engine/scene/argument.h"

class CloneMap;
struct Data;
struct MethodInfo;

/// A call written in a scene: `GameView.OnDowndoughs`, `self.Show(3)` or `star.SetActive(true)`.
class Binding {
 public:
  /// Prefers a method that takes the event's arguments, `offered`, to one that takes none.
  static Binding Parse(const Data& data, const std::vector<std::type_index>& offered);

  /// Does nothing once the target is gone.
  void Call(Arguments offered) const;
  void Retarget(const CloneMap& clones);

 private:
  Ref<Object> target_;
  const MethodInfo* method_ = nullptr;
  std::any constant_;
};

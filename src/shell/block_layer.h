#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// An invisible cover that takes every touch while an animation runs. Blockers stack: each `Show` is undone
/// by one `Remove`. They die with their scene.
class BlockLayer : public Component {
 public:
  static void Show(std::string_view name = "BlockLayer2");
  /// Takes the newest blocker off the stack, if there is one. It blocks for `delay` seconds more.
  static void Remove(float delay = 0);

 private:
  void OnCreate() override { blocks.push_back(this); }

  static inline std::vector<Ref<BlockLayer>> blocks;
};

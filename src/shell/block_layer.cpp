/*
 * Instantiates a blocker, which registers itself on creation, and destroys the newest one still
 * alive.
 */
#include "shell/block_layer.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

COMPONENT(BlockLayer, Component) {}

void BlockLayer::Show(std::string_view name) { Instantiate(name); }

void BlockLayer::Remove(float delay) {
  // Blockers that died with their scene leave empty references, which must go before `back()` is
  // used.
  std::erase_if(blocks, [](Ref<BlockLayer> block) { return !block; });
  if (blocks.empty()) return;
  Destroy(blocks.back()->GetNode(), delay);
  blocks.pop_back();
}

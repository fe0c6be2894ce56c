/*
 * Works out what alpha groups do to the UI at a node: `On` reads one node's group, and `Around`
 * climbs to the root, multiplying the alphas and letting a single false flag win.
 */
#include "engine/ui/alpha_group.h"

#include "engine/scene/wiring.h"

COMPONENT(AlphaGroup, Component) {
  FIELD(alpha, interactable, catchesTouches);
  wiring.Shorthand("alpha");
}

GroupEffect GroupEffect::On(NodeRef node) {
  const auto group = node->Get<AlphaGroup>();
  // A missing or disabled group gives the neutral effect.
  if (!group || !group->IsEnabled()) return {};
  return {std::clamp(group->alpha, 0.0f, 1.0f), group->interactable, group->catchesTouches};
}

GroupEffect GroupEffect::Around(NodeRef node) {
  if (!node) return {};
  const GroupEffect own = On(node);
  const GroupEffect outer = Around(node->Parent());
  return {own.alpha * outer.alpha, own.interactable && outer.interactable,
          own.catchesTouches && outer.catchesTouches};
}

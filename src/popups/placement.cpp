/*
 * Copies a template under a canvas and resets the copy's local scale and position, or passes on an
 * empty reference if there is no copy.
 */
#include "popups/placement.h"

#include "engine/scene/scene.h"

NodeRef PlaceTemplate(std::string_view name, NodeRef canvas) {
  const NodeRef node = Instantiate(name, canvas);
  if (!node) return {};
  node->SetLocalScale(1);
  node->SetLocalPosition(Vec3(0));
  return node;
}

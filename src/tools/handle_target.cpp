/*
 * Registers the five user fields, and looks up the arrow and the collider on start.
 */
#include "tools/handle_target.h"

#include "engine/physics/collider.h"
#include "engine/scene/wiring.h"

COMPONENT(HandleTarget, Component) { FIELD(userData, userInteger, userFloat, userBool, userGameObject); }

void HandleTarget::OnStart() {
  arrow = GetNode()->Find("Arrow");
  col = Sibling<Collider>();
}

/*
 * Compares each item's world height with its class's floor every frame, and destroys the node at
 * or below it; the straw also tweens itself downwards.
 */
#include "tools/falling_items.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"

void SinkingItem::Update() {
  if (GetNode()->Position().y <= floor_) Destroy(GetNode());
}

void StrawDisa::OnStart() { MoveLocalY(GetNode(), -2, 3); }

COMPONENT(KeLiOnTrigger, Component) {}
COMPONENT(BarrierDisa, Component) {}
COMPONENT(StrawDisa, Component) {}
COMPONENT(Drop, Component) {}
COMPONENT(bxo, Component) {}
COMPONENT(bbqc1p1, Component) {}

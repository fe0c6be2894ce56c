/*
 * Corrects or removes nodes late in the frame. The `PositionLimit` classes differ in `Limit`, and
 * the base applies its result. The others act on a threshold: they destroy the node, or send back
 * and lock its drag.
 */
#include "input/ranges.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_hover_listener.h"
#include "input/world_pointer.h"

constexpr float kFixedFloor = -2.5f;

COMPONENT(PositionLimit, Component) {}
COMPONENT(RollRange, PositionLimit) { FIELD(minY); }
COMPONENT(CutMangoRange, PositionLimit) { FIELD(miny); }
COMPONENT(MoveXminRange, PositionLimit) { FIELD(minX); }
COMPONENT(MoveXRange, PositionLimit) { FIELD(maxX); }
COMPONENT(SpriteDragRang, PositionLimit) { FIELD(miny, minx, maxx); }
COMPONENT(MixScoopRange, PositionLimit) { FIELD(minx, maxx, miny, maxy); }
COMPONENT(StrawPosY, PositionLimit) {}
COMPONENT(DrayRange, PositionLimit) {
  FIELD(rangeX, minHeight, maxHeight, rangeY);
  METHOD(DragRangeLimit);
}
COMPONENT(MoudlePos, PositionLimit) {}
COMPONENT(IceBgRange, Component) { FIELD(miny); }
COMPONENT(MakeFruitRange, Component) {}
COMPONENT(MoveRang, Component) { FIELD(ymin); }
COMPONENT(MoveLimites, Component) { METHOD(OutColliLimitMOve); }
COMPONENT(HandMoveRange, Component) {}
COMPONENT(MoveRange, Component) {}

void PositionLimit::LateUpdate() {
  const Vec3 position = GetNode()->Position();
  const Vec3 limited = Limit(position);
  // Written only on a change, so a node within its bounds is left untouched.
  if (limited != position) GetNode()->SetPosition(limited);
}

// Also notes the height in `rangeY`. With a `minHeight` of -1, a node at -3 is put at -1; x and z
// are replaced whatever they were.
Vec3 DrayRange::Limit(Vec3 position) {
  rangeY = glm::clamp(position.y, minHeight, maxHeight);
  return {rangeX, rangeY, 0};
}

// Ignores where the node is, so whatever else moved it this frame is overruled.
Vec3 MoudlePos::Limit(Vec3) {
  const Vec3 pointer = PointerAtCamera();
  return {pointer.x, std::max(pointer.y, kFixedFloor), pointer.z};
}

void IceBgRange::LateUpdate() {
  if (GetNode()->Position().y <= miny) Destroy(GetNode());
}

void MakeFruitRange::LateUpdate() {
  if (GetNode()->Position().y <= kFixedFloor) Destroy(GetNode());
}

// Needs both a `SpriteDrag` and a collider on the node.
void MoveRang::LateUpdate() {
  const bool isTooLow = GetNode()->Position().y <= ymin;
  const Ref<SpriteDrag> drag = Sibling<SpriteDrag>();
  // Goes back before the drag is disabled, because going back resumes a paused drag, and that
  // enables the component.
  if (isTooLow) drag->BackPosition();
  drag->SetEnabled(!isTooLow);
  Sibling<Collider>()->SetEnabled(!isTooLow);
}

// Disables the drag component alone; the colliders stay as they are.
void MoveLimites::OutColliLimitMOve(Ref<SpriteDragHoverListener> listener) {
  listener->dragger->SetEnabled(false);
}

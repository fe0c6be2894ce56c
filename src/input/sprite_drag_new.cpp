/*
 * Narrows the base drag with two checks, one before a press and one before a drop message.
 */
#include "input/sprite_drag_new.h"

#include "engine/scene/wiring.h"
#include "input/input_util.h"

COMPONENT(SpriteDragNew, SpriteDragBase) {}

bool SpriteDragNew::TakesPressAt(Vec2 point) const {
  return !InputUtil::isOnUI && SpriteDragBase::TakesPressAt(point);
}

void SpriteDragNew::ReportDrop(const ColliderHits& hits) {
  if (!hits.empty()) SpriteDragBase::ReportDrop(hits);
}

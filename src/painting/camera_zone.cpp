/*
 * Projects a zone's two corner markers to screen pixels and crosses their coordinates, since y
 * grows upward.
 */
#include "painting/camera_zone.h"

#include "engine/render/camera.h"

Rect ZoneOnScreen(NodeRef zone, const Camera& camera) {
  const Vec2 topLeft = camera.WorldToScreen(zone->Child(0)->Position());
  const Vec2 bottomRight = camera.WorldToScreen(zone->Child(1)->Position());
  return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

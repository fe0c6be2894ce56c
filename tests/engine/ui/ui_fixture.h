/*
 * Gives UI tests a canvas to load nodes into, conversion from canvas to world units, a tap and a
 * position matcher.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  // Any z is ignored, and the tolerance is in the units of the compared value.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class UiTest : public EngineTest {
 protected:
  /// Builds a canvas with these children.
  NodeRef LoadUi(const std::string& children) {
    // A block list must begin with a line break and be indented by at least three spaces; a flow
    // list must begin with a space.
    return Load("- Canvas:\n   Canvas: {}\n   children:" + children);
  }
  Ref<RectTransform> RectAt(std::string_view path) { return RectOf(At(path)); }

  /// From canvas units to the world.
  static Vec2 Px(float x, float y) { return Vec2(x, y) / kPixelsPerUnit; }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
};

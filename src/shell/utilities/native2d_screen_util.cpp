/*
 * Converts shares of the view to world points through the main camera, and derives the view's size
 * from them.
 */
#include "shell/utilities/native2d_screen_util.h"

#include "engine/render/camera.h"

namespace Native2dScreenUtil {

float GetScreenWidth() { return -GetScreenPoint({-0.5f, 0}).x; }
float GetScreenHeight() { return -GetScreenPoint({0, -0.5f}).y; }

Vec2 GetScreenPoint(Vec2 share) { return Camera::Main()->ScreenToWorld(share * kScreenSize); }

}  // namespace Native2dScreenUtil

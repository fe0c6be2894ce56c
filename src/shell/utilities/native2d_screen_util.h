#pragma once

#include "engine/core/math.h"

/// World points of what the main camera shows.
namespace Native2dScreenUtil {

/// The view's size in world units, less the camera's offset from the origin.
float GetScreenWidth();
float GetScreenHeight();

/// By shares of the view from its bottom left.
Vec2 GetScreenPoint(Vec2 share);

inline Vec2 GetScreenCenter() { return GetScreenPoint({0.5f, 0.5f}); }
inline Vec2 GetScreenTopCenter() { return GetScreenPoint({0.5f, 1}); }
inline Vec2 GetScreenBottomCenter() { return GetScreenPoint({0.5f, 0}); }
inline Vec2 GetScreenMiddleLeft() { return GetScreenPoint({0, 0.5f}); }
inline Vec2 GetScreenMiddleRight() { return GetScreenPoint({1, 0.5f}); }
inline Vec2 GetScreenTopLeft() { return GetScreenPoint({0, 1}); }
inline Vec2 GetScreenTopRight() { return GetScreenPoint({1, 1}); }
inline Vec2 GetScreenBottomLeft() { return GetScreenPoint({0, 0}); }
inline Vec2 GetScreenBottomRight() { return GetScreenPoint({1, 0}); }

}  // namespace Native2dScreenUtil

#pragma once

#include "engine/core/math.h"

/// The reference screen, which every window shows exactly. Screen pixels count from the bottom left, y up.
inline constexpr int kScreenWidth = 768;
inline constexpr int kScreenHeight = 1136;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};
inline constexpr float kPixelsPerUnit = 100;

inline Vec2 ScreenToWorld(Vec2 pixel) { return (pixel - kScreenSize / 2.0f) / kPixelsPerUnit; }
inline Vec2 WorldToScreen(Vec2 point) { return point * kPixelsPerUnit + kScreenSize / 2.0f; }
inline Rect ScreenInWorld() { return {ScreenToWorld(Vec2(0)), ScreenToWorld(kScreenSize)}; }

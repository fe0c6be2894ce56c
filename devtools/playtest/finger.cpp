/*
 * Turns gestures into pointer input, one position a frame, each clamped to the screen. `Down`
 * notes the trigger point of what it presses, `Carrying` measures once how far that is from the
 * finger and shifts the aim by it, and `Up` forgets both.
 */
#include "playtest/finger.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "playtest/reach.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace {

constexpr float kGlideUnitsPerSecond = 8;
constexpr int kShortestGlideFrames = 6;
constexpr float kCatchUpSeconds = 0.2f;
constexpr float kSettleInHandSeconds = 0.4f;
// Not in a simple ratio, so that a long rub keeps finding new ground.
constexpr Vec2 kRubSweepsPerSecond{4.3f, 0.67f};

/// Runs from 0 up to 0.5, down to -0.5 and so on, taking one unit of `sweeps` from end to end.
Vec2 Zigzag(Vec2 sweeps) { return glm::abs(glm::mod(sweeps + 1.5f, 2.0f) - 1.0f) - 0.5f; }

Vec2 NearestPixel(Vec2 point) { return glm::clamp(WorldToScreen(point), Vec2(0), kScreenSize - 1.0f); }

}  // namespace

Vec2 ClampToScreen(Vec2 point) { return ScreenToWorld(NearestPixel(point)); }

Aim AimAt(Vec2 point) {
  return [point] { return point; };
}

Aim AimAt(NodeRef node) {
  return [node, last = MiddleOf(node)]() mutable {
    return node && node->IsActive() ? last = MiddleOf(node) : last;
  };
}

void Finger::Down(Vec2 point) {
  if (isDown_) Up();
  Place(point);
  // Looked up before the frame with the press runs, since that frame may move the thing or change
  // what takes presses here.
  trigger_ = TriggerPointAt(position_);
  isDown_ = true;
  InputFeed::PressPointer(WorldToScreen(position_));
  stage_.Step();
}

void Finger::Up() {
  isDown_ = false;
  trigger_ = {};
  triggerOffset_ = Vec2(0);
  InputFeed::ReleasePointer();
  stage_.Step();
}

void Finger::Jump(Vec2 point) {
  Place(point);
  stage_.Step();
}

void Finger::Slide(const Aim& aim, int frames) {
  const Vec2 from = position_;
  // The aim is asked again in each frame: at frame 3 of 6 the finger is halfway to where the
  // target is by then, and the last frame lands on it.
  for (int frame = 1; frame <= frames; ++frame) Jump(Lerp(from, aim(), float(frame) / frames));
}

void Finger::Glide(const Aim& aim) {
  // A distance of 4 units takes 0.5 s, and a distance of 0 still takes 6 frames.
  Slide(aim,
        std::max(FramesIn(glm::distance(position_, aim()) / kGlideUnitsPerSecond), kShortestGlideFrames));
  Stay(aim, kCatchUpSeconds);
}

void Finger::Stay(const Aim& aim, float seconds) {
  for (int frame = 0; frame < FramesIn(seconds); ++frame) Jump(aim());
}

void Finger::Rub(const Aim& aim, Vec2 size, float seconds) {
  for (int frame = 1; frame <= FramesIn(seconds); ++frame) {
    Jump(aim() + size * Zigzag(kRubSweepsPerSecond * (frame * Clock::kStep)));
  }
}

Aim Finger::Carrying(Aim aim) {
  if (trigger_) stage_.Wait(kSettleInHandSeconds);
  // Tested again because the thing may vanish during the wait. The exchange empties `trigger_`, so
  // later calls during the same press reuse the offset. With the trigger at (2, 3) and the finger
  // at (2, 1) the offset is (0, 2), and an aim of (5, 5) sends the finger to (5, 3).
  if (trigger_) triggerOffset_ = Vec2(std::exchange(trigger_, {})->Position()) - position_;
  return [aim = std::move(aim), offset = triggerOffset_] { return aim() - offset; };
}

void Finger::Place(Vec2 point) {
  const Vec2 pixel = NearestPixel(point);
  // Taken back from the clamped pixel, so that it is where the pointer is and not where it was
  // asked to go.
  position_ = ScreenToWorld(pixel);
  InputFeed::MovePointer(pixel);
}

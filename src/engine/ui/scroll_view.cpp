/*
 * Moves the content by setting its local position: at once during a drag, step by step for a fling
 * or spring, or straight to a normalized position. Each late update first looks for a changed
 * layout, then runs `Glide`, which measures speed while a drag lasts and spends it afterwards.
 * Travel and overshoot are worked out from the present rectangles at each use, so a resize needs
 * no bookkeeping here. These moves end in `MoveContent`, which raises the event only when the
 * position differs.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "engine/ui/layout.h"

namespace {

constexpr float kRestingSpeed = 1;
constexpr float kRestingOvershoot = 0.1f;
/// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedBlend = 0.25f;

/// How far the content follows a pull past its edge: ever less, and never a whole view.
float RubberBand(float pull, float viewLength) {
  // A pull of 100 in a view of 200 gives 55 / 1.275, about 43. Only the divisor takes the absolute
  // value, so the result keeps the pull's sign.
  return viewLength > 0 ? pull * 0.55f / (std::abs(pull) * 0.55f / viewLength + 1) : 0;
}

}  // namespace

COMPONENT(ScrollView, Component) {
  FIELD(content, horizontal, vertical, movement, elasticity, inertia, decelerationRate, onValueChanged);
  wiring.Shorthand("content");
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  Vec2 position(0);
  for (int axis : {0, 1}) {
    // With travel from -300 to 0, content at -75 gives 0.25. An axis without travel stays at 0,
    // which also avoids dividing by zero.
    if (travel.Size()[axis] > 0)
      position[axis] = (travel.max - ContentPosition())[axis] / travel.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  const Rect travel = Travel();
  Vec2 target = ContentPosition();
  target[axis] = travel.max[axis] - travel.Size()[axis] * position;
  // Otherwise a fling still running on this axis would carry the content away from the new place.
  velocity[axis] = 0;
  MoveContent(target);
}

// Ends a fling at the press. Content past an elastic edge still springs back until the drag
// begins.
void ScrollView::OnPossibleDrag(PointerEvent&) { velocity = Vec2(0); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content) return;
  isDragging_ = true;
  lastPosition_ = ContentPosition();
  // Keeps the grabbed point under the pointer, so the content does not jump to it on the first
  // drag event.
  grabOffset_ = ContentPosition() - InContentSpace(event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!isDragging_ || !content) return;
  const Vec2 wanted = InContentSpace(event.position) + grabOffset_;
  const Vec2 overshoot = Overshoot(wanted);
  const Vec2 view = content->ParentRect().Size();
  const Vec2 give(RubberBand(overshoot.x, view.x), RubberBand(overshoot.y, view.y));
  // `wanted - overshoot` is the nearest place within the travel. Elastic adds part of the pull
  // back; unrestricted movement has no overshoot, so `wanted` stands.
  const Vec2 allowed = wanted - overshoot + (movement == ScrollMovement::Elastic ? give : Vec2(0));
  // The weights are 0 or 1, so a locked axis keeps its present position.
  MoveContent(glm::mix(ContentPosition(), allowed, FreeAxes()));
}

void ScrollView::OnEndDrag(PointerEvent&) { isDragging_ = false; }

void ScrollView::OnDisable() {
  isDragging_ = false;
  velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  WatchLayout();
  Glide();
}

void ScrollView::Glide() {
  const Vec2 position = ContentPosition();
  if (isDragging_) {
    // Measured each frame rather than in `OnDrag`, so holding still before letting go wears the
    // speed down. From rest, a steady 400 a second reads as 100, then 175.
    const Vec2 speed = (position - std::exchange(lastPosition_, position)) / Clock::kStep;
    velocity = inertia ? glm::mix(velocity, speed, kSpeedBlend) : Vec2(0);
    return;
  }
  const Vec2 overshoot = Overshoot(position);
  if (overshoot == Vec2(0) && velocity == Vec2(0)) return;
  const Vec2 next = position + Vec2(Coast(0, overshoot.x), Coast(1, overshoot.y)) * FreeAxes();
  MoveContent(movement == ScrollMovement::Clamped ? next - Overshoot(next) : next);
}

// Gives this frame's step along one axis. Past the edge that is the step of a critically damped spring.
float ScrollView::Coast(int axis, float overshoot) {
  float& speed = velocity[axis];
  if (overshoot == 0 || movement != ScrollMovement::Elastic) {
    // The power spreads the loss over the steps, so that a second of them multiplies to
    // `decelerationRate`. Cutting off slow speeds lets the glide end.
    speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, Clock::kStep) : 0;
    return speed * Clock::kStep;
  }
  // The lower bound keeps an elasticity of 0 from dividing by zero.
  const float stiffness = 2 / std::max(elasticity, Clock::kStep);
  const float decay = std::exp(-stiffness * Clock::kStep);
  const float swing = (speed + stiffness * overshoot) * Clock::kStep;
  const float left = (overshoot + swing) * decay;
  // Close to the edge or across it counts as landed: the step then ends exactly on the edge, with
  // no speed left to swing back.
  const bool hasArrived = std::abs(left) < kRestingOvershoot || left * overshoot < 0;
  speed = hasArrived ? 0 : (speed - stiffness * swing) * decay;
  return hasArrived ? -overshoot : left - overshoot;
}

Vec2 ScrollView::InContentSpace(Vec2 pixel) const {
  return content->GetNode()->Parent()->ToLocal({ScreenToWorld(pixel), 0});
}

// The local positions at which the content leaves no gap in the view.
Rect ScrollView::Travel() const {
  const Rect view = content->ParentRect();
  // Scaled but not moved, so `view.min - shape.min` is the local position at which the low edges
  // meet.
  const Rect shape =
      Affine::FromPose(Vec2(0), 0, content->GetNode()->LocalScale()).Bounds(content->LocalRect());
  const Vec2 spare = view.Size() - shape.Size();
  // With view and content both starting at 0, a view of 200 and content of 500 give travel from
  // -300 to 0. Content of 100 with pivot 0.5 has 100 to spare, and both ends fall on 50.
  const Vec2 atLowEnd = view.min - shape.min + glm::max(spare, 0.0f) * content->Pivot();
  return {atLowEnd + glm::min(spare, 0.0f), atLowEnd};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (movement == ScrollMovement::Unrestricted) return Vec2(0);
  const Rect travel = Travel();
  const Vec2 overshoot = (position - glm::clamp(position, travel.min, travel.max)) * FreeAxes();
  // Drops rounding leftovers, which would keep `Glide` from coming to rest.
  return glm::length(overshoot) < 0.001f ? Vec2(0) : overshoot;
}

void ScrollView::MoveContent(Vec2 position) {
  if (position == ContentPosition()) return;
  content->GetNode()->SetLocalPosition({position, content->GetNode()->LocalPosition().z});
  onValueChanged(NormalizedPosition());
}

void ScrollView::WatchLayout() {
  if (!content) return;
  const auto measure = [&] {
    return Measures{ViewRect()->Size(), content->Size(), content->GetNode()->ChildCount()};
  };
  // Empty before the first call, so that one always goes through.
  if (measures_ == measure()) return;
  if (const auto layout = content->Sibling<Layout>(); layout && layout->IsEnabled()) layout->Refresh();
  // Measured again because the refresh may have resized the content; the older values would report
  // another change next frame.
  measures_ = measure();
  OnLayoutChanged();
}

void Read(const Data& data, ScrollMovement& movement) {
  ReadEnum(data, movement,
           {{"Unrestricted", ScrollMovement::Unrestricted},
            {"Elastic", ScrollMovement::Elastic},
            {"Clamped", ScrollMovement::Clamped}});
}

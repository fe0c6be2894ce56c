/*
 * Builds the tweens of a node's pose and colours. A `Pose` pairs a getter with a setter, `Of` ties
 * it to a node, and the helpers turn the resulting `Property` into a tween. Plain values go
 * through `TweenValue`; angles, blends, jumps and paths call `StartTween` with a begin step of
 * their own, which prepares the start and returns the function that shows a progress. The public
 * functions choose the pose or component and pass the rest on.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/component.h"
#include "engine/tween/polyline.h"

namespace {

/// One value of a node's pose.
template <class T>
struct Pose {
  // Pointers to members, so that one helper serves world and local values alike.
  T (Node::*get)() const;
  void (Node::*set)(T);
};

constexpr Pose<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Pose<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Pose<Vec2> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Pose<float> kAngle{&Node::Angle, &Node::SetAngle};
constexpr Pose<float> kLocalAngle{&Node::LocalAngle, &Node::SetLocalAngle};
constexpr int kX = 0, kY = 1;

/// A pose value of one node.
template <class T>
struct Property {
  NodeRef node;
  Pose<T> pose;

  T Get() const { return std::invoke(pose.get, *node); }
  void Set(T value) const { std::invoke(pose.set, *node, value); }
};

template <class T>
Property<T> Of(NodeRef node, Pose<T> pose) {
  return {node, pose};
}

template <class T>
Tween TweenWhole(Property<T> p, T end, float seconds) {
  return TweenValue(
      p.node, [p] { return p.Get(); }, [p](T value) { p.Set(value); }, end, seconds);
}

template <class T>
Tween TweenAxis(Property<T> p, int axis, float end, float seconds) {
  const auto set = [p, axis](float value) {
    // Reads the whole value afresh each time and replaces one axis, so that tweens of x and y can
    // run on a node together. At (3, 5), setting x to 4 writes (4, 5).
    T whole = p.Get();
    whole[axis] = value;
    p.Set(whole);
  };
  return TweenValue(
      p.node, [p, axis] { return p.Get()[axis]; }, set, end, seconds);
}

// Takes z from the node at the moment of writing, so another tween or game code may change it
// meanwhile.
void SetXY(Property<Vec3> p, Vec2 value) { p.Set({value, p.Get().z}); }

Tween TweenXY(Property<Vec3> p, Vec2 end, float seconds) {
  return TweenValue(
      p.node, [p] { return Vec2(p.Get()); }, [p](Vec2 value) { SetXY(p, value); }, end, seconds);
}

Tween TweenAngle(Property<float> p, float degrees, float seconds, Turn turn) {
  return StartTween(p.node, seconds, [=](TweenAim aim) {
    // Whole turns made earlier are forgotten, so that a spin can be repeated.
    float start = std::fmod(p.Get(), 360.0f);
    // Shifts the start and not the end, so the tween still ends on exactly the angle asked for.
    // From 350 to 10 degrees the difference is 20, so the start becomes -10 and the node turns by
    // 20 instead of back by 340. A relative value is an amount to turn by and not a direction to
    // face, so it has no shortest way.
    if (turn == Turn::Shortest && !aim.relative) start = degrees - DeltaAngle(start, degrees);
    return [p, span = aim.Span(start, degrees)](float progress) { p.Set(span.At(progress)); };
  });
}

template <class T>
Tween Blend(Property<T> p, T by, float seconds) {
  // The aim is not used, so `Relative` and `Snapping` change nothing in a blend.
  return StartTween(p.node, seconds, [=](TweenAim) {
    // `added` is the share already put in, and each call adds only the difference to whatever the
    // value is by now. With `by` 10, progress 0.2 and then 0.5 add 2 and then 3. A lower progress
    // takes some away again, so a rewind to 0 removes this tween's part and leaves other movement
    // in place.
    return [p, by, added = 0.0f](float progress) mutable {
      p.Set(p.Get() + by * (progress - std::exchange(added, progress)));
    };
  });
}

Tween TweenJump(Property<Vec3> p, Vec3 end, float power, int jumps, float seconds) {
  const auto begin = [=](TweenAim aim) {
    return [=, span = aim.Span(p.Get(), end)](float progress) {
      // The place within the current arc, 0 to 1. With 2 jumps, progress 0.25 gives 0.5, the top
      // of the first arc. At progress 1 it wraps to 0, so the node lands on the end value. A count
      // below 1 is taken as one jump.
      const float arc = glm::fract(progress * std::max(jumps, 1));
      // 4a(1 - a) is a parabola that is 0 at both ends and 1 in the middle, so `power` is the
      // height. It is added after the span has been rounded, so `Snapping` does not affect the
      // arc.
      p.Set(span.At(progress) + Vec3(0, 4 * power * arc * (1 - arc), 0));
    };
  };
  // Replaces the out-quad that `StartTween` sets, which would make the first arcs quicker than the
  // last.
  return StartTween(p.node, seconds, begin).Ease(Ease::Linear);
}

Tween TweenPath(Property<Vec3> p, std::vector<Vec2> points, float seconds, PathShape shape) {
  return StartTween(p.node, seconds, [=](TweenAim aim) {
    // The path begins where the node is when the tween first shows something, which is after the
    // delay.
    std::vector<Vec2> corners{p.Get()};
    // Relative points all count from the first corner, not from the point before. From (1, 1), the
    // points (2, 0) and (2, 2) give corners at (3, 1) and (3, 3).
    for (const Vec2 point : points) corners.push_back(aim.relative ? corners.front() + point : point);
    const Polyline path(shape == PathShape::Smooth ? CurveThrough(corners) : corners);
    return [p, path](float progress) { SetXY(p, path.At(progress)); };
  });
}

Ref<Tintable> TintableOf(NodeRef node) {
  // Looked up once, when the tween is made. A node without a colour therefore throws at the call
  // itself, before any tween exists.
  const auto tintable = node->Get<Tintable>();
  if (!tintable) throw GameError(node->Path() + " has nothing with a colour to tween");
  return tintable;
}

}  // namespace

Tween Move(NodeRef node, Vec3 end, float seconds) { return TweenWhole(Of(node, kPosition), end, seconds); }
Tween Move(NodeRef node, Vec2 end, float seconds) { return TweenXY(Of(node, kPosition), end, seconds); }
Tween MoveX(NodeRef node, float end, float seconds) {
  return TweenAxis(Of(node, kPosition), kX, end, seconds);
}
Tween MoveY(NodeRef node, float end, float seconds) {
  return TweenAxis(Of(node, kPosition), kY, end, seconds);
}

Tween MoveLocal(NodeRef node, Vec3 end, float seconds) {
  return TweenWhole(Of(node, kLocalPosition), end, seconds);
}

Tween MoveLocal(NodeRef node, Vec2 end, float seconds) {
  return TweenXY(Of(node, kLocalPosition), end, seconds);
}

Tween MoveLocalX(NodeRef node, float end, float seconds) {
  return TweenAxis(Of(node, kLocalPosition), kX, end, seconds);
}

Tween MoveLocalY(NodeRef node, float end, float seconds) {
  return TweenAxis(Of(node, kLocalPosition), kY, end, seconds);
}

Tween Scale(NodeRef node, Vec2 end, float seconds) { return TweenWhole(Of(node, kScale), end, seconds); }
// One number serves for both axes: 2 becomes (2, 2).
Tween Scale(NodeRef node, float end, float seconds) { return Scale(node, Vec2(end), seconds); }
Tween ScaleX(NodeRef node, float end, float seconds) { return TweenAxis(Of(node, kScale), kX, end, seconds); }
Tween ScaleY(NodeRef node, float end, float seconds) { return TweenAxis(Of(node, kScale), kY, end, seconds); }

Tween Rotate(NodeRef node, float degrees, float seconds, Turn turn) {
  return TweenAngle(Of(node, kAngle), degrees, seconds, turn);
}

Tween RotateLocal(NodeRef node, float degrees, float seconds, Turn turn) {
  return TweenAngle(Of(node, kLocalAngle), degrees, seconds, turn);
}

Tween BlendMove(NodeRef node, Vec3 by, float seconds) { return Blend(Of(node, kPosition), by, seconds); }
Tween BlendScale(NodeRef node, Vec2 by, float seconds) { return Blend(Of(node, kScale), by, seconds); }

Tween Jump(NodeRef node, Vec3 end, float power, int jumps, float seconds) {
  return TweenJump(Of(node, kPosition), end, power, jumps, seconds);
}

Tween JumpLocal(NodeRef node, Vec3 end, float power, int jumps, float seconds) {
  return TweenJump(Of(node, kLocalPosition), end, power, jumps, seconds);
}

Tween MoveAlong(NodeRef node, std::vector<Vec2> points, float seconds, PathShape shape) {
  return TweenPath(Of(node, kPosition), std::move(points), seconds, shape);
}

Tween MoveLocalAlong(NodeRef node, std::vector<Vec2> points, float seconds, PathShape shape) {
  return TweenPath(Of(node, kLocalPosition), std::move(points), seconds, shape);
}

// The target is the component and not its node, so the tween dies with the component, and
// `KillTweens` finds it by the component.
Tween Fade(Ref<Tintable> tintable, float alpha, float seconds) {
  const auto set = [tintable](float value) { tintable->SetAlpha(value); };
  return TweenValue(
      tintable, [tintable] { return tintable->Alpha(); }, set, alpha, seconds);
}

Tween Tint(Ref<Tintable> tintable, Color color, float seconds) {
  const auto set = [tintable](Color value) { tintable->SetColor(value); };
  return TweenValue(
      tintable, [tintable] { return tintable->GetColor(); }, set, color, seconds);
}

Tween Fade(NodeRef node, float alpha, float seconds) { return Fade(TintableOf(node), alpha, seconds); }
Tween Tint(NodeRef node, Color color, float seconds) { return Tint(TintableOf(node), color, seconds); }

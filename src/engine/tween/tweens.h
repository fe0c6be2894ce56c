#pragma once

// The tweens of nodes and colours. Each takes the node, the end value and the seconds.

#include <vector>

#include "engine/scene/tintable.h"
#include "engine/tween/value_tween.h"

// In the world. A `Vec2` leaves z alone.
Tween Move(NodeRef node, Vec3 end, float seconds);
Tween Move(NodeRef node, Vec2 end, float seconds);
Tween MoveX(NodeRef node, float end, float seconds);
Tween MoveY(NodeRef node, float end, float seconds);

Tween MoveLocal(NodeRef node, Vec3 end, float seconds);
Tween MoveLocal(NodeRef node, Vec2 end, float seconds);
Tween MoveLocalX(NodeRef node, float end, float seconds);
Tween MoveLocalY(NodeRef node, float end, float seconds);

Tween Scale(NodeRef node, Vec2 end, float seconds);
Tween Scale(NodeRef node, float end, float seconds);
Tween ScaleX(NodeRef node, float end, float seconds);
Tween ScaleY(NodeRef node, float end, float seconds);

/// A relative turn is never shortened.
enum class Turn { Shortest, Beyond360 };
Tween Rotate(NodeRef node, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(NodeRef node, float degrees, float seconds, Turn turn = Turn::Shortest);

// These add to whatever else moves or scales the node.
Tween BlendMove(NodeRef node, Vec3 by, float seconds);
Tween BlendScale(NodeRef node, Vec2 by, float seconds);

/// To `end` in `jumps` arcs, each `power` high.
Tween Jump(NodeRef node, Vec3 end, float power, int jumps, float seconds);
Tween JumpLocal(NodeRef node, Vec3 end, float power, int jumps, float seconds);

enum class PathShape { Straight, Smooth };
/// From where the node is through the points, at an even speed but for the ease. Leaves z alone.
Tween MoveAlong(NodeRef node, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Straight);
Tween MoveLocalAlong(NodeRef node, std::vector<Vec2> points, float seconds,
                     PathShape shape = PathShape::Straight);

/// Swells by `strength` and springs back in `vibrato` swings a second, at least out and back. `elasticity`, 0
/// to 1, is how far it swings to the other side.
Tween PunchScale(NodeRef node, Vec2 strength, float seconds, int vibrato = 1, float elasticity = 1);
Tween PunchScale(NodeRef node, float strength, float seconds, int vibrato = 1, float elasticity = 1);

/// Trembles around the local position, `vibrato` times a second and ever less. Each swing strays by up to
/// `randomness` degrees from going straight back.
Tween ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

// A node stands for its first component that has a colour; one without throws `GameError`.
Tween Fade(Ref<Tintable> tintable, float alpha, float seconds);
Tween Fade(NodeRef node, float alpha, float seconds);
Tween Tint(Ref<Tintable> tintable, Color color, float seconds);
Tween Tint(NodeRef node, Color color, float seconds);

#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/argument.h"

class Stage;

/// A world point, asked for anew in every frame so that a gesture follows what moves.
using Aim = std::function<Vec2()>;

Aim AimAt(Vec2 point);
/// The middle of the node, or where that last was if the node is gone.
Aim AimAt(NodeRef node);

/// The nearest point that a finger can touch.
Vec2 ClampToScreen(Vec2 point);

/// Works the pointer as a finger would, over several frames, and never leaves the screen.
class Finger {
 public:
  explicit Finger(Stage& stage) : stage_(stage) {}

  bool IsDown() const { return isDown_; }
  Vec2 Position() const { return position_; }

  void Down(Vec2 point);
  void Up();
  /// Gets there in one frame.
  void Jump(Vec2 point);
  /// Gets there in so many frames.
  void Slide(const Aim& aim, int frames);
  /// Gets there at a child's pace, and stays until what it drags has caught up.
  void Glide(const Aim& aim);
  void Stay(const Aim& aim, float seconds);
  /// Zigzags over an area of `size` around the aim.
  void Rub(const Aim& aim, Vec2 size, float seconds);

  /// Where the finger must go to bring the trigger point of what it holds to `aim`. May first hold still,
  /// while the thing settles in the hand.
  Aim Carrying(Aim aim);

 private:
  void Place(Vec2 point);

  Stage& stage_;
  Vec2 position_{0};
  bool isDown_ = false;
  /// Until its offset from the finger has been measured.
  NodeRef trigger_;
  Vec2 triggerOffset_{0};
};

#pragma once

#include "engine/input/input.h"
#include "playtest/conditions.h"
#include "playtest/finger.h"
#include "playtest/stage.h"

/// A node's name or path, or else a world point.
struct Target {
  std::string name;
  std::optional<Vec2> point;
};

/// Carries out the commands of a play script; docs/playtest.md says what each means. Throws `PlayFailure`.
class Player {
 public:
  explicit Player(Stage& stage) : stage_(stage), finger_(stage) {}

  void Start(const std::string& scene) { stage_.Start(scene); }
  void Wait(float seconds) { stage_.Wait(seconds); }
  void Shot(const std::string& name) { stage_.Shot(name); }
  void ForgetSounds();

  void Down(const Target& target);
  void Move(const Target& to);
  void Jump(const Target& to);
  void Up() { finger_.Up(); }
  void Hold(const Target& target, float seconds);
  void Drag(const Target& from, const Target& to, float seconds);
  void Rub(const Target& from, const Target& over, float seconds);
  void Strike(Key key);

  void Until(const Condition& condition, const std::string& wording);
  /// Fails unless the condition holds within that much game time.
  void Within(float seconds, const Condition& condition, const std::string& wording);
  void Expect(const Condition& condition);

 private:
  struct Destination {
    Aim aim;
    Vec2 size;
  };

  Vec2 AwaitReady(const std::string& name);
  NodeRef AwaitActive(const std::string& name);
  Destination Locate(const Target& target);
  Destination Carry(const Target& from, const Target& to);

  Stage& stage_;
  Finger finger_;
};

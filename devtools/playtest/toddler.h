#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "playtest/curiosity.h"
#include "playtest/finger.h"

/// The monkey's hand: random gestures on whatever is there, moving or not.
class Toddler {
 public:
  struct Deed {
    std::string_view gesture;
    /// None for a press on no particular thing.
    NodeRef thing;
  };

  Toddler(Stage& stage, std::uint64_t seed);

  /// One gesture, begun this very frame.
  Deed Act();
  /// Now and then lets a moment pass.
  void Dawdle();

 private:
  struct Gesture {
    std::string_view name;
    void (Toddler::*make)();
  };

  Gesture GestureFor(NodeRef thing);

  // Each gesture begins with the finger down, and is ended by `Act`.
  void Tap();
  void TapAgain();
  void Drum();
  void Peck();
  void Hold();
  void Drag();
  void Rub();
  void Scribble();
  void Tour();
  void Fling();
  void LetGoHalfWay();
  void Jump();
  void SnatchBack();

  bool Press(Vec2 point);
  Touchable SomethingToPress();
  Aim CarryTo(Aim goal);
  NodeRef SomeTarget();
  Aim Somewhere();
  Vec2 PointIn(Rect area);
  bool Chance(float share) { return random_.Value() < share; }
  float MostlyBrief(float longest);

  Stage& stage_;
  Finger finger_;
  RandomStream random_;
  Curiosity curiosity_;
  NodeRef inHand_;
};

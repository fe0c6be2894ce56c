#pragma once

#include "engine/ui/ui_fixture.h"

/// Keeps a diary of the events it is asked to watch.
class InputTest : public UiTest {
 protected:
  using Lines = std::vector<std::string>;

  template <class AnyEvent>
  void Watch(AnyEvent& event, std::string line) {
    event.Add(Unowned([this, line] { diary_.push_back(line); }));
  }
  void Note(std::string line) { diary_.push_back(std::move(line)); }
  Lines TakeDiary() { return std::exchange(diary_, {}); }

  /// Presses, and stays until a sprite's drag has begun.
  void Grab(Vec2 point) {
    Press(point);
    RunFrames();
  }
  /// Moves the pointer and lets what it holds catch up.
  void Carry(Vec2 point) {
    MoveTo(point);
    RunFrames(30);
  }

 private:
  Lines diary_;
};

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "playtest/rest_watch.h"
#include "playtest/script.h"

struct Finding {
  /// Why the condition does not hold; empty if it does.
  std::string obstacle;
  /// Only more frames of looking can tell.
  bool isTooSoon = false;
};

/// To be asked once a frame.
using Condition = std::function<Finding()>;

/// From words such as `shown doughs`. Throws `PlayFailure`.
Condition ParseCondition(const Words& words);

/// The condition `ready`: a node of this name is at rest, on screen, and a press would reach it.
class Readiness {
 public:
  explicit Readiness(std::string path) : path_(std::move(path)) {}

  Finding operator()();

  /// Where to press it, once the condition has held.
  Vec2 pressPoint{0};

 private:
  std::string path_;
  RestWatch watch_;
};

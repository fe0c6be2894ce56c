#pragma once

#include <cstdint>
#include <string>

class Stage;

struct MonkeyOptions {
  std::string scene;
  std::string goal = "MapPage";
  float minutes = 60;
  /// Prints each gesture, and takes a shot now and then.
  bool trace = false;
};

/// Plays the scene as a toddler does, knowing nothing of any level, until it arrives at the goal
/// scene from another. With no goal, it wanders wherever the game leads until the time is up.
/// Throws `PlayFailure` on an error, or when the time is up before the goal.
void RunMonkey(const MonkeyOptions& options, std::uint64_t seed, Stage& stage);

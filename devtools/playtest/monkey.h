#pragma once

#include <cstdint>
#include <string>

class Stage;

struct MonkeyOptions {
  std::string scene;
  std::string goal = "MapPage";
  float minutes = 60;
};

/// Plays the scene as a toddler does, knowing nothing of any level, until the goal scene comes up.
/// Throws `PlayFailure` on an error, or when the time is up.
void RunMonkey(const MonkeyOptions& options, std::uint64_t seed, Stage& stage);

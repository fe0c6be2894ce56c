#pragma once

#include <string>
#include <vector>

#include "levels/common/step_controller.h"

/// How a node answers what has just happened to it: a squash, two hops, a wobble, or some of them at once.
struct Motion {
  float squash = 0;  ///< How much it squashes and swells again, over a second.
  float hop = 0;     ///< How high it hops, twice, in `hopSeconds`.
  float hopSeconds = 0;
  float wobble = 0;  ///< How far it rocks to either side, in degrees.
};

/// The node moves as the row says, all of its parts at once.
void Answer(StepController& view, const NodeOrName& node, const Motion& motion);
/// The nodes move so one after another, `gap` apart, each saying `voice` as it starts, if there is one. Ends
/// as the last one starts.
Routine AnswerInTurn(StepController& view, std::vector<std::string> nodes, Motion motion, float gap,
                     const char* voice = nullptr);

/*
 * Plays small reactions on nodes, where a `Motion` amount of zero leaves that movement out.
 */
#include "levels/common/motion.h"

void Answer(StepController& view, const NodeOrName& node, const Motion& motion) {
  if (motion.squash > 0) view.Shake(node, {}, motion.squash, 1);
  if (motion.hop > 0) view.JumpTwo(node, motion.hop, 2, motion.hopSeconds);
  if (motion.wobble > 0) view.RotateMa(node, motion.wobble);
}

Routine AnswerInTurn(StepController& view, std::vector<std::string> nodes, Motion motion, float gap,
                     const char* voice) {
  for (const std::string& node : nodes) {
    // The first node answers at once: with three nodes and a gap of 0.2, they start at 0, 0.2 and
    // 0.4 seconds.
    if (&node != &nodes.front()) co_await Seconds(gap);
    if (voice) view.VoSound(voice);
    Answer(view, node, motion);
  }
}

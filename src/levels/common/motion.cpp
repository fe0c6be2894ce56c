#include "levels/common/motion.h"

void Answer(StepController& view, const NodeOrName& node, const Motion& motion) {
  if (motion.squash > 0) view.Shake(node, {}, motion.squash, 1);
  if (motion.hop > 0) view.JumpTwo(node, motion.hop, 2, motion.hopSeconds);
  if (motion.wobble > 0) view.RotateMa(node, motion.wobble);
}

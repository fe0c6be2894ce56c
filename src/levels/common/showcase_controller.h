#pragma once

#include "levels/common/step_controller.h"

/// A level controller whose steps end by showing off what was made, in front of a dimmed kitchen.
class ShowcaseController : public StepController {
 public:
  enum class Ad { None, Requested };

  NodeRef NextStepMask;

  /// Dims the kitchen, brings the node to `pos` and grows it to `size`. Returns at once.
  void StepEndAnimation2(const NodeOrName& name, float size, bool PlayParticle = true,
                         std::string ParticlePath = {}, Vec3 pos = Vec3(0));
  /// Ends the showcase: hides the node, in the pose that the latest showcase began from.
  void StepEndAnimationOverDo(const NodeOrName& name);

  /// Shows Next and waits for its tap, which ends the node's showcase behind the cross-fade.
  [[nodiscard]] Wait NextTappedAfterShowcase(const NodeOrName& name, Ad ad = Ad::None);

 private:
  void DimKitchen();
  Routine Present(NodeRef node, float size, std::string particlePath, Vec3 pos);

  Vec2 ObjBaseScale{0};
  Vec3 ObjBasePosition{0};
};

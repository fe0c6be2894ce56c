#pragma once

#include "level_framework/base_game_view_controller.h"

/// A level controller whose steps end by showing off what was made, in front of a dimmed kitchen.
class ShowcaseController : public BaseGameViewController {
 public:
  NodeRef NextStepMask;

  /// Dims the kitchen, brings the node to `pos` and grows it to `size`. Returns at once.
  void StepEndAnimation2(const NodeOrName& name, float size, bool PlayParticle = true,
                         std::string ParticlePath = {}, Vec3 pos = Vec3(0));
  /// Ends the showcase: hides the node, in the pose that the latest showcase began from.
  void StepEndAnimationOverDo(const NodeOrName& name);

  /// Shows Next and waits for its tap. `underCover` runs while the cross-fade hides the screen.
  [[nodiscard]] Wait NextTapped(Action underCover = {});
  /// The same, and ends the node's showcase under the cover.
  [[nodiscard]] Wait NextTappedAfterShowcase(const NodeOrName& name);

  /// Shows the node that holds a step's props for as long as the step runs.
  Routine RunStep(std::string props, Routine step);

 private:
  void DimKitchen();
  Routine Present(NodeRef node, float size, std::string particlePath, Vec3 pos);

  Vec2 ObjBaseScale{0};
  Vec3 ObjBasePosition{0};
};

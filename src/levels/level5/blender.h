#pragma once

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// The child opens the blender's lid, tips in the fruit and the soda, shuts the lid, holds the button until
/// it is blended, and pours the slush into the cup and puts its lid on.
class Blender : public Step {
 public:
  Routine MakeBlender();

  void OnDown4blender_btn();
  void OnUp4blender_btn();
  /// The soda has turned into slush: the blending is over.
  void Finishi4soda_1();

 private:
  Routine FillJar();
  Routine Blend();
  Routine Pour();

  // Each runs as soon as the dragged thing touches its target.
  Routine Move4blender_doorp1(NodeRef grip, NodeRef place);
  Routine Move4blender_door2p1(NodeRef grip, NodeRef place);
  Routine Move2bowl_1(NodeRef bowl, NodeRef jar);
  Routine Move3bottle_1(NodeRef bottle, NodeRef jar);
  Routine Movemove4blender_5(NodeRef jug, NodeRef cup);
  Routine Movemove4lid_1(NodeRef lid, NodeRef cup);

  /// Swings the lid to its pose, with a sparkle while it moves, and lets the step go on.
  Routine SwingLid(NodeRef grip, NodeRef place, Vec3 to, float degrees);
};

}  // namespace Level5

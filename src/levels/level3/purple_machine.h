#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child opens a blender, taps ten grapes into it, pours in a cup of glitter, closes the lid and holds
/// the button until the purple mix is smooth, with the progress bar following it. A candy tube then comes in:
/// its unicorn cap comes off, a second cup fills the tube with the mix, and the cap goes back on.
class PurpleMachine : public Step {
 public:
  Routine MakePurpleMachine();

  /// A grape is tapped: it drops into the blender.
  void OnDowngrapegrapes_s(std::string name);
  // The blender runs for as long as its button is held.
  void OnDownmachinebtn();
  void OnUpmachinebtn();
  /// The mix is smooth.
  void Finishmachinebtn();

  /// The glitter cup is over the blender, and pours into it.
  Routine Movepurplecup(NodeRef cup, NodeRef blender);
  /// The second cup is over the tube, and fills it.
  Routine Movepurplecup2(NodeRef cup, NodeRef tube);

  int OnDowngrapegrapes_sIndex = 0;  ///< Grapes tapped so far.
  int OnDownmachinebtnIndex = 0;     ///< Presses of the button so far; only the first opens the bar.
  bool ismachineingopb = false;      ///< While set, the bar follows the mix.

 private:
  void Update() override;

  Routine Grapes();
  Routine Glitter();
  Routine Blend();
  Routine FillTube();

  /// The lid turns to `angle`: open at 0, shut on the blender at -117.
  Tween TurnLid(float angle, const char* particle, Vec3 particleAt);
  void ShutLid();
  /// The tube's cap is lifted off and put aside, and later put back on its neck.
  void LiftCap();
  void PutCapOn();
};

}  // namespace Level3

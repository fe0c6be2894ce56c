#pragma once

#include "engine/scene/component.h"

/// Turns the rigs on and below its node into plain nodes that show what the slots show now.
///
/// A rig may keep its bones under a child "root" and its slots under a child "slots", with a stand-in of the
/// same name on a bone for each slot. The slots then take their stand-ins' places, and both groups go.
class ArmatureSlotConvert : public Component {
 public:
  bool execute = false;  ///< Set it to convert once, at the next update.

  void Execute();

 private:
  void OnStart() override;
  void Update() override;
};

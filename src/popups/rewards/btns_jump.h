#pragma once

#include "level_framework/base_game_view_controller.h"

/// A hint: three makeup buttons bounce in turn every four seconds. Once one has been pressed, none bounces
/// again in this run of the game. A button bounces while its rig is enabled.
///
/// The third bounce also sets off "colorbtn", which a subclass has to have registered.
class BtnsJump : public BaseGameViewController {
 public:
  NodeRef lipsbtn, lipstickbtn, lipglazebtn;

 private:
  void OnStart() override;
  void Update() override;
  Routine Bounce();

  float i = 0;  ///< Seconds since the last bounce.
};

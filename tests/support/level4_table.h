#pragma once

#include "engine/storage/preferences.h"
#include "levels/level4/eating.h"
#include "levels/level4/game_view_controller.h"
#include "support/engine_fixture.h"

/// The makeup table's own scene with every set made, once it has opened.
class Level4TableTest : public EngineTest {
 protected:
  Level4TableTest() {
    for (const char* flag : {"bool_isLv1_istrue", "bool_isLv2_istrue", "bool_isLv3_istrue"}) {
      Preferences::SetInt(flag, 1);
    }
    LoadScene("Level4");
    RunSeconds(3);
    view = At("GameView")->Get<Level4::GameViewController>();
    eating = At("GameView")->Get<Level4::Eating>();
  }

  Ref<Level4::GameViewController> view;
  Ref<Level4::Eating> eating;
};

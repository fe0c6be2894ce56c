/*
 * Blends the grapes of level 3 with simulated touches, which reach the button's SpriteTouch and
 * through it the GameView handlers named in the scene text. Holding the button runs a three-second
 * fade of the mix and a slightly shorter fade of the grapes, and letting go halts them. When the
 * mix is full its onComplete calls Finishmachinebtn, which ends the blending even if the finger is
 * still down. The progress bar is compared with the alpha of the mix throughout.
 */
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "levels/level3/game_view_controller.h"
#include "levels/level3/purple_machine.h"
#include "painting/display_sprite_frames.h"
#include "shell/game_page_manager.h"
#include "shell/widgets/progress_indicator.h"
#include "support/engine_fixture.h"

namespace {

class Level3Page : public GamePageManager {
  void Init() override {}
};

/// The blender alone: its button, the mix that thickens while the button is held, and the grapes in it.
class PurpleMachineTest : public EngineTest {
 protected:
  PurpleMachineTest() {
    Load(R"(
- include: level/skeleton
  with: {page: Level3Page, view: Level3.GameViewController, ui: Level3.GameUIController}
- +GameView: {Level3.PurpleMachine: {}}
- +Make:
    children:
      - machine:
          tag: use
          Tween: {shake: 0.04, time: 0.3, loops: -1}
          children:
            - machinemix: {tag: use, Sprite: {picture: ui/buttons/tick, alpha: 0}, Tween: {fade: 1, time: 3, ease: Linear, onComplete: GameView.Finishmachinebtn}}
            - machinemixglitter: {tag: use, Tween: {rotate: -360, time: 1, loops: -1}}
            - machinerotatep: {tag: use, active: false}
            - machinebtn_clickp: {tag: use, active: false}
            - machinebtn:
                tag: use
                DisplaySpriteFrames: {displaySpriteList: [ui/buttons/tick, ui/buttons/tick]}
                CircleCollider: {radius: 0.6}
                SpriteTouch: {onDown: GameView.OnDownmachinebtn, onUp: GameView.OnUpmachinebtn}
            - for: {n: 1..10}
              do:
                - grapegrapes_$n: {tag: use, Sprite: ui/buttons/tick, Tween: {fade: 0, time: 2.8, ease: Linear}}
      - blenderaudio: {tag: use, active: false})");
    level = FindComponent<Level3::GameViewController>();
    blender = level->Sibling<Level3::PurpleMachine>();
    RunFrames();
  }

  // The indicator keeps its progress under the name of the mix node, so this name must match the
  // scene text.
  float Bar() const { return level->indicator->GetProgress("machinemix"); }
  float Mix() { return At("machinemix")->Get<Sprite>()->Alpha(); }

  Ref<Level3::GameViewController> level;
  Ref<Level3::PurpleMachine> blender;
};

TEST_F(PurpleMachineTest, TheBarFollowsTheMixOnlyWhileTheButtonIsHeldAndTheFullMixEndsTheBlending) {
  // Neither the machine nor its button is given a position in the scene text, so the origin falls
  // within the button's circle.
  Press(Vec2(0));
  RunSeconds(1.5f);
  EXPECT_TRUE(At("blenderaudio")->IsActive());
  EXPECT_EQ(At("machinebtn")->Get<DisplaySpriteFrames>()->displayIndex, 1);
  Release();
  RunFrames(2);
  const float halfway = Mix();
  // Held for 1.5 of the 3 seconds the mix takes.
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  EXPECT_NEAR(Bar(), halfway, 0.02f) << "the bar is where the mix is";

  RunSeconds(1);
  EXPECT_FLOAT_EQ(Mix(), halfway) << "letting go halts the mix";
  EXPECT_NEAR(Bar(), halfway, 0.02f);
  EXPECT_FALSE(At("blenderaudio")->IsActive());
  EXPECT_TRUE(At("machinerotatep")->IsActive()) << "the whirl stays between presses";
  // The mix turns back into seconds held, halfway * 3, and the grapes fade over 2.8: at 0.5 that
  // is 1 - 1.5 / 2.8, about 0.46.
  EXPECT_NEAR(At("grapegrapes_10")->Get<Sprite>()->Alpha(), 1 - halfway * 3 / 2.8f, 0.05f);

  Press(Vec2(0));
  // With the first hold this makes 3.2 seconds, enough to complete both the mix and the grapes.
  RunSeconds(1.7f);
  EXPECT_TRUE(level->_canGo) << "a smooth mix ends the blending, though the finger is still down";
  EXPECT_FALSE(blender->ismachineingopb);
  EXPECT_FALSE(At("machinerotatep")->IsActive());
  EXPECT_FALSE(At("blenderaudio")->IsActive());
  EXPECT_FLOAT_EQ(At("grapegrapes_1")->Get<Sprite>()->Alpha(), 0) << "the grapes are blended away";
  Release();
  // One for each press; the release after the blending has ended adds nothing.
  EXPECT_EQ(blender->OnDownmachinebtnIndex, 2);
}

}  // namespace

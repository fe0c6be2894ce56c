// The stand mixer of Level 6, in the level's own scene and through the pointer: how often each drag of the
// head's grip is answered, which no play script can count.

#include <set>

#include "engine/scene/node.h"
#include "input/sprite_drag.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level6/blender.h"
#include "levels/level6/eggs.h"
#include "shell/audio_manager.h"
#include "support/engine_fixture.h"

namespace {

class Level6BlenderTest : public EngineTest {
 protected:
  Level6BlenderTest() {
    LoadScene("Level6");
    RunSeconds(1.5f);
    // The mixer first: the eggs' step, just begun, is put away.
    view = At("GameView")->Get<Level6::GameViewController>();
    view->StopAllRoutines();
    view->Sibling<Level6::Eggs>()->StopAllRoutines();
    view->HideMoveHand();
    At("MakeKnifeEgg")->SetActive(false);
    view->StartRoutine(view->RunStep("MakeBlender", view->Sibling<Level6::Blender>()->MakeBlender()));
  }

  /// Runs frames until the node is shown, has stood still for a moment and, if it is dragged, may be.
  void AwaitReady(const char* name) {
    const NodeRef node = At(name);
    const auto drag = node->Get<SpriteDrag>();
    Vec3 last = node->Position();
    int still = 0;
    for (int frame = 0; frame < 600 && still < 10; ++frame) {
      Step();
      const bool offered = node->IsActive() && (!drag || drag->IsRunning());
      still = offered && node->Position() == last ? still + 1 : 0;
      last = node->Position();
    }
    ASSERT_EQ(still, 10) << name << " was never offered";
  }

  void Step() {
    RunFrames();
    Count();
  }

  /// Carries the grip to the mark and lets go there.
  void Drag(const char* grip, const char* mark) {
    AwaitReady(grip);
    const Vec2 from = At(grip)->Position(), to = At(mark)->Position();
    Press(from);
    Count();
    for (int step = 1; step <= 20; ++step) {
      MoveTo(from + (to - from) * (step / 20.0f));
      Count();
    }
    for (int frame = 0; frame < 20; ++frame) Step();
    Release();
    Count();
  }

  /// Taps the touch tool once it stands over the node.
  void Tap(const char* place) {
    AwaitReady("Tools/TouchTool");
    Press(At(place)->Position());
    Count();
    Release();
    Count();
    for (int frame = 0; frame < 600 && At("Tools/TouchTool")->IsActive(); ++frame) Step();
  }

  /// The sounds of that name that have begun since the last look, kept by their nodes.
  void Count() {
    std::set<const Node*> now;
    for (NodeRef effect : AudioManager::Instance()->GetNode()->Children()) {
      if (effect->name.ends_with("vocal/lid_iron")) now.insert(&*effect);
    }
    for (const Node* effect : now) lidIrons += !playing.contains(effect);
    playing = std::move(now);
  }

  Ref<Level6::GameViewController> view;
  std::set<const Node*> playing;
  int lidIrons = 0;
};

TEST_F(Level6BlenderTest, EachDragOfTheHeadTurnsItOnceWithOneClunk) {
  Drag("2blender_4headp1", "2blender_4headp2");
  EXPECT_EQ(lidIrons, 1) << "opened";
  Drag("2blender_4headp3", "2blender_4headp4");
  EXPECT_EQ(lidIrons, 2) << "shut";
  Tap("slathandpos");
  Tap("blender_4btn");
  Tap("blender_4btn");
  Drag("sugarspoon3", "blenderbowl");
  Tap("blender_4btn");

  // The last opening keeps the handler that the first was given, and adds none.
  Drag("2blender_4headp1", "2blender_4headp2");
  EXPECT_EQ(lidIrons, 3) << "opened again";
  EXPECT_EQ(view->Sibling<Level6::Blender>()->move2blender_4headp1Index, 2);
  for (int frame = 0; frame < 600 && !view->ui->btnNext->IsActive(); ++frame) Step();
  EXPECT_TRUE(view->ui->btnNext->IsActive()) << "the batter is shown off";
  EXPECT_EQ(lidIrons, 3);
}

}  // namespace

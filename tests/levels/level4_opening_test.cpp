// Opening a set at the makeup table, and an eat tool finishing there, in the table's own scene: what they
// leave on the girl and on the page, which no play script can tell apart.

#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "painting/render_texture_painter.h"
#include "support/level4_table.h"
#include "tools/eat_cotton.h"

namespace {

using Level4OpeningTest = Level4TableTest;

TEST_F(Level4OpeningTest, EachSetOpensWithNothingLeftOnHerLipsOrFace) {
  const struct {
    const char* eater;
    void (Level4::Eating::*open)();
  } sets[] = {{"lv1eat", &Level4::Eating::MyEatLv1},
              {"lv2eat", &Level4::Eating::MyEatLv2},
              {"lv3eat", &Level4::Eating::MyEatLv3}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.eater);
    const Ref<Rig> rig = At(set.eater)->Get<Rig>();
    for (const char* slot : {"mouth_4", "face_2"}) {
      ASSERT_TRUE(rig->FindSlot(slot)) << slot;
      rig->Show(slot, 0);
    }
    ((*eating).*set.open)();
    RunFrames(2);
    for (const char* slot : {"mouth_4", "face_2"}) {
      EXPECT_EQ(rig->FindSlot(slot)->DisplayIndex(), Slot::kNone) << slot;
    }
    eating->BeforScenes();
    RunSeconds(1);
  }
}

TEST_F(Level4OpeningTest, AnEatToolThatHasEatenItsPictureOnlyPutsItAway) {
  eating->MyEatLv1();
  RunSeconds(1);
  // The table's scene gives no eat tool to its palette; here one is, tapped until it has eaten enough.
  const NodeRef tool = Load("- EatTool: {EatCotton: {completeRate: 0.05}}");
  tool->SetParent(view->eatPic);
  const auto painter = view->eatPic->Get<RenderTexturePainter>();
  const auto teeth = tool->Get<EatCotton>();
  teeth->painterCanvas = {painter};
  teeth->click = At("eatmouth_p")->Get<Particles>();
  teeth->basegameCon = view;
  const Vec2 middle(view->eatPic->Position());
  for (int tap = 0; tap < 40 && !view->EatOver; ++tap) {
    Press(middle + Vec2(tap % 5 - 2, tap / 5 % 3 - 1) * 0.3f);
    Release();
  }
  RunSeconds(1);

  EXPECT_TRUE(view->EatOver);
  EXPECT_EQ(view->completeName, painter);
  EXPECT_FALSE(tool->IsActiveSelf());
  EXPECT_FALSE(view->eatPic->IsActiveSelf());
  EXPECT_FALSE(At("NextBtn")->IsActive()) << "the table's own buttons lead on, not a tap-to-eat ending";
}

}  // namespace

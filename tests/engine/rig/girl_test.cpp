#include "engine/rig/rig.h"
#include "support/engine_fixture.h"

namespace {

using GirlTest = EngineTest;

TEST_F(GirlTest, EveryMouthfulIsOverBeforeTheNextIsOffered) {
  const auto rig = Instantiate("Girl")->Get<Rig>();
  const std::pair<const char*, const char*> mouthfuls[] = {{"lv1_eat", "lv1_end"},
                                                           {"lv2_eat", "lv2_end"},
                                                           {"lv3_eat", "lv3_end"},
                                                           {"lv4_eat", "lv4_end"},
                                                           {"1_eat_chocolate", "1_lv1end_chocolate"},
                                                           {"2_eat_mustard", "2_lv1end_mustard"},
                                                           {"3_eat_chillisauce", "3_lv1end_chillisauce"}};
  for (const auto& [eat, end] : mouthfuls) {
    rig->Play(eat);
    rig->Queue(end);
    RunSeconds(3.5f);
    EXPECT_FALSE(rig->IsPlaying()) << eat;
  }
}

// Level 6's girl drinks her juice through its straw, never chewing it, and rests only once the glass has left
// her lips, in time for the next mouthful.
TEST_F(GirlTest, SipsHerJuiceForAsLongAsTheGlassIsThere) {
  const auto rig =
      Load("- girl: {from: Girl, Rig: {clips: [character/girl_clips, level6/juice_clips]}}")->Get<Rig>();
  const Ref<Slot> mouth = rig->FindSlot("mouth");
  rig->Play("lv4_eat");
  rig->Queue("lv4_end");
  for (float time = 0; time < 2.2f; time += 0.1f) {
    RunSeconds(0.1f);
    EXPECT_TRUE(rig->IsPlaying()) << time;
    EXPECT_NE(mouth->Display()->name, "chew") << time;
    EXPECT_NE(mouth->Display()->name, "munch") << time;
  }
  RunSeconds(1.3f);
  EXPECT_FALSE(rig->IsPlaying());
}

// The paint canvas is laid over her lids at a fixed place.
TEST_F(GirlTest, ComesToRestWithHerEyesClosed) {
  const NodeRef girl = Instantiate("MakeupGirl");
  girl->Get<Rig>()->Play("eyeshadowanimation1");
  RunSeconds(2);
  girl->Get<Rig>()->Play("closeeye");
  RunSeconds(1);
  EXPECT_LT(glm::distance(Vec2(At("eyeshadow_0s")->Position()), Vec2(0, 3.64f)), 1e-3);
  EXPECT_TRUE(At("eye/closed")->IsActive());
}

}  // namespace

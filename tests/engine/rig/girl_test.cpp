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

/*
 * Checks which sounds and particles the controller's calls set off, and where the particles
 * appear. Listen hands over the sounds recorded since it was last called, so a test calls it once
 * per step to keep the steps apart.
 */
#include "engine/render/particles.h"
#include "level_framework/controller_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ControllerSoundsTest = ControllerTest;

TEST_F(ControllerSoundsTest, PraiseComesInTurnAndStartsOver) {
  for (int word = 0; word < 11; ++word) view->PlayAwardVo();
  RunSeconds(5);
  EXPECT_EQ(Listen().size(), 11u);

  view->PlayAwardVo(true);
  // The twelfth call is silent; the one after it begins the round again with vocal/surprise.
  EXPECT_THAT(Listen(), IsEmpty());
  view->PlayAwardVo(true);
  EXPECT_THAT(Listen(), ElementsAre("vocal/surprise"));
}

TEST_F(ControllerSoundsTest, AVoiceHoldsBackOnlyThoseWithItsTag) {
  EXPECT_TRUE(view->PlayVoName("vocal/cool", 1));
  // The default tag is still taken by the first voice, while "Other" is free. Five seconds later
  // the default tag is free again too.
  EXPECT_FALSE(view->PlayVoName("vocal/nice"));
  EXPECT_TRUE(view->PlayVoName("vocal/nice", 0, "Other"));
  RunSeconds(5);
  EXPECT_TRUE(view->PlayVoName("vocal/nice"));
}

TEST_F(ControllerSoundsTest, ANamedParticleChimesUnlessGivenASoundOrUnknown) {
  view->PlayBigParticle("stars", {1, 2});
  // The big call is silent for "stars", a name that the small call further down does play.
  EXPECT_THAT(Listen(), IsEmpty());

  view->PlayBigParticle("hearts", {1, 2}, true, "");
  EXPECT_THAT(Listen(), ElementsAre(StartsWith("magic/magic")));
  EXPECT_THAT(At("hearts"), IsAt(1, 2));
  EXPECT_TRUE(At("hearts")->Get<Particles>()->IsPlaying());

  RunSeconds(5);
  // Called for its effect alone: it empties the record before the next check.
  Listen();
  view->PlaySmallParticle("stars", "left", true, "vocal/cool");
  EXPECT_THAT(Listen(), ElementsAre("vocal/cool"));
}

TEST_F(ControllerSoundsTest, ASmallParticleRisesOnlyAboveAName) {
  // The node stands at (-2, 1). Given by name the particle rises half a unit to 1.5, but given as
  // a node it stays at 1.
  const std::pair<Place, Vec2> cases[] = {
      {"left", {-2, 1.5f}}, {At("left"), {-2, 1}}, {"", {0, 0}}, {Vec2(3), {3, 3}}};
  for (const auto& [place, expected] : cases) {
    view->PlayRandomSmallParticle(place);
    EXPECT_THAT(At("stars"), IsAt(expected.x, expected.y));
  }
}

TEST_F(ControllerSoundsTest, AShowWithoutAParticleStillSounds) {
  view->ActiveParticleShow();
  EXPECT_THAT(Listen(), ElementsAre("magic/magic_2"));
}

}  // namespace

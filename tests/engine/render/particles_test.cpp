/*
 * Runs a particle system as the child of an empty one and steers it through that parent, checking
 * counts and places at set times.
 */
#include "engine/render/particles.h"

#include "engine/render/screen_drawing.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

class ParticleTest : public EngineTest {
 protected:
  // The fields go into the child, which is returned; `group` is set here, so call this before
  // using it.
  Ref<Particles> Make(std::string_view fields) {
    const NodeRef parent = Load(fmt::format(R"(
- group:
    Particles: {{}}
    children:
      - discs: {{Particles: {{pictures: fixtures/render/shapes/disc, {}}}}})",
                                            fields));
    group = parent->Get<Particles>();
    return parent->Child(0)->Get<Particles>();
  }

  Ref<Particles> group;
};

TEST_F(ParticleTest, ABurstPlaysThroughItsParentFliesAndEnds) {
  const auto discs =
      Make("burst: 5, arc: 0, direction: 0, speed: 4, gravity: 8, life: 1.2, size: 1, colors: ['#ff0000']");
  RunFrames(2);
  EXPECT_FALSE(group->IsPlaying());
  group->Play();
  RunSeconds(0.5f);
  EXPECT_EQ(discs->Count(), 5);
  // After half a second, x is 4 * 0.5 = 2 and y is -8 * 0.5² / 2 = -1.
  EXPECT_THAT(PixelAt(TakeScreenshot(), {2, -1}), Shows(kRed));
  RunSeconds(0.6f);
  EXPECT_TRUE(group->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(group->IsPlaying());
  // Equal first values show that the burst drew nothing from the shared stream.
  EXPECT_EQ(Random().Value(), RandomStream().Value());
}

TEST_F(ParticleTest, ALoopRunsWhileActiveAndLivesOnAfterStop) {
  const auto discs = Make("rate: 10, life: 2, loop: true, playOnActive: true");
  RunSeconds(5);
  // Ten a second, each living two seconds, settle at twenty.
  EXPECT_NEAR(discs->Count(), 20, 1);
  group->GetNode()->SetActive(false);
  EXPECT_FALSE(group->IsPlaying());
  group->GetNode()->SetActive(true);
  RunSeconds(1);
  group->Stop();
  RunSeconds(0.5f);
  // Only the second since reactivation counts; leftovers or further births would give about 15.
  EXPECT_NEAR(discs->Count(), 10, 1);
  RunSeconds(2);
  EXPECT_FALSE(group->IsPlaying());
}

}  // namespace

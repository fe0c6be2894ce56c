/*
 * Checks what a sprite mask tells its materials, how the drivers that move its rectangle come to
 * rest, and when the full-screen cross-fade calls back.
 */
#include "engine/core/clock.h"
#include "painting/mask_cross_fade.h"
#include "painting/sprite_masks.h"
#include "support/engine_fixture.h"

namespace {

using Masks = EngineTest;

TEST_F(Masks, TheClipFollowsTheNodeWithItsCornersUnsorted) {
  const NodeRef node =
      Load("- mask: {at: [2, 1], scale: [-2, 2], SpriteMask: {maskMaterials: [clip/test, ~]}}");
  RunFrames();
  // The mask runs one unit from the node's origin, so x goes from 2 to 2 - 2 = 0 and y from 1 to 1
  // + 2 = 3. The vector holds one corner and then the other, and 2 stays before 0. The empty
  // second material must do no harm.
  EXPECT_EQ(Material::Named("clip/test")->GetVector("_MaskClip"), glm::vec4(2, 1, 0, 3));
  node->Get<SpriteMask>()->updateAlways = false;
  node->SetLocalScale(1);
  RunFrames();
  EXPECT_EQ(Material::Named("clip/test")->GetVector("_MaskClip"), glm::vec4(2, 1, 0, 3));
}

TEST_F(Masks, EachDriverStopsAtItsLimit) {
  const std::pair<const char*, Vec2> cases[] = {
      {"SpriteMaskBar: {timer: 6}", {0.1f, 0}},
      {"Tear2Go: {}", {-2.3f, 0}},
      {"ColorMask: {starty: 2, speed: -1, amy: 1}", {0, 1}},
      {"WenduMask: {starty: 2, speed: 1, amy: 1}", {0, 1}},
      {"WenduMask: {starty: 2, speed: 1, amy: 3, ispuls: true}", {0, 3}},
  };
  // The last three cases need one second to get from 2 to their `amy` and have two, so they would
  // overshoot if nothing stopped them.
  for (const auto& [driver, corner] : cases) {
    const NodeRef node = Load(fmt::format("- mask: {{SpriteMask: {{}}, {}}}", driver));
    RunSeconds(2);
    const Rect rect = node->Get<SpriteMask>()->maskSize;
    EXPECT_LT(glm::distance(rect.min, corner), 0.01f) << driver;
    EXPECT_LT(glm::distance(rect.Size(), Vec2(1)), 0.01f) << driver;
  }
}

TEST_F(Masks, TheCrossFadeCoversHoldsAndUncoversOnOneLayer) {
  Load("- Canvas: {Canvas: {}}");
  std::vector<double> moments;
  const Action note = Unowned([&] { moments.push_back(Clock::Now()); });
  const auto layer = MaskCrossFade::Instance();
  const NodeRef second = Instantiate("MaskCrossFade");
  layer->CrossFade(note, note, 0.5f);
  RunSeconds(2);
  // The lambda takes `note` as a parameter because a coroutine keeps its parameters, while
  // captures would be gone with the temporary lambda.
  layer->StartRoutine([](Action note) -> Routine {
    co_await MaskCrossFade::Instance()->WaitCrossFade(note, 0.5f);
    note();
  }(note));
  RunSeconds(2);
  // Covering takes 0.5 s and uncovering 0.5 s, which leaves 0.2 s of holding before 1.2; the
  // second fade starts at 2 and repeats this.
  EXPECT_THAT(moments, testing::Pointwise(testing::DoubleNear(0.04), std::vector{0.5, 1.2, 2.5, 3.2}));
  EXPECT_FALSE(second);
}

}  // namespace

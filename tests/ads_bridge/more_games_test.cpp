/*
 * Presses the more-games controls and checks two things: that a button tries to open an address
 * only if it has one, and that repeated presses do not change a sprite's resting scale.
 */
#include "engine/core/run_state.h"
#include "support/engine_fixture.h"

namespace {

using MoreGamesTest = EngineTest;

TEST_F(MoreGamesTest, OnlyAButtonWithAnAddressTriesToOpenIt) {
  SetScriptedRun(true);
  Load(R"(
- Canvas:
    Canvas: {}
    children:
      - blank: {Image: ui/buttons/more_games, Button: {}, MoreGameButton: {}}
      - linked: {at: [200, 0], Image: ui/buttons/more_games, Button: {}, MoreGameButton: {androidUrl: "https://example.org"}}
      - native: {Plugin.MoreGameButton: {}}
)");
  RunFrames();
  EXPECT_FALSE(At("native"));
  for (const std::string button : {"blank", "linked"}) {
    Press(At(button)->Position());
    Release();
    RunFrames(2);
    // In a scripted run the attempt to open the address shows up as a notice.
    EXPECT_EQ(bool(At("Notice")), button == "linked");
  }
}

TEST_F(MoreGamesTest, ABounceThatIsInterruptedStillEndsAtTheRestingScale) {
  const NodeRef sprite = Load("- sprite: {scale: 2, CircleCollider: {radius: 1}, MoreGameAnim: {}}");
  for (int press = 0; press < 2; ++press) {
    Press({0, 0});
    Release();
    RunFrames(10);
    // The second press lands ten frames into the first bounce. Reaching 2.14 again shows that the
    // new bounce starts from 2, not from the scale reached so far.
    EXPECT_NEAR(sprite->LocalScale().x, 2.14f, 0.01f);
  }
  RunSeconds(0.3f);
  EXPECT_EQ(sprite->LocalScale(), Vec2(2));
}

}  // namespace

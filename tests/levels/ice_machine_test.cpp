// The scraper of the candy mascara's ice machine, in the level's own scene: how far the frozen sheet's mask
// slides, which no play script can see.

#include "levels/level3/ice_machine.h"

#include "engine/render/sprite.h"
#include "painting/sprite_masks.h"
#include "support/engine_fixture.h"

namespace {

class IceMachineTest : public EngineTest {
 protected:
  IceMachineTest() {
    LoadScene("Level3");
    RunSeconds(1);
    machine = At("GameView")->Get<Level3::IceMachine>();
    mask = At("icemachine_mix3")->Get<SpriteMask>();
    start = Edge();
  }

  /// How far the scraped edge has come, in the sheet's own units.
  float Scraped() const { return Edge() - start; }
  float Edge() const { return mask->maskSize.min.x; }

  /// Holds the scraper, lets go, and waits for a roll that is done to land.
  void Hold(float seconds) {
    machine->OnOownicemachineknife2();
    RunSeconds(seconds);
    machine->OnUpicemachineknife2();
    RunSeconds(0.5f);
  }

  Ref<Level3::IceMachine> machine;
  Ref<SpriteMask> mask;
  float start = 0;
};

TEST_F(IceMachineTest, TheIceIsScrapedOnlyWhileHeldAndIsGoneWithTheFourthRoll) {
  Hold(1.5f);
  EXPECT_NEAR(Scraped(), 1.5f * 0.51f, 0.02f);
  RunSeconds(1);
  EXPECT_NEAR(Scraped(), 1.5f * 0.51f, 0.02f) << "let go, it stays where it was";

  // A roll that is done ends the hold, however long the finger stays.
  Hold(2.5f);
  EXPECT_NEAR(Scraped(), 1.53f, 0.02f);
  EXPECT_FLOAT_EQ(At("icemachine_mix4")->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(At("icemachine_mix5")->LocalScale().x, 0);
  Hold(3.5f);
  Hold(3.5f);
  EXPECT_NEAR(Scraped(), 3 * 1.53f, 0.03f);

  // The last roll is scraped half as fast again, so that it takes two seconds.
  Hold(1);
  EXPECT_NEAR(Scraped(), 3 * 1.53f + 0.765f, 0.03f);
  Hold(1.5f);
  EXPECT_NEAR(Scraped(), 4 * 1.53f, 0.03f);
  const float scrapedTo = mask->GetNode()->WorldTransform().Point(mask->maskSize.min).x;
  EXPECT_GE(scrapedTo, At("icemachine_mix3")->Get<Sprite>()->Bounds().max.x) << "nothing of the ice is left";
  EXPECT_FALSE(At("icemachine_mix3")->IsActive());
}

}  // namespace

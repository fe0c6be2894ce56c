/*
 * Runs the decorating pages of level 3 on a scene built from the shared level skeleton: colours
 * laid over a candy, stickers put on an area, and sauce poured from a bottle. The tests call the
 * handlers themselves, start those that are routines with StartRoutine, and wait out the animation
 * before looking at layers, buttons and counters. Decorating and SauceTool are siblings of the
 * controller, and a pour also moves the pick count kept by Decorating. Pictures and voices absent
 * from the test scene raise errors, which the tests collect with TakeErrors.
 */
#include "engine/audio/sound_record.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/sauce_tool.h"
#include "levels/level3/decorating.h"
#include "levels/level3/game_view_controller.h"
#include "shell/game_page_manager.h"
#include "support/engine_fixture.h"

namespace {

// The scene text asks for this page by its class name, which COMPONENT registers at the end of the
// file. Init does nothing, so the page adds no set-up of its own.
class Level3Page : public GamePageManager {
  void Init() override {}
};

/// Level 3's controller on a candy tube with a colour slot, sticker areas and a sauce bottle.
class Level3DecoratingTest : public EngineTest {
 protected:
  Level3DecoratingTest() {
    // The sound record is not part of the fixture, so it is emptied first; a vocal/eat entry left
    // by another test would count as a yum in SauceTest.
    Sounds() = {};
    Load(R"(
- include: level/skeleton
  with: {page: Level3Page, view: Level3.GameViewController, ui: Level3.GameUIController}
- +GameView: {Level3.Decorating: {}, SauceTool: {}}
- +Dec:
    children:
      - lv3dec:
          tag: use
          Rig: {}
          children:
            - color_0s:
                tag: use
                Slot: 0
                children:
                  - plain: {Sprite: ui/buttons/tick}
                  - for: {n: 1..15}
                    do:
                      - color_$n: {Sprite: {picture: ui/buttons/tick, alpha: 0}}
      - cakeup_p: {tag: use, Particles: {}}
      - CSS: {tag: use, at: [0, 1], BoxCollider: {size: [3, 2]}}
      - CreamDec: {tag: use, at: [0, 2], Sprite: ui/buttons/tick}
- +Tools:
    children:
      - SauceDecToolUI:
          tag: use
          scale: 0.8
          Image: ui/buttons/tick
          UGUIDrag: {}
          CollisionTriggerTool: {}
          children: [{SauceDecToolUI_p: {tag: use, active: false}}]
- +Bottom_Anchor/SecondIcons:
    children:
      - Color:
          from: icon_row
          children:
            - for: {n: [0, 3, 10]}
              do:
                - icon_color_$n: {from: bar_icon, with: {picture: ui/buttons/tick}}
      - Fruit:
          from: icon_row
          children:
            - for: {n: [0, 1]}
              do:
                - icon_fruit_$n: {from: bar_icon, with: {picture: ui/buttons/tick}})");
    level = FindComponent<Level3::GameViewController>();
    pages = level->Sibling<Level3::Decorating>();
    RunFrames();
  }

  bool Shown(const char* button) { return At(button)->IsActive(); }

  Ref<Level3::GameViewController> level;
  Ref<Level3::Decorating> pages;
};

TEST_F(Level3DecoratingTest, EachColourLiesNearerThanTheOnesBeforeAndNoneBringsBackThePlainCandy) {
  const NodeRef layers = At("color_0s");
  const auto pick = [&](const char* icon) {
    // OnChangeColor is a routine, and 1.6 seconds lets one change finish before the next pick.
    pages->StartRoutine(pages->OnChangeColor(At(icon)));
    RunSeconds(1.6f);
  };
  pick("icon_color_10");
  EXPECT_EQ(level->lv3onchangecolorIndex, 10) << "a number that ends in 0 is still a colour";
  // The plain candy is child 0 and color_1 to color_15 follow it, so a colour's number is also its
  // child index.
  EXPECT_TRUE(layers->Child(10)->IsActiveSelf());
  pick("icon_color_0");
  EXPECT_EQ(level->lv3onchangecolorIndex, 0);
  EXPECT_TRUE(layers->Child(0)->IsActiveSelf());
  EXPECT_FLOAT_EQ(layers->Child(10)->Get<Sprite>()->Alpha(), 0);
  EXPECT_FLOAT_EQ(layers->Child(0)->Get<Sprite>()->Alpha(), 1) << "the plain candy never fades";
  pick("icon_color_3");
  EXPECT_TRUE(layers->Child(3)->IsActiveSelf());
  EXPECT_FALSE(layers->Child(0)->IsActiveSelf());
  // Every pick, none included, takes the next depth 0.0001 nearer: colour 10 was the first, none
  // the second, and colour 3 the third, at -0.0003. The tolerance is a hundredth of one step.
  EXPECT_NEAR(layers->Child(10)->LocalPosition().z, -0.0001f, 1e-6f);
  EXPECT_NEAR(layers->Child(3)->LocalPosition().z, -0.0003f, 1e-6f) << "none counts as a tap";
  EXPECT_TRUE(Shown("NextBtn"));
}

TEST_F(Level3DecoratingTest, AnAreaHoldsFiftyStickersAndNoneClearsItAtOnce) {
  const NodeRef area = At("CSS");
  // One tap more than the area holds. All of them land before a frame is run, so the limit has to
  // hold within a single frame as well.
  for (int tap = 0; tap < 51; ++tap) pages->OnChangeFruit(At("icon_fruit_1"));
  RunFrames();
  EXPECT_EQ(area->ChildCount(), 50);
  EXPECT_TRUE(Shown("NextBtn")) << "a tap that adds nothing still gives the page back";
  // Every error must be about this picture, so an error of another kind fails the test.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Dec3/fruit1/fruit_1")))
      << "the test has no sticker pictures";

  pages->OnChangeFruit(At("icon_fruit_0"));
  RunFrames();
  EXPECT_EQ(area->ChildCount(), 0);
}

TEST_F(Level3DecoratingTest, SauceThatEndsAfterTheLastPageWasTurnedOffersNoNext) {
  level->bi = Level3::Decorating::kPages;
  const auto tool = level->Sibling<SauceTool>();
  tool->StartRoutine(tool->OnSauceDecToolUIHover({}));
  // In SauceTest the button shows within 2.1 seconds, so by now it would have come if it were
  // coming.
  RunSeconds(2.5f);
  EXPECT_FALSE(Shown("NextBtn")) << "its tap would turn to a page that is not there";
  TakeErrors();
}

TEST_F(Level3DecoratingTest, ASauceThatStaysLeavesItsBottleUprightAtTheTreatAndOffersNoNext) {
  const auto tool = level->Sibling<SauceTool>();
  // Chooses the sauce that stays: the bottle is left standing and the pick is not counted.
  // SauceTest runs without this flag.
  tool->isSyrupBule = true;
  tool->StartRoutine(tool->OnSauceDecToolUIHover({}));
  RunSeconds(3);
  const NodeRef bottle = At("SauceDecToolUI");
  EXPECT_TRUE(bottle->IsActive());
  // The scene gives the bottle a scale of 0.8, and SauceTest finds it back at that once it has
  // gone; one that stays ends at 1.
  EXPECT_EQ(bottle->LocalScale(), Vec2(1));
  EXPECT_FLOAT_EQ(bottle->LocalAngle(), 0);
  EXPECT_NEAR(bottle->Position().y, At("CreamDec")->Position().y + 0.8f, 1e-3f);
  EXPECT_FALSE(Shown("NextBtn"));
  EXPECT_EQ(pages->OnClickDecIndex, 0) << "nothing was counted";
  TakeErrors();
}

// One pour: picksBefore is put into OnClickDecIndex beforehand, and saysYum is whether a vocal/eat
// sound should then be asked for.
struct Sauce {
  const char* name;
  int picksBefore;
  bool saysYum;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sauce.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Sauce& sauce, std::ostream* out) { *out << sauce.name; }

class SauceTest : public Level3DecoratingTest, public testing::WithParamInterface<Sauce> {};

TEST_P(SauceTest, TheSauceRunsDownOnceAndNextComesWhenTheBottleHasGone) {
  pages->OnClickDecIndex = GetParam().picksBefore;
  const auto tool = level->Sibling<SauceTool>();
  tool->StartRoutine(tool->OnSauceDecToolUIHover({}));
  const NodeRef sauce = At("CreamDec"), bottle = At("SauceDecToolUI");
  // No frame has run yet, so the routine flattens the sauce as soon as it is started: full width,
  // no height.
  EXPECT_EQ(sauce->LocalScale(), Vec2(0.8f, 0));
  // This wait and the next bracket the end of the pour: at 1.9 seconds the sauce is down but Next
  // is hidden, and at 2.1 the bottle is gone and Next shows.
  RunSeconds(1.9f);
  EXPECT_FALSE(Shown("NextBtn"));
  EXPECT_NEAR(sauce->LocalScale().y, 0.9f, 1e-4f);
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown("NextBtn"));
  EXPECT_FALSE(Shown("BeforeBtn"));
  EXPECT_EQ(sauce->LocalScale(), Vec2(0.8f, 0.9f)) << "it runs down, not sideways";
  EXPECT_FALSE(bottle->IsActive());
  EXPECT_EQ(bottle->LocalScale(), Vec2(0.8f));
  EXPECT_FLOAT_EQ(bottle->LocalAngle(), 0);
  EXPECT_EQ(pages->OnClickDecIndex, GetParam().picksBefore + 1);
  // The test has no words for the voice.
  const bool yum = std::ranges::any_of(
      Sounds().missing, [](const std::string& sound) { return sound.starts_with("vocal/eat"); });
  EXPECT_EQ(yum, GetParam().saysYum);
  TakeErrors();
}

// The pours bring the count to 1, 2 and 3, and the yum belongs to the middle one alone.
const Sauce kSauces[] = {{"FirstOnThePage", 0, false}, {"AfterAPick", 1, true}, {"AfterTwoPicks", 2, false}};
// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Counts, SauceTest, testing::ValuesIn(kSauces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

COMPONENT(Level3Page, GamePageManager) {}

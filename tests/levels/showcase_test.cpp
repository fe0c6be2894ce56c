/*
 * Shows a prop off in front of a dimmed kitchen, then puts it away, for both ways of treating the
 * prop's own tweens. StepEndAnimation2 moves the prop to a place in the world and
 * StepEndAnimation22 hops it to a local one, while both scale it and fade the mask in;
 * StepEndAnimationOverDo undoes this at once. The jar's endless sway is the probe: whether it
 * still moves after the showcase tells if its tweens were stopped.
 */
#include "engine/ui/image.h"
#include "level_framework/controller_fixture.h"
#include "levels/common/showcase_controller.h"

namespace {

using Showcase = ShowcaseController::Showcase;

/// A prop that sways on its own, in front of a kitchen that a showcase dims.
class ShowcaseTest : public ControllerTest, public testing::WithParamInterface<Showcase> {
 protected:
  ShowcaseTest() {
    Load(R"(
- Mask: {active: false, Image: {color: "#00000000"}}
- Kitchen:
    children:
      - Make:
          children:
            - Shelf:
                at: [0, 2]
                children:
                  - jar: {tag: use, at: [1, 0], Tween: {moveLocalY: 0.5, time: 0.3, loops: -1, yoyo: true, autoPlay: true}})");
    showcase = At("Kitchen")->Add<ShowcaseController>(GetParam());
    // The container and the mask are set before InitalGameTool is called; the second controller
    // further down keeps the same order.
    showcase->container = At("Kitchen");
    showcase->NextStepMask = At("Mask");
    showcase->InitalGameTool();
    RunFrames();
  }

  float MaskAlpha() { return At("Mask")->Get<Image>()->Alpha(); }

  Ref<ShowcaseController> showcase;
};

TEST_P(ShowcaseTest, AMoveEndsStillOnlyWhenItStopsTheNodesOwnTweens) {
  showcase->StepEndAnimation2("jar", 1.5f, true, {}, {0, -1, 0});
  RunSeconds(1.1f);
  EXPECT_NEAR(MaskAlpha(), 0.75f, 0.01f);
  EXPECT_NEAR(At("jar")->LocalScale().x, 1.5f, 1e-3f);
  const float y = At("jar")->Position().y;
  // Half of one 0.3 s leg of the sway, long enough for a tween that still plays to shift the jar
  // visibly.
  RunSeconds(0.15f);
  // The landing height is checked only here: in the other case the sway goes on setting y as well,
  // so the jar need not be at -1.
  if (GetParam() == Showcase::KillsTweens) {
    EXPECT_NEAR(y, -1, 1e-3f);
    EXPECT_NEAR(At("jar")->Position().y, y, 1e-4f);
  } else {
    EXPECT_GT(std::abs(At("jar")->Position().y - y), 0.01f) << "its sway goes on";
  }

  // No time is run after this, so the mask, the jar and its size must all be set back within the
  // call.
  showcase->StepEndAnimationOverDo("jar");
  EXPECT_FALSE(At("Mask")->IsActive());
  EXPECT_FALSE(At("jar")->IsActive());
  EXPECT_NEAR(At("jar")->LocalScale().x, 1, 1e-3f);
}

TEST_P(ShowcaseTest, AHopLandsOnALocalPlaceAndKeepsTheNodesTweens) {
  showcase->StepEndAnimation22("jar", 0.5f, true, {}, {-1, 0, 0});
  RunSeconds(0.3f);
  EXPECT_GT(At("jar")->LocalPosition().y, 0.05f) << "half-way up the hop";
  RunSeconds(0.8f);
  EXPECT_NEAR(At("jar")->LocalScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(At("jar")->LocalPosition().x, -1, 1e-3f);
  const float y = At("jar")->LocalPosition().y;
  RunSeconds(0.15f);
  EXPECT_GT(std::abs(At("jar")->LocalPosition().y - y), 0.01f) << "its sway goes on";
}

TEST_P(ShowcaseTest, AHopMayEndInASquashThatReturnsToTheShowcaseSize) {
  const NodeRef pantry = Load("- Pantry: {children: [Make: {children: [pot: {tag: use}]}]}");
  // The second argument asks for the squash. The fixture's controller goes without it, so this
  // test needs a controller and a container of its own, though it borrows the same mask.
  const auto squashing = pantry->Add<ShowcaseController>(GetParam(), 0.15f);
  squashing->container = pantry;
  squashing->NextStepMask = At("Mask");
  squashing->InitalGameTool();
  squashing->StepEndAnimation22("pot", 2, true, {}, {0, 0, 0});
  RunSeconds(1.4f);
  // Different x and y scales are the squash itself; a second later both must be back at the
  // showcase size of 2, not at the pot's first size of 1.
  EXPECT_GT(std::abs(At("pot")->LocalScale().x - At("pot")->LocalScale().y), 0.05f) << "squashed";
  RunSeconds(1);
  EXPECT_NEAR(At("pot")->LocalScale().x, 2, 1e-3f);
  EXPECT_NEAR(At("pot")->LocalScale().y, 2, 1e-3f);
}

TEST_P(ShowcaseTest, ALaterShowcaseFadesTheMaskFromBelowClear) {
  showcase->StepEndAnimation2("jar", 1, true, {}, {0, 0, 0});
  RunSeconds(1);
  showcase->StepEndAnimationOverDo("jar");
  showcase->StepEndAnimation2("jar", 1, true, {}, {0, 0, 0});
  // Read before any frame is run: the fade starts a whole 1 below its end, 0.75 - 1 = -0.25, so
  // the alpha must not be clamped at 0.
  EXPECT_NEAR(MaskAlpha(), -0.25f, 0.02f);
  RunSeconds(0.9f);
  EXPECT_NEAR(MaskAlpha(), 0.75f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShowcaseTest, testing::Values(Showcase::KeepsTweens, Showcase::KillsTweens),
                         [](const auto& info) {
                           // These words become part of the test names, which may hold only
                           // letters, digits and underscores and must differ from each other.
                           return info.param == Showcase::KillsTweens ? "KillsTweens" : "KeepsTweens";
                         });

}  // namespace

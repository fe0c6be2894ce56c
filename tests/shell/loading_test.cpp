/*
 * Follows the loading overlay from its creation to its removal, by the times of its four events
 * and by what it leaves behind. While it stands, it is Loading::current, catches touches and sets
 * InputUtil::isOnUI; afterwards all of that must be undone, unless another overlay has taken over.
 */
#include "shell/loading.h"

#include "engine/core/clock.h"
#include "engine/scene/event_bus.h"
#include "engine/ui/hit_test.h"
#include "input/input_util.h"
#include "support/engine_fixture.h"

using testing::DoubleNear, testing::ElementsAre;

namespace {

class LoadingTest : public EngineTest {
 protected:
  /// The moments of the overlay's four events, in the order they came.
  std::vector<double> TimeEvents(Ref<Loading> overlay) {
    std::vector<double> moments;
    for (auto* event :
         {&overlay->OnLoadStart, &overlay->OnLoading, &overlay->OnLoadEnd, &overlay->OnRemoved}) {
      // The listeners refer to the local vector, so the overlay must have fired its last event
      // before the 8 s below are over. Clock::Now() is not relative, so the expected times hold
      // only if no time has run before.
      event->Add(Unowned([&] { moments.push_back(Clock::Now()); }));
    }
    RunSeconds(8);
    return moments;
  }

  static auto About(double seconds) { return DoubleNear(seconds, 0.1); }
};

TEST_F(LoadingTest, PassesToTheTargetAndIsRemovedByItsPage) {
  const auto overlay = Loading::Create("Waypoint", 1);
  // While an overlay exists, Create returns it and drops the new target: the scene reached is
  // still Waypoint.
  EXPECT_EQ(Loading::Create("TwoBoxes", 0), overlay);
  EXPECT_TRUE(InputUtil::CheckMouseOnUI());
  EventBus::Add<>("old news", Unowned([] { ADD_FAILURE() << "a listener outlived its scene"; }));

  EXPECT_THAT(TimeEvents(overlay), ElementsAre(About(2.55), About(5.75), About(6), About(6.2)));
  EXPECT_EQ(CurrentScene(), "Waypoint");
  EventBus::Dispatch<>("old news");
  EXPECT_FALSE(Loading::current);
  EXPECT_FALSE(InputUtil::isOnUI);
  EXPECT_FALSE(UiNodeAt({0, 0}));
}

TEST_F(LoadingTest, AtLaunchItSetsOffAtOnceAndStaysLonger) {
  const auto overlay = Loading::Create("Waypoint");
  overlay->isLaunchLoading = true;
  overlay->nextDelay = 2;
  // The start moves from 2.55 to 0, but the last two gaps stay 0.25 and 0.2 s, as in the ordinary
  // case.
  EXPECT_THAT(TimeEvents(overlay), ElementsAre(About(0), About(5.25), About(5.5), About(5.7)));
}

TEST_F(LoadingTest, WithNoTargetItBlocksUntilRemovedAndCanHandOverToAnother) {
  const auto overlay = Loading::Create("");
  RunSeconds(8);
  EXPECT_EQ(CurrentScene(), "");
  EXPECT_TRUE(UiNodeAt({0, 0}));

  // The new overlay is made while the old one is being removed, so the old one's cleanup must not
  // clear the state that now belongs to its successor.
  overlay->OnRemoved.Add(Unowned([] { Loading::Create(""); }));
  overlay->CheckAdShow();
  RunSeconds(0.3f);
  EXPECT_FALSE(overlay);
  EXPECT_TRUE(Loading::current);
  EXPECT_TRUE(InputUtil::isOnUI);
}

}  // namespace

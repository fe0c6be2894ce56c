/*
 * Runs coroutines owned by a component and reads from a shared trace string which waits ended, and
 * in what order. Mark appends its word after its wait, and its guard appends a dot when the
 * coroutine goes, so "a." is a finished routine and a lone "." one cut off while waiting. The
 * other helpers chain two routines or call a function between two waits.
 */
#include "engine/core/clock.h"
#include "engine/routine/scheduler.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RoutineTest : public EngineTest {
 protected:
  Routine Mark(std::string mark, Wait wait) {
    const ScopeGuard guard([this] { trace += "."; });
    co_await wait;
    trace += mark;
  }

  Routine BothInTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
  }

  Routine Call(std::function<void()> function) {
    co_await NextFrame();
    function();
    trace += "on";
    co_await NextFrame();
    trace += "ward";
  }

  Ref<Component> NewOwner() { return Node::Create("owner")->Add<Component>(); }

  std::string trace;
  Ref<Component> owner = NewOwner();
};

TEST_F(RoutineTest, WaitsEndOnTheirFrameInTheOrderOfStarting) {
  owner->StartRoutine(Mark("b", Seconds(0.5f)));
  owner->StartRoutine(Mark("c", RealSeconds(0.5f)));
  owner->StartRoutine(Mark("a", Until([] { return true; })));
  RunFrames(29);
  EXPECT_EQ(trace, "a.");
  RunFrames();
  EXPECT_EQ(trace, "a.b.c.");
}

TEST_F(RoutineTest, TimeScaleZeroStopsOnlyTimedWaits) {
  Clock::SetTimeScale(0);
  owner->StartRoutine(Mark("game", Seconds(0.1f)));
  owner->StartRoutine(Mark("real", RealSeconds(0.1f)));
  owner->StartRoutine(Mark("frame", NextFrame()));
  RunSeconds(1);
  EXPECT_EQ(trace, "frame.real.");
  // Only the game-time wait is left, and its description names the source file and the duration.
  EXPECT_THAT(Scheduler::DescribeRoutines(), ElementsAre(testing::ContainsRegex("routine_test.cpp.*0.1 s")));
  owner->StopAllRoutines();
}

TEST_F(RoutineTest, DiesWithItsOwnerAndRunsItsGuards) {
  const std::vector<std::function<void()>> ends{[&] { Destroy(owner); }, [&] { Destroy(owner->GetNode()); },
                                                [&] { owner->GetNode()->SetActive(false); }};
  for (const auto& end : ends) {
    owner = NewOwner();
    trace.clear();
    owner->StartRoutine(BothInTurn(Mark("a", Seconds(0.1f)), Mark("b", NextFrame())));
    end();
    RunSeconds(1);
    // A single dot: the first Mark was unwound in its wait, while the second had not begun and so
    // had no guard to run.
    EXPECT_EQ(trace, ".");
  }
}

TEST_F(RoutineTest, OneThatHidesItsOwnNodeRunsOnToItsNextWait) {
  // Hiding the node does not cut the routine off in mid-step: "on" is still written, "ward" is
  // not, and whoever awaits the handle is released.
  const RoutineHandle hider = owner->StartRoutine(Call([&] { owner->GetNode()->SetActive(false); }));
  NewOwner()->StartRoutine(Mark("!", hider.operator co_await()));
  RunFrames(3);
  EXPECT_EQ(trace, "on!.");
}

TEST_F(RoutineTest, AFaultEndsOnlyTheRoutineItIsIn) {
  // The exception leaves Call before "on" is written, yet the routine awaiting it goes on to its
  // second part.
  owner->StartRoutine(BothInTurn(Call([&] { owner->GetNode()->Child(7); }), Mark("next", NextFrame())));
  RunFrames(3);
  EXPECT_EQ(trace, "next.");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no child 7")));
}

}  // namespace

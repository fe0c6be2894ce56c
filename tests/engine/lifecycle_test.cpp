/*
 * Checks the order in which the engine creates, enables, starts, updates and destroys components,
 * and how routines, handles, parents and pointer input behave at the edges of a frame. Diary
 * components append the calls they get to one shared list, prefixed with their node's name, and
 * tests compare that list after running frames.
 */
#include "engine/core/clock.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/wiring.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all diaries so that the order between nodes shows too; it outlives a test and is
// cleared in SetUp.
std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Diary : public Component {
 public:
  Routine NoteResumes() {
    co_await NextFixedStep();
    Note("fixed routine");
    // Holds only straight after the update of a node named a, so the next note shows that routines
    // resume between Update and LateUpdate. The note above keeps back() from meeting an empty
    // list.
    co_await Until([] { return calls.back() == "a update"; });
    Note("routine");
    co_await EndOfFrame();
    Note("end of frame");
  }

  Action onCreate, onUpdate, onDestroy;

 private:
  void Note(const std::string& what) { calls.push_back(GetNode()->name + " " + what); }

  void OnCreate() override {
    Note("create");
    onCreate();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void FixedStep() override { Note("fixed"); }
  void Update() override {
    Note("update");
    onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    onDestroy();
  }
};

COMPONENT(Diary, Component) {}

class LifecycleTest : public EngineTest {
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, AFrameRunsInOrder) {
  const auto diary = Load("- a: {Diary: }")->Get<Diary>();
  diary->StartRoutine(diary->NoteResumes());
  // Destroyed before the frame, the node still runs through all of it and dies only at the end.
  Destroy(diary->GetNode());
  RunFrame([] { calls.push_back("draw"); });
  EXPECT_THAT(calls, ElementsAre("a create", "a enable", "a start", "a fixed", "a fixed routine", "a update",
                                 "a routine", "a late", "draw", "a end of frame", "a disable", "a destroy"));
  EXPECT_FALSE(diary);
}

TEST_F(LifecycleTest, CreationWaitsForActivationAndStartForEnabling) {
  const NodeRef a = Load("- a: {active: false, children: [b: {Diary: {enabled: false}}]}");
  RunFrames();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  a->SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("b create"));
  // Enabling and disabling take effect at once, giving three notes, while start waits for the
  // frame and comes once.
  for (bool enabled : {true, false, true}) At("b")->Get<Diary>()->SetEnabled(enabled);
  RunFrames();
  EXPECT_THAT(calls,
              ElementsAre("b enable", "b disable", "b enable", "b start", "b fixed", "b update", "b late"));
}

TEST_F(LifecycleTest, WhatIsAddedInAnUpdateStartsBeforeTheLateUpdate) {
  // b arrives too late for this frame's fixed step and update, but is started in time for the late
  // one.
  Load("- a: {Diary: }")->Get<Diary>()->onUpdate = Unowned([] { Node::Create("b")->Add<Diary>(); });
  TakeCalls();
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("a start", "a fixed", "a update", "b create", "b enable", "b start",
                                 "a late", "b late"));
}

TEST_F(LifecycleTest, ADeadHandleStaysDeadAndEndsOnlyOneCall) {
  const NodeRef gone = Node::Create("gone");
  Destroy(gone);
  RunFrames();
  // Load returns the first node, a. Its call on the dead handle is logged as an error and ends
  // there, and b is still updated.
  Load("[a: {Diary: }, b: {Diary: }]")->Get<Diary>()->onUpdate = Unowned([gone] { gone->SetActive(false); });
  RunFrames();
  EXPECT_FALSE(gone);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handle")));
  EXPECT_THAT(calls, testing::Contains("b update"));
}

TEST_F(LifecycleTest, ARoutineStartedBeforeItsOwnerIsCreatedStillDiesWithIt) {
  const NodeRef a = Load("- a: {active: false, Diary: , children: [b: {Diary: }]}");
  // a is created first, so b gets a routine and is switched off before its own creation. A resumed
  // routine would leave a note starting with b.
  a->Get<Diary>()->onCreate = Unowned([b = At("b")->Get<Diary>()] {
    b->StartRoutine(b->NoteResumes());
    b->GetNode()->SetActive(false);
  });
  a->SetActive(true);
  RunFrames();
  EXPECT_THAT(calls, testing::Each(testing::StartsWith("a ")));
}

TEST_F(LifecycleTest, AChildMovedOutOfADyingNodeLivesOn) {
  const NodeRef a = Load("- a: {Diary: , children: [b: {Diary: }]}");
  a->Get<Diary>()->onDestroy = Unowned([b = At("b")] { b->SetParent({}); });
  Destroy(a);
  RunFrames();
  EXPECT_TRUE(At("b")->Get<Diary>()->IsRunning());
}

TEST_F(LifecycleTest, DelayedDestructionStandsStillAtTimeScaleZero) {
  const NodeRef node = Node::Create("a");
  Destroy(node, 0.5f);
  Clock::SetTimeScale(0);
  RunSeconds(1);
  Clock::SetTimeScale(1);
  // Half a second is 30 frames; the second spent at time scale zero did not count.
  RunFrames(29);
  EXPECT_TRUE(node);
  RunFrames();
  EXPECT_FALSE(node);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndSurvivesScaleZero) {
  Load(R"(
- turned: {at: [1, 2, -1], angle: 90, scale: [-2, 2]}
- flat: {scale: 0}
- piece: {at: [3, 1, -4], angle: 30}
)");
  const NodeRef piece = At("piece");
  piece->SetParent(At("turned"));
  EXPECT_LT(glm::distance(piece->Position(), Vec3(3, 1, -4)), 1e-4);
  EXPECT_NEAR(piece->Angle(), 30, 1e-4);
  EXPECT_EQ(piece->WorldScale(), Vec2(1));
  piece->SetParent(At("flat"));
  // A parent of scale 0 draws x and y to its own origin, while z is kept.
  EXPECT_EQ(piece->Position(), Vec3(0, 0, -4));
  EXPECT_TRUE(std::isfinite(piece->LocalScale().x));
  EXPECT_THROW(At("flat")->SetParent(piece), GameError);
}

TEST_F(LifecycleTest, AQuickTapIsSpreadOverTwoFrames) {
  InputFeed::PressPointer({10, 20});
  InputFeed::MovePointer({30, 40});
  InputFeed::ReleasePointer();
  RunFrames();
  // Press, move and release all arrived before one frame, so the release waits for the next. The
  // position is still that of the press.
  EXPECT_TRUE(Input::PointerPressed() && !Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased());
  Press({0, 0});
  InputFeed::SetFocus(false);
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace

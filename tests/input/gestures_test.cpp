/*
 * Feeds keys, pointer and wheel to the gesture components and checks the resulting angles,
 * positions and zoom. LoadJug watches onFinished before it begins the jug, so the diary shows how
 * often the jug finished. The jug leans with the arrow keys: Right for a negative end angle, Left
 * for a positive one.
 */
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "input/gestures/gravity_lean_tool.h"
#include "input/input_fixture.h"

namespace {

class GesturesTest : public InputTest {
 protected:
  Ref<GravityLeanTool> LoadJug(float endAngle) {
    const auto jug = Load(fmt::format("- jug: {{GravityLeanTool: {{endEulerAngles: {}}}}}", endAngle))
                         ->Get<GravityLeanTool>();
    Watch(jug->onFinished, "tipped");
    jug->Begin();
    return jug;
  }
};

TEST_F(GesturesTest, AJugTipsOnlyWhileTheDeviceLeansItsWay) {
  const NodeRef jug = LoadJug(-60)->GetNode();
  InputFeed::PressKey(Key::Left);
  RunSeconds(1);
  EXPECT_EQ(jug->LocalAngle(), 0);
  InputFeed::ReleaseKey(Key::Left);
  InputFeed::PressKey(Key::Right);
  RunSeconds(2);
  // DeltaAngle treats 300 and -60 as the same turn, so either reading passes.
  EXPECT_NEAR(DeltaAngle(jug->LocalAngle(), -60), 0, 1);
  EXPECT_EQ(TakeDiary(), Lines{"tipped"});
}

TEST_F(GesturesTest, AJugFinishesWhenAStepJumpsOverItsEnd) {
  for (float endAngle : {62.5f, -62.5f}) {
    LoadJug(endAngle)->ManualTrigger();
    RunSeconds(0.3f);
    EXPECT_EQ(TakeDiary(), Lines{"tipped"}) << endAngle;
  }
  // Faster time makes the step of a frame larger, so the jug can pass 60 without landing on it.
  Clock::SetTimeScale(6);
  LoadJug(60);
  InputFeed::PressKey(Key::Left);
  RunFrames(10);
  EXPECT_EQ(TakeDiary(), Lines{"tipped"});
}

TEST_F(GesturesTest, AnEyeLeansWithinItsSocketAndAHandFollowsAllTheWay) {
  const NodeRef eye = Load("- eye: {EyeFollowMouse: {radiusX: 0.1, radiusY: 0.05}}\n- hand: {HandP: {}}");
  Press({3, -5});
  RunSeconds(3);
  // Both axes reach their full radius together, so the limit is a box and not an ellipse.
  EXPECT_THAT(eye->Position(), IsAt(0.1f, -0.05f));
  EXPECT_THAT(At("hand")->Position(), IsAt(3, -5));
  Release();
  RunSeconds(0.4f);
  EXPECT_THAT(eye->Position(), IsAt(0, 0));
}

TEST_F(GesturesTest, TheWheelZoomsOneStopATurn) {
  Load("- zoom: {SceneScaleController: {}}");
  // The stops are 4.88, 5.68 and 6.48; a turn past either end leaves the size alone.
  for (auto [notches, size] : {std::pair{1, 4.88f}, {1, 4.88f}, {-1, 5.68f}, {-1, 6.48f}, {-1, 6.48f}}) {
    InputFeed::TurnWheel(notches);
    RunFrames(40);
    EXPECT_FLOAT_EQ(Camera::Main()->size, size);
  }
}

TEST_F(GesturesTest, AZoomToolStaysPutUnderItsNewPivot) {
  const NodeRef tool = Load("- tool: {at: [1, 2], BoxCollider: {}, ZoomTool: {textmanager: label}}\n- label");
  RunFrames();
  EXPECT_THAT(tool->Parent()->Position(), IsAt(-1, -2));
  EXPECT_THAT(At("label")->Position(), IsAt(1, 2));
}

}  // namespace

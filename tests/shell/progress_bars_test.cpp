/*
 * Checks two progress bars by the label and pictures they show after a given number of frames.
 * ProgressIndicator is driven through the event bus with a key for each task, and keeps a value
 * per key while one bar displays them. StepProgressIndicator is called directly and changes its
 * face with the target.
 */
#include "engine/scene/event_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/progress_indicator.h"
#include "shell/widgets/step_progress_indicator.h"
#include "support/engine_fixture.h"

namespace {

class ProgressIndicatorTest : public EngineTest {
 protected:
  // The bar member is built before this body runs; the frame lets it start before the first event
  // is sent.
  ProgressIndicatorTest() { RunFrames(); }

  void Show(std::string key) { EventBus::Dispatch(ProgressIndicator::EVENT_SHOW_PROGRESS, key); }
  void Set(std::string key, float percent) {
    EventBus::Dispatch(ProgressIndicator::EVENT_SET_PROGRESS, key, percent);
  }
  /// The label after some frames.
  std::string After(int frames) {
    RunFrames(frames);
    return bar->background->GetNode()->IsActive() ? bar->text->GetText() : "hidden";
  }

  Ref<ProgressIndicator> bar =
      Instantiate("ProgressIndicator", Load("- Canvas: {Canvas: {}}"))->Get<ProgressIndicator>();
};

TEST_F(ProgressIndicatorTest, ClimbsAStepAFrameAndNeverGoesBack) {
  // Sent before its key is shown, the 0.9 is not kept, and the bar still reads 0%.
  Set("a", 0.9f);
  Show("a");
  EXPECT_EQ(After(20), "0%");
  const float markStart = bar->mark->Position().x;
  Set("a", 0.5f);
  // The bar climbs by one percent a frame: 20 frames give 20%, and 60 more would pass 50 but stop
  // at the target. A lower value, as the 0.3 below, is ignored.
  EXPECT_EQ(After(20), "20%");
  EXPECT_EQ(After(60), "50%");
  Set("a", 0.3f);
  EXPECT_EQ(After(20), "50%");
  EXPECT_NEAR(bar->mark->Position().x - markStart, bar->progress->GetRect()->WorldRect().Size().x / 2, 0.01f);
}

TEST_F(ProgressIndicatorTest, EachKeyKeepsItsOwnProgress) {
  Show("a");
  Set("a", 0.505f);
  Show("b");
  EXPECT_EQ(After(5), "0%");
  EventBus::Dispatch<>(ProgressIndicator::EVENT_HIDE_PROGRESS);
  EXPECT_EQ(After(30), "hidden");
  Show("a");
  // A key shown again has its saved value within one frame, without climbing from 0; 0.505 reads
  // as 50%.
  EXPECT_EQ(After(1), "50%");
  Set("b", 0.7f);
  EXPECT_EQ(After(1), "70%");
  EXPECT_EQ(bar->GetProgress("b"), 0);
}

TEST_F(ProgressIndicatorTest, AFullBarStaysAwayUntilItsKeyIsCleared) {
  Show("a");
  Set("a", 1);
  // A hundred frames fill the bar and the rest let it hide. The full value stays with the key, so
  // Show alone does not bring the bar back.
  EXPECT_EQ(After(130), "hidden");
  Show("a");
  EXPECT_EQ(After(1), "hidden");
  // The type is spelled out because a literal would not be deduced as std::string, which Show
  // passes.
  EventBus::Dispatch<std::string>(ProgressIndicator::EVENT_CLEAR_PROGRESS, "a");
  Show("a");
  EXPECT_EQ(After(1), "0%");
}

TEST_F(ProgressIndicatorTest, ATimedFillIsEvenAndEndsHiddenAndEmpty) {
  Show("oven");
  bar->progressFromTo(0, 1, 2);
  // Thirty frames are half a second, a quarter of the 2 s fill; 150 frames are past its end.
  EXPECT_EQ(After(30), "25%");
  EXPECT_EQ(After(120), "hidden");
  EXPECT_EQ(bar->progress->FillAmount(), 0);
}

using StepProgressIndicatorTest = EngineTest;

TEST_F(StepProgressIndicatorTest, TheFaceChangesAsTheBarSetsOutForEightyAndAHundred) {
  const auto bar = Load(R"(
    - bar:
        StepProgressIndicator:
          {doneMark: done, background: back, progress: fill, text: label, smile1: calm, smile2: glad, smile3: merry}
        children:
          - label: {Text: {}}
          - for: {name: [done, back, fill, calm, glad, merry]}
            do: [$name: {Image: {}}])")
                       ->Get<StepProgressIndicator>();
  RunFrames();
  for (const auto& [target, face] : {std::pair{0.5f, "calm"}, {0.8f, "glad"}, {1, "merry"}}) {
    bar->SetProgressTo(target, 1);
    // After two frames the bar has barely moved, so the face must follow the target and not the
    // fill reached so far.
    RunFrames(2);
    for (const std::string name : {"calm", "glad", "merry"}) EXPECT_EQ(At(name)->IsActive(), name == face);
    RunSeconds(1);
  }
  EXPECT_EQ(bar->text->GetText(), "100%");
}

}  // namespace

/*
 * Checks the application around the game: how steps are paced, when preferences are saved, how
 * window events become pointer input, and how a failed start is reported. The first three run in
 * this process; failed starts run the real program, so that its exit code and output can be read.
 */
#include <SDL_events.h>
#include <gmock/gmock.h>

#include "app/application.h"
#include "app/event_pump.h"
#include "app/frame_pacer.h"
#include "engine/core/assets.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/run_program.h"

namespace {

using namespace std::chrono_literals;

// After the first step, 40 ms hold two whole steps. A stall of ten seconds yields only the
// maximum, and the rest is dropped: the next step lies after the stall and is a single one.
TEST(FramePacerTest, CatchesUpAFewStepsAndForgetsALongStall) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeDueSteps(start), 1);
  EXPECT_EQ(pacer.TakeDueSteps(start + 40ms), 2);
  EXPECT_EQ(pacer.TakeDueSteps(start + 10s), FramePacer::kMostStepsAtOnce);
  EXPECT_GT(pacer.NextStep(), start + 10s);
  EXPECT_EQ(pacer.TakeDueSteps(pacer.NextStep()), 1);
}

TEST(ApplicationTest, SavesWhenTheFocusIsLost) {
  const TemporaryFolder data;
  Application application({.dataFolder = data.Path()});
  Preferences::SetInt("audio", 1);
  application.Step();
  Preferences::Flush();
  // Shows that flushing alone writes nothing here, so the file found later comes from the lost
  // focus.
  EXPECT_FALSE(ReadFile(data.Path() / "preferences.txt"));
  InputFeed::SetFocus(false);
  application.Step();
  Preferences::Flush();
  EXPECT_TRUE(ReadFile(data.Path() / "preferences.txt"));
}

TEST(ApplicationTest, ThePointerStaysOutOfTheLetterboxBars) {
  const TemporaryFolder data;
  Application application({.dataFolder = data.Path()});
  Window::Current();
  const auto feed = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    PumpEvents();
    application.Step();
  };
  // A press at -40 falls outside the picture and is ignored; one at 40 counts.
  for (int x : {-40, 40}) {
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x}});
    EXPECT_EQ(Input::PointerPressed(), x > 0);
  }
  feed({.motion = {.type = SDL_MOUSEMOTION, .x = -40}});
  EXPECT_TRUE(Input::PointerHeld());
  // A pointer that is already held keeps its hold outside, but its position stops at the edge.
  EXPECT_EQ(Input::PointerPosition().x, 0);
}

TEST(ApplicationTest, AFirstSceneThatCannotBeLoadedEndsTheGame) {
  const ProgramResult result = RunProgram("treat-corner --scene Nowhere", "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, testing::HasSubstr("Nowhere"));
}

TEST(ApplicationTest, WithNoDisplayTheGameSaysSoInOneLine) {
  // Each -u removes a variable through which a display could be found.
  const ProgramResult result =
      RunProgram("treat-corner", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

}  // namespace

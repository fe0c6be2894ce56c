/*
 * Drives the playtest program from outside: scripts are written to a temporary folder or switches
 * are passed directly, and the exit code, printed text and files left behind are checked. Play
 * writes the script and hands it to Run, which adds the folder for screenshots and starts the
 * program. Script lines are counted from 1, so a scripted failure is recognised by the file name,
 * the line number and part of its message. The scripts depend on what the Playroom scene holds and
 * on when its nodes arrive.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "engine/render/pixels.h"
#include "engine/storage/temporary_folder.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

class PlaytestTest : public testing::Test {
 protected:
  // The folder is quoted so that it stays one argument, while options go in as they are, so that
  // one string can carry several switches.
  ProgramResult Run(const std::string& options) {
    return RunProgram(fmt::format("playtest --shots '{}' {}", folder.Path().string(), options));
  }

  // Each call overwrites script.play, so a test may play several scripts in turn; files written by
  // earlier runs stay in the folder.
  ProgramResult Play(const std::string& script, const std::string& options = "") {
    const auto file = folder.Path() / "script.play";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the program starts.
    std::ofstream(file) << script;
    return Run(fmt::format("{} '{}'", options, file.string()));
  }

  // Google Test builds a new fixture for each test, so no script, screenshot or stored preference
  // passes from one test to another.
  TemporaryFolder folder;
};

TEST_F(PlaytestTest, AHopelessWaitSaysWhatItAndEveryRoutineWaitedForAndTakesAShot) {
  const ProgramResult result = Play("start Playroom\n\nuntil shown prize  # never\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, AllOf(HasSubstr("script.play:3"), HasSubstr("waiting for \"shown prize\""),
                                   HasSubstr("the win")));
  const auto shot = Pixels::Load(folder.Path() / "failure.png");
  // An assertion rather than an expectation, because the next line dereferences the picture.
  ASSERT_TRUE(shot);
  EXPECT_EQ(std::pair(shot->width, shot->height), std::pair(768, 1136));
}

TEST_F(PlaytestTest, AScriptThatIsFaultyOrDoesNotHoldFailsAtItsLine) {
  // Each entry pairs a script line with part of its complaint. The first ones are faulty commands,
  // including a script that includes itself; the later ones are well-formed but do not hold. The
  // name gaol matches no node on purpose: hidden and shown both require the node to exist, so they
  // complain about the name and not about its visibility.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no such command"},
      {"wait soon", "not a number"},
      {"drag toy", "drag T T [SECONDS]"},
      {"tap @1", "@x,y"},
      {"include script.play", "circle"},
      {"include nothing.play", "no file"},
      {"expect ready toy", "off screen"},
      {"expect ready goal", "nothing on it takes presses"},
      {"expect ready covered_toy", "Canvas/cover"},
      {"expect hidden goal", "it is shown"},
      {"expect hidden gaol", "no node named gaol"},
      {"expect shown gaol", "no node named gaol"},
      {"expect gone goal", "it is still there"},
      {"expect gone toy", "it is still there"},
      {"expect heard vocal/4", "not been played"},
      {"expect pref clicks 1", "not set"},
      {"forget everything", "forget is: sounds"},
      {"tap HomeBtn", "the referee saw a fault"},
  };
  for (const auto& [line, complaint] : cases) {
    const ProgramResult result = Play(fmt::format("start Playroom\n{}\n", line));
    EXPECT_EQ(result.exitCode, 1) << line;
    EXPECT_THAT(result.output, AllOf(HasSubstr("script.play:2"), HasSubstr(complaint)));
  }
}

// Right after the start the toy exists but is still off screen, which counts as hidden and not as
// gone. The name gaol has no node, which counts as gone and not as hidden.
TEST_F(PlaytestTest, OnlyANodeThatIsThereCanBeHiddenAndOnlyOneThatIsNotIsGone) {
  EXPECT_EQ(Play("start Playroom\nexpect hidden toy\nexpect gone gaol\n").exitCode, 0);
}

// Half a second in, the toy has left its place off screen but has not come to rest, so the
// complaint differs from the one given right after the start.
TEST_F(PlaytestTest, SomethingStillSlidingInIsNotReady) {
  EXPECT_THAT(Play("start Playroom\nwait 0.5\nexpect ready toy\n").output, HasSubstr("it is moving"));
}

// The first run stores one escape in the data folder and the second run adds to it, giving 2. The
// same script without the folder begins from nothing, so its single press gives 1 and the
// expectation of 2 fails.
TEST_F(PlaytestTest, PreferencesLastOnlyInADataFolder) {
  const std::string data = fmt::format("--data '{}/data'", folder.Path().string());
  const std::string secondEscape = "start Playroom\nkey escape\nexpect pref escapes 2\n";
  EXPECT_EQ(Play("start Playroom\nkey escape\n", data).exitCode, 0);
  EXPECT_EQ(Play(secondEscape, data).exitCode, 0);
  EXPECT_THAT(Play(secondEscape).output, HasSubstr("it is \"1\""));
}

TEST_F(PlaytestTest, AForgottenSoundIsHeardOnlyOnceItPlaysAgain) {
  const std::string heardTheButton = "start\ntap logo\nuntil heard button\nwait 2\nforget sounds\n";
  const ProgramResult forgotten = Play(heardTheButton + "expect heard button\n");
  EXPECT_EQ(forgotten.exitCode, 1);
  EXPECT_THAT(forgotten.output, AllOf(HasSubstr("script.play:6"), HasSubstr("not been played")));
  // The music still plays, and the button sounds again when it is pressed.
  const ProgramResult again =
      Play(heardTheButton + "expect heard music/home\ntap logo\nexpect heard button\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

// The closing anchor requires the statistics to be the last line, with nothing printed after them.
TEST_F(PlaytestTest, StatsEndTheOutput) {
  EXPECT_THAT(
      Play("start Playroom\nwait 0.1\n", "--stats").output,
      ContainsRegex("\\{\"frames\": 8, .*\"dropped_frames\": [0-9]+, \"late_pictures\": [0-9]+, .*\\}\n$"));
}

// Whole outputs are compared, so a run must print nothing that depends on the real clock or on the
// machine. Another seed has to lead to a different output, which shows that the seed is really
// used.
TEST_F(PlaytestTest, TheMonkeyWinsWithoutTheHomeButtonAndASeedRepeats) {
  const ProgramResult first = Run("--monkey Playroom --goal PlayroomWon --seed 1");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(Run("--monkey Playroom --goal PlayroomWon --seed 1").output, first.output);
  EXPECT_NE(Run("--monkey Playroom --goal PlayroomWon --seed 2").output, first.output);
}

// The exit code alone would not tell a stall from another failure, so the text must name both the
// stall and the win that was waited for.
TEST_F(PlaytestTest, TheMonkeyReportsAStall) {
  const ProgramResult result = Run("--monkey PlayroomUnwinnable --goal PlayroomWon --minutes 10");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, AllOf(HasSubstr("stalled"), HasSubstr("the win")));
}

// Without a goal, running out of time is a success. The run lasts 1.5 minutes, or 90 seconds, so a
// report every 60 seconds comes at 0 and at 60 and the next would fall after the end. The
// expression lets no other line stand between those two reports.
TEST_F(PlaytestTest, TheMonkeyWithoutAGoalWandersUntilTheTimeIsUpAndReportsScenesAndMemory) {
  const ProgramResult result = Run("--monkey PlayroomUnwinnable --goal '' --minutes 1.5 --memory-every 60");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, ContainsRegex("^scene 0\\.0 PlayroomUnwinnable [0-9.]+\n"
                                           "memory 0\\.0 [0-9.]+\n"
                                           "memory 60\\.0 [0-9.]+\n"
                                           "(.*\n)*game time: [0-9.]+ s\n$"));
}

// A step is followed directly by a memory line, whatever the interval. The report at 0.0 before it
// is optional, and the expression has no closing anchor, so later output is not checked.
TEST_F(PlaytestTest, TheMemoryOfALevelIsReportedStepByStep) {
  const ProgramResult result = Run("--monkey Level2 --goal '' --minutes 0.2 --memory-every 5");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, ContainsRegex("^scene 0\\.0 Level2 [0-9.]+\n"
                                           "(memory 0\\.0 [0-9.]+\n)?"
                                           "step 0\\.0 MakeClean\n"
                                           "memory [0-9.]+ [0-9.]+\n"));
}

TEST_F(PlaytestTest, PreferencesAreReadAsTheGameWould) {
  const fs::path file = folder.Path() / "preferences.txt";
  // Each entry holds the file's text, the exit code and part of the output. Keys are printed with
  // a tab between them, and "a key" comes before "audio" although the file has them the other way
  // round. The end line is what makes a file complete: alone it is a valid file without keys,
  // while a file lacking it does not load.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"int \"audio\" \"1\"\nstring \"a key\" \"x\"\nend\n", 0, "a key\taudio\n"},
      {"end\n", 0, "\n"},
      {"int \"audio\" \"1\"\n", 1, "does not load"},
      {"", 1, "does not load"},
  };
  for (const auto& [text, exitCode, output] : cases) {
    std::ofstream(file) << text;
    const ProgramResult result = RunProgram(fmt::format("playtest --read-preferences '{}'", file.string()));
    EXPECT_EQ(result.exitCode, exitCode) << text;
    EXPECT_THAT(result.output, HasSubstr(output)) << text;
  }
  EXPECT_EQ(RunProgram("playtest --read-preferences /nowhere/preferences.txt").exitCode, 1);
}

}  // namespace

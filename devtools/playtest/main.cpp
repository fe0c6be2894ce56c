/*
 * Reads the command line, runs one of four modes and gives the outcome as the exit code. Printing
 * the keys of a preferences file needs no stage and returns early. The check, a script or the
 * monkey runs inside `Perform`, which turns a `PlayFailure` into a message and a report by the
 * stage, while other exceptions end in the handler around `main`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/ad_ids_option.h"
#include "engine/scene/builder.h"
#include "engine/storage/preference_text.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"
#include "playtest/stage.h"

namespace {

/// Prints the keys of a preferences file, split by tabs, if it is whole, as the game writes it.
int ReadPreferences(const std::filesystem::path& file) {
  std::ifstream text(file, std::ios::binary);
  // A file that cannot be opened and one that does not parse both end as an empty optional, and so
  // in the same message and exit code 1.
  const auto values = text ? ParsePreferences(text) : std::nullopt;
  if (!values) {
    fmt::print(stderr, "{} does not load\n", file.string());
    return 1;
  }
  std::string keys;
  for (const auto& entry : *values) keys += (keys.empty() ? "" : "\t") + entry.first;
  fmt::print("{}\n", keys);
  return 0;
}

void Check() {
  if (!CheckAllSceneFiles()) throw PlayFailure("a scene or template is faulty");
}

bool Perform(Stage& stage, const std::function<void()>& play) try {
  play();
  // Inside the `try`, so a `PlayFailure` thrown while finishing fails the run as well. It is
  // skipped when the play itself has failed.
  stage.Finish();
  return true;
} catch (const PlayFailure& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  stage.ReportFailure();
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  StageOptions options;
  std::string script;
  MonkeyOptions monkey;
  bool check = false;
  std::filesystem::path preferences;

  CLI::App command("Plays the game without a display, through the pointer alone. See docs/playtest.md.");
  command.add_option("--seed", options.application.seed, "Seed the random numbers");
  command.add_option("--data", options.application.dataFolder, "Keep the preferences here")->type_name("DIR");
  command.add_option("--shots", options.shots, "Save the shots here")->type_name("DIR");
  command.add_flag("--stats", options.stats, "Draw every frame and print the timings");
  command.add_option("--goal", monkey.goal, "The scene at which the monkey is done")->capture_default_str();
  command.add_option("--minutes", monkey.minutes, "The game time that the monkey has")->capture_default_str();
  command.add_flag("--trace", monkey.trace, "Print the monkey's gestures, and take a shot now and then");
  command
      .add_option("--memory-every", options.watch.memorySeconds,
                  "Print the peak memory of each such span of game time, and each new scene")
      ->type_name("SECONDS");
  command.add_option("--save-log", options.watch.saveLog, "Append the keys of each save to this file")
      ->type_name("FILE");
  AddAdIdsOption(command, options.application.adIds);
  // None or two of these is a parse error, so the code below can tell the mode by which variable
  // has been filled.
  CLI::App* mode = command.add_option_group("What to do")->require_option(1);
  mode->add_option("SCRIPT", script, "Play this script");
  mode->add_option("--monkey", monkey.scene, "Play this scene as a toddler would")->type_name("SCENE");
  mode->add_flag("--check", check, "Load every scene and template, strictly");
  mode->add_option("--read-preferences", preferences, "Print the keys of this file, if it is whole")
      ->type_name("FILE");
  // On a parse error or a call for help this macro returns from `main` with the library's own exit
  // code.
  CLI11_PARSE(command, argc, argv);
  if (!preferences.empty()) return ReadPreferences(preferences);

  Stage stage(options);
  const bool held = Perform(stage, [&] {
    if (check) return Check();
    // The script is read in here so that a `PlayFailure` from reading is reported like one from
    // playing.
    if (monkey.scene.empty()) return PlayScript(ReadScript(script), stage);
    RunMonkey(monkey, options.application.seed, stage);
  });
  // Printed after a failed run too, since `Perform` returns false instead of throwing on a
  // `PlayFailure`.
  if (!monkey.scene.empty()) fmt::print("game time: {:.1f} s\n", stage.Seconds());
  return held ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

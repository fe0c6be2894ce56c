#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/ad_ids_option.h"
#include "engine/scene/builder.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"
#include "playtest/stage.h"

namespace {

void Check() {
  if (!CheckAllSceneFiles()) throw PlayFailure("a scene or template is faulty");
}

bool Perform(Stage& stage, const std::function<void()>& play) try {
  play();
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

  CLI::App command("Plays the game without a display, through the pointer alone. See docs/playtest.md.");
  command.add_option("--seed", options.application.seed, "Seed the random numbers");
  command.add_option("--data", options.application.dataFolder, "Keep the preferences here")->type_name("DIR");
  command.add_option("--shots", options.shots, "Save the shots here")->type_name("DIR");
  command.add_flag("--stats", options.stats, "Draw every frame and print the timings");
  command.add_option("--goal", monkey.goal, "The scene at which the monkey is done")->capture_default_str();
  command.add_option("--minutes", monkey.minutes, "The game time that the monkey has")->capture_default_str();
  command.add_flag("--trace", monkey.trace, "Print the monkey's gestures, and take a shot now and then");
  AddAdIdsOption(command, options.application.adIds);
  CLI::App* mode = command.add_option_group("What to do")->require_option(1);
  mode->add_option("SCRIPT", script, "Play this script");
  mode->add_option("--monkey", monkey.scene, "Play this scene as a toddler would")->type_name("SCENE");
  mode->add_flag("--check", check, "Load every scene and template, strictly");
  CLI11_PARSE(command, argc, argv);

  Stage stage(options);
  const bool held = Perform(stage, [&] {
    if (check) return Check();
    if (monkey.scene.empty()) return PlayScript(ReadScript(script), stage);
    RunMonkey(monkey, options.application.seed, stage);
  });
  if (!monkey.scene.empty()) fmt::print("game time: {:.1f} s\n", stage.Seconds());
  return held ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

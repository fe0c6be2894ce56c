/*
 * Parses the command line, opens the window and plays until a quit. The options come first, so a
 * bad one ends the program before a window opens. An exception from any later stage is logged and
 * gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/ad_ids_option.h"
#include "app/application.h"
#include "app/data_folder_option.h"
#include "app/main_loop.h"
#include "app/start_up.h"
#include "engine/core/log.h"

int main(int argc, char** argv) try {
  // A fresh seed makes each run differ, in place of the default of 1.
  ApplicationOptions options{.seed = std::random_device()()};
  bool fullscreen = false;
  std::string scene(kFirstScene);

  CLI::App command("Pebble Treat Corner: cook treats and make edible makeup.");
  AddDataFolderOption(command, options.dataFolder);
  command.add_flag("--fullscreen", fullscreen, "Fill the display");
  command.add_flag("--debug", options.debug, "Log everything and switch on the developer's aids");
  command.add_option("--scene", scene, "Open this scene first")->type_name("NAME");
  AddAdIdsOption(command, options.adIds);
  // Returns from `main` after `--help` or a parse error, with CLI11's exit code.
  CLI11_PARSE(command, argc, argv);

  Window& window = OpenWindowWhileIndexing([&]() -> Window& { return OpenGameWindow(fullscreen); });
  Application application(options);
  application.Start(scene);
  RunMainLoop(application, window);
} catch (const std::exception& error) {
  LogError(error.what());
  return 1;
}

/*
 * Sets up the engine's global state for one run and takes it down again. The constructor sets the
 * data folder before it opens the preferences, which lie in it. `Start` then loads a scene, `Step`
 * runs it frame by frame, and the destructor undoes the set-up.
 */
#include "app/application.h"

#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

Application::Application(const ApplicationOptions& options) {
  ReturnLargeBlocksWhenFreed();
  SetDebugRun(options.debug);
  SetVerboseLog(options.debug);
  Random() = RandomStream(options.seed);
  Device() = {.adIds = options.adIds};
  SetDataFolder(options.dataFolder);
  Preferences::Open(DataFolder() / "preferences.txt");
}

Application::~Application() {
  // The scene goes first, as a component may write a preference as it is destroyed.
  Lifecycle::DestroyEverything();
  Preferences::Save();
  Preferences::Flush();
  ResetEngine();
  SetDataFolder({});
}

void Application::Start(std::string_view scene) {
  if (!Device().adIds.empty()) Build(ExpandBlueprints(Data::Load("ads/services.yaml")));
  LoadScene(scene);
}

void Application::Step(const std::function<void()>& draw) {
  const bool hadFocus = Input::HasFocus();
  RunFrame(draw);
  // Comparing the focus on both sides of the frame saves once per loss, not on every frame spent
  // without it.
  if (hadFocus && !Input::HasFocus()) Preferences::Save();
}

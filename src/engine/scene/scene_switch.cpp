#include "engine/scene/scene_switch.h"

#include <fmt/format.h>

#include <chrono>
#include <future>

#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/scene/builder.h"
#include "engine/scene/catalog.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace {

// A fixed count, not "when the reading is done", so that a run does not depend on the machine's speed.
constexpr int kFramesToRead = 12;

struct Request {
  std::string name;
  std::int64_t frame;
  std::future<std::vector<Blueprint>> blueprints;
};

std::optional<Request> request;
std::string currentScene;
double longestLoadMs = 0;
double totalLoadMs = 0;

void RequestScene(std::string_view name, std::launch launch, int frames) {
  const auto path = FindInCatalog(FileKind::Scene, name);
  if (!path) return LogError(fmt::format("there is no scene \"{}\"", name));
  request = {std::string(name), Clock::Frame() + frames,
             std::async(launch, [path] { return ReadBlueprints(FileKind::Scene, *path); })};
}

// The new scene is built first, so that a faulty one leaves the old one standing.
void SwitchTo(Request next) {
  const std::vector<NodeRef> roots = BuildAsleep(next.blueprints.get(), {});
  Lifecycle::DestroyScene(roots);
  TrimHeap();
  currentScene = next.name;
  OnSceneLoaded()();
  Lifecycle::Wake(roots);
  // What destroys itself when created, as a second copy of a service does, must not start or be drawn.
  Lifecycle::ApplyDestruction();
  OnSceneBuilt()();
}

}  // namespace

Event<>& OnSceneLoaded() {
  static Event<> event;
  return event;
}

Event<>& OnSceneBuilt() {
  static Event<> event;
  return event;
}

void LoadScene(std::string_view name) { RequestScene(name, std::launch::deferred, 0); }

Wait LoadSceneAsync(std::string_view name) {
  RequestScene(name, std::launch::async, kFramesToRead);
  return Until([] { return !request; }, fmt::format("the scene {} to load", name));
}

const std::string& CurrentScene() { return currentScene; }

void ApplySceneSwitch() {
  if (!request || Clock::Frame() < request->frame) return;
  const auto start = std::chrono::steady_clock::now();
  Guarded([] { SwitchTo(*std::exchange(request, std::nullopt)); });
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  longestLoadMs = std::max(longestLoadMs, taken.count());
  totalLoadMs += taken.count();
}

void ResetSceneSwitch() {
  request.reset();
  currentScene.clear();
}

double LongestSceneLoadMs() { return longestLoadMs; }

double TotalSceneLoadMs() { return totalLoadMs; }

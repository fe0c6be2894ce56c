/*
 * Brings components into line with their flags and calls their hooks. Refresh compares what a
 * component should be with what it is and feeds two lists: `awaitingStart`, drained by RunStarts,
 * and `scheduled`, walked by RunHook and NotifyFocus. DestroyLater only notes an object;
 * ApplyDestruction frees it once its time has come, after retiring its components.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clock.h"
#include "engine/routine/scheduler.h"

namespace {

struct Doomed {
  Ref<Object> object;
  double when;
};

// In the order of enabling. Entries that no longer run are swept out at the frame's end.
std::vector<Ref<Component>> scheduled;
std::vector<Ref<Component>> awaitingStart;
std::vector<Doomed> doomed;

}  // namespace

// `isAwake` is asked afresh after OnCreate, which may itself deactivate the node. Each flag is set
// before its hook runs, so a nested Refresh from inside the hook does not run it again.
void Lifecycle::Refresh(Component& component) {
  const auto isAwake = [&] { return component.node_->IsActive() && !component.destroyed_; };
  if (!isAwake()) Scheduler::StopOwnedBy(component);
  if (isAwake() && !std::exchange(component.created_, true)) Guarded([&] { component.OnCreate(); });

  const bool shouldRun = isAwake() && component.enabled_;
  if (std::exchange(component.running_, shouldRun) == shouldRun) return;
  if (!shouldRun) return Guarded([&] { component.OnDisable(); });
  // Disabled and enabled again before the sweep, a component keeps its one entry and its place.
  if (!std::exchange(component.scheduled_, true)) scheduled.emplace_back(&component);
  if (!component.started_) awaitingStart.emplace_back(&component);
  Guarded([&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  // Walks by index up to the live size: an OnStart that enables another component lengthens the
  // list, and that one starts in this same pass.
  for (size_t i = 0; i < awaitingStart.size(); ++i) {
    Component* component = awaitingStart[i].Pointer();
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  awaitingStart.clear();
}

void Lifecycle::RunHook(void (Component::*hook)()) {
  // The count is taken first, so whatever a hook enables waits for the next pass.
  for (size_t i = 0, count = scheduled.size(); i < count; ++i) {
    Component* component = scheduled[i].Pointer();
    if (component && component->running_ && component->started_) Guarded([&] { (component->*hook)(); });
  }
}

void Lifecycle::NotifyFocus(bool hasFocus) {
  for (const Ref<Component>& component : std::vector(scheduled)) {
    if (component && component->running_) Guarded([&] { component->OnFocusChanged(hasFocus); });
  }
}

void Lifecycle::DestroyLater(Ref<Object> object, float delay) {
  if (object) doomed.push_back({object, Clock::Now() + delay});
}

void Lifecycle::ApplyDestruction() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (!Clock::HasReached(Clock::Now(), doomed[i].when)) continue;
    // Copied, because a hook run by Free may call DestroyLater and move the vector's elements.
    const Ref<Object> object = doomed[i].object;
    if (const auto node = object.As<Node>()) Free(*node);
    if (const auto component = object.As<Component>()) Free(*component);
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
  std::erase_if(scheduled, [](const Ref<Component>& ref) {
    Component* component = ref.Pointer();
    // This assigns as well as tests: a component that stopped running loses both entry and flag,
    // so enabling it later appends it anew.
    return !component || !(component->scheduled_ = component->running_);
  });
}

// All of the scene is retired before any of it is freed, so that a hook finds its neighbours.
void Lifecycle::DestroyScene(const std::vector<NodeRef>& spared) {
  std::vector<NodeRef> roots = TreeTop().Children();
  std::erase_if(roots, [&](NodeRef root) { return root->kept_ || std::ranges::count(spared, root) > 0; });
  for (NodeRef root : roots) RetireAllWithin(*root);
  for (NodeRef root : roots) {
    if (root) Free(*root);
  }
}

void Lifecycle::DestroyEverything() {
  DestroyScene();
  while (TreeTop().ChildCount() > 0) Free(*TreeTop().Child(0));
  ApplyDestruction();
}

void Lifecycle::Retire(Component& component) {
  // Set first, so that Refresh finds the component no longer awake, stops its routines and runs
  // OnDisable if it was running.
  if (std::exchange(component.destroyed_, true)) return;
  Refresh(component);
  if (component.created_) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::RetireAllWithin(Node& node) {
  // A hook may move a child to safety, or add components under the dying node: so look again each time.
  for (bool retiredAny = true; std::exchange(retiredAny, false);) {
    for (Ref<Component> component : node.GetAllInChildren<Component>(true)) {
      if (component->destroyed_ || !component->node_->IsWithin(&node)) continue;
      retiredAny = true;
      Retire(*component);
    }
  }
}

void Lifecycle::Free(Node& node) {
  RetireAllWithin(node);
  // The returned owner is dropped at once, which destroys the node and all below it.
  node.Detach();
}

void Lifecycle::Free(Component& component) {
  Retire(component);
  component.node_->Remove(&component);
}

NodeRef Lifecycle::CreateAsleep(std::string name, NodeRef parent) {
  const NodeRef node = Node::Create(std::move(name), parent);
  // False even under an active parent; otherwise InheritActive would see no change in Wake and
  // collect nothing.
  node->active_ = false;
  return node;
}

void Lifecycle::Wake(const std::vector<NodeRef>& roots) {
  std::vector<Ref<Component>> woken;
  for (NodeRef root : roots) root->InheritActive(woken);
  for (Ref<Component> component : woken) Refresh(*component);
}

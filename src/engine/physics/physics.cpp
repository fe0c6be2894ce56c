#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/physics/triggers.h"

namespace {

// Exists only while something can fall, so that other frames cost nothing.
std::optional<Simulation> simulation;
Triggers triggers;

bool IsAnyBodyDynamic() {
  return std::ranges::any_of(RunningBodies(), [](Ref<Body> body) { return body->type == BodyType::Dynamic; });
}

}  // namespace

void Physics::Step() {
  if (IsAnyBodyDynamic()) {
    if (!simulation) simulation.emplace();
    simulation->Step();
  } else {
    simulation.reset();
  }
  triggers.Step();
}

void Physics::Reset() {
  simulation.reset();
  triggers = {};
}

/*
 * Keeps the list of running bodies, which they join and leave as they are enabled and disabled,
 * and finds the body that a node belongs to.
 */
#include "engine/physics/body.h"

#include "engine/scene/wiring.h"

namespace {

std::vector<Ref<Body>> running;

}  // namespace

void Read(const Data& data, BodyType& type) {
  ReadEnum(data, type, {{"Dynamic", BodyType::Dynamic}, {"Static", BodyType::Static}});
}

const std::vector<Ref<Body>>& RunningBodies() { return running; }

Ref<Body> BodyAbove(NodeRef node) {
  if (!node) return {};
  const auto body = node->Get<Body>();
  // A body that is not running is passed over, and the search goes on from the parent.
  return body && body->IsRunning() ? body : BodyAbove(node->Parent());
}

void Body::OnEnable() { running.emplace_back(this); }
void Body::OnDisable() { std::erase(running, Ref(this)); }

COMPONENT(Body, Component) {
  FIELD(type, gravityScale, damping, friction, bounciness, fixedRotation);
  wiring.Shorthand("type");
}

COMPONENT(Hinge, Component) { FIELD(connectedBody, anchor, connectedAnchor); }

#include "engine/physics/triggers.h"

#include "engine/physics/body.h"
#include "engine/physics/shape.h"

namespace {

bool IsListening(const Collider& collider) {
  return !collider.onTriggerEnter.IsEmpty() || !collider.onTriggerStay.IsEmpty() ||
         !collider.onTriggerExit.IsEmpty();
}

/// What is asked of a collider for every pair, looked up once a step.
struct Candidate {
  Ref<Collider> collider;
  const Body* body;
  bool isTrigger;
};

std::vector<Candidate> Candidates() {
  std::vector<Candidate> candidates;
  for (Ref<Collider> collider : RunningColliders()) {
    candidates.push_back({collider, BodyAbove(collider->GetNode()).Pointer(), collider->isTrigger});
  }
  return candidates;
}

// Two colliders without any body have the same one: none.
bool CanTrigger(const Candidate& a, const Candidate& b) {
  return (a.isTrigger || b.isTrigger) && a.body != b.body;
}

}  // namespace

std::vector<Triggers::Contact> Triggers::FindContacts() {
  std::vector<Contact> contacts;
  if (RunningBodies().empty()) return contacts;
  const std::vector<Candidate> candidates = Candidates();
  for (const Candidate& listener : candidates) {
    if (!IsListening(*listener.collider)) continue;
    const Shape shape = listener.collider->WorldShape();
    for (const Candidate& other : candidates) {
      if (CanTrigger(listener, other) && shape.Overlaps(other.collider->WorldShape()))
        contacts.push_back({listener.collider, other.collider});
    }
  }
  return contacts;
}

void Triggers::Step() {
  const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
  for (const Contact& contact : before) {
    const bool hasEnded = std::ranges::count(contacts_, contact) == 0;
    if (hasEnded && contact.listener && contact.other) contact.listener->onTriggerExit(contact.other);
  }
  for (const Contact& contact : contacts_) {
    const auto& [listener, other] = contact;
    // An earlier handler may have switched one of them off.
    if (!listener->IsRunning() || !other->IsRunning()) continue;
    (std::ranges::count(before, contact) == 0 ? listener->onTriggerEnter : listener->onTriggerStay)(other);
  }
}

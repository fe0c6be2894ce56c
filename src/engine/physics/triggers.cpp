#include "engine/physics/triggers.h"

#include "engine/physics/body.h"
#include "engine/physics/shape.h"

namespace {

bool IsListening(const Collider& collider) {
  return !collider.onTriggerEnter.IsEmpty() || !collider.onTriggerStay.IsEmpty() ||
         !collider.onTriggerExit.IsEmpty();
}

// Two colliders without any body have the same one: none.
bool CanTrigger(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) && BodyAbove(a.GetNode()) != BodyAbove(b.GetNode());
}

}  // namespace

std::vector<Triggers::Contact> Triggers::FindContacts() {
  std::vector<Contact> contacts;
  if (RunningBodies().empty()) return contacts;
  for (Ref<Collider> listener : RunningColliders()) {
    if (!IsListening(*listener)) continue;
    const Shape shape = listener->WorldShape();
    for (Ref<Collider> other : RunningColliders()) {
      if (CanTrigger(*listener, *other) && shape.Overlaps(other->WorldShape()))
        contacts.push_back({listener, other});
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

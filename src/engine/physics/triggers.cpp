#include "engine/physics/triggers.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/body.h"
#include "engine/physics/shape.h"

namespace {

using Contact = Triggers::Contact;

bool IsListening(Ref<Collider> collider) {
  return !collider->onTriggerEnter.IsEmpty() || !collider->onTriggerStay.IsEmpty() ||
         !collider->onTriggerExit.IsEmpty();
}

/// What is asked of a collider for every pair, looked up once a step.
struct Candidate {
  Ref<Collider> collider;
  Shape shape;
  const Body* body;
  bool isTrigger, isListening;
  std::vector<Ref<Collider>> touched;
};

std::vector<Candidate> Candidates() {
  std::vector<Candidate> candidates;
  for (Ref<Collider> collider : RunningColliders()) {
    candidates.push_back({collider,
                          collider->WorldShape(),
                          BodyAbove(collider->GetNode()).Pointer(),
                          collider->isTrigger,
                          IsListening(collider),
                          {}});
  }
  return candidates;
}

// Two colliders without any body have the same one: none.
bool CanTrigger(const Candidate& a, const Candidate& b) {
  return (a.isListening || b.isListening) && (a.isTrigger || b.isTrigger) && a.body != b.body;
}

/// Sweeps from left to right, so that only colliders which share some x are compared, and each pair once.
void NoteOverlaps(std::vector<Candidate>& candidates) {
  std::vector<Candidate*> row;
  for (Candidate& candidate : candidates) row.push_back(&candidate);
  std::ranges::stable_sort(row, {}, [](const Candidate* each) { return each->shape.Bounds().min.x; });
  for (size_t left = 0; left < row.size(); ++left) {
    Candidate& a = *row[left];
    const float edge = a.shape.Bounds().max.x;
    for (size_t right = left + 1; right < row.size() && row[right]->shape.Bounds().min.x <= edge; ++right) {
      Candidate& b = *row[right];
      if (!CanTrigger(a, b) || !a.shape.Overlaps(b.shape)) continue;
      if (a.isListening) a.touched.push_back(b.collider);
      if (b.isListening) b.touched.push_back(a.collider);
    }
  }
}

/// By listener, in the order of enabling, and then from left to right.
std::vector<Contact> FindContacts() {
  if (RunningBodies().empty() || std::ranges::none_of(RunningColliders(), IsListening)) return {};
  std::vector<Candidate> candidates = Candidates();
  NoteOverlaps(candidates);
  std::vector<Contact> contacts;
  for (const Candidate& listener : candidates) {
    for (Ref<Collider> other : listener.touched) contacts.push_back({listener.collider, other});
  }
  return contacts;
}

/// Of living colliders, each has a slot of its own.
std::uint64_t KeyOf(const Contact& contact) {
  return std::uint64_t{contact.listener.Id().index} << 32 | contact.other.Id().index;
}

std::unordered_set<std::uint64_t> KeysOf(const std::vector<Contact>& contacts) {
  std::unordered_set<std::uint64_t> keys(contacts.size());
  for (const Contact& contact : contacts) keys.insert(KeyOf(contact));
  return keys;
}

}  // namespace

void Triggers::Step() {
  std::vector<Contact> before = std::exchange(contacts_, FindContacts());
  std::erase_if(before, [](const Contact& contact) { return !contact.listener || !contact.other; });
  const auto earlier = KeysOf(before), present = KeysOf(contacts_);
  for (const Contact& contact : before) {
    if (!present.contains(KeyOf(contact))) contact.listener->onTriggerExit(contact.other);
  }
  for (const Contact& contact : contacts_) {
    const auto& [listener, other] = contact;
    // An earlier handler may have switched one of them off.
    if (!listener->IsRunning() || !other->IsRunning()) continue;
    (earlier.contains(KeyOf(contact)) ? listener->onTriggerStay : listener->onTriggerEnter)(other);
  }
}

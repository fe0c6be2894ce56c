/*
 * Passes on the trigger contacts of its node's colliders when they involve a listed target.
 * `OnCreate` hooks `Enter`, `Stay` and `Exit` to each own collider, and these ask `Touched` for
 * the matching entries and fire the plain event, then the one with both nodes. `TriggerTarget`
 * hooks the enter alone.
 */
#include "input/trigger_listener.h"

#include <fmt/format.h>

#include "input/scene_record.h"

template <class EventKind>
static void EachMember(TriggerListener::Events<EventKind>& events, auto visit) {
  visit("onTriggerEnter2D", events.onTriggerEnter2D);
  visit("onTriggerStay2D", events.onTriggerStay2D);
  visit("onTriggerExit2D", events.onTriggerExit2D);
}

COMPONENT(TriggerListener, Component) {
  FIELD(targetListenColliders, callBack, callBack2O, triggerOnce);
  METHOD(AddCollider, RemoveListenCollider);
}

void TriggerListener::OnCreate() {
  for (Ref<Collider> own : GetNode()->GetAll<Collider>()) {
    own->onTriggerEnter.Add(Bind(&TriggerListener::Enter));
    own->onTriggerStay.Add(Bind(&TriggerListener::Stay));
    own->onTriggerExit.Add(Bind(&TriggerListener::Exit));
  }
}

void TriggerListener::Enter(Ref<Collider> other) {
  Log("OnTriggerEnter2D");
  for (Ref<Collider> listed : Touched(other, "OnTriggerEnter2D")) {
    // The limit holds for each listed collider by itself: A, B, A gives two enters. Stays and
    // exits are not limited.
    if (triggerOnce) {
      if (std::ranges::count(entered_, listed)) continue;
      entered_.push_back(listed);
    }
    callBack.onTriggerEnter2D();
    callBack2O.onTriggerEnter2D(listed->GetNode(), GetNode());
  }
}

void TriggerListener::Stay(Ref<Collider> other) {
  for (Ref<Collider> listed : Touched(other, "OnTriggerStay2D")) {
    callBack.onTriggerStay2D();
    callBack2O.onTriggerStay2D(listed->GetNode(), GetNode());
  }
}

void TriggerListener::Exit(Ref<Collider> other) {
  for (Ref<Collider> listed : Touched(other, "OnTriggerExit2D")) {
    callBack.onTriggerExit2D();
    callBack2O.onTriggerExit2D(listed->GetNode(), GetNode());
  }
}

std::vector<Ref<Collider>> TriggerListener::Touched(Ref<Collider> other, std::string_view contact) const {
  // A list of its own lets the event handlers change `targetListenColliders` while the caller
  // loops.
  std::vector<Ref<Collider>> touched;
  for (Ref<Collider> listed : targetListenColliders) {
    // Compares nodes, not colliders, so touching an unlisted collider on a listed one's node
    // counts. Two listed colliders on one node give two entries.
    if (!listed || !other || listed->GetNode() != other->GetNode()) continue;
    Log(fmt::format("{} {}", contact, other->GetNode()->name));
    touched.push_back(listed);
  }
  return touched;
}

COMPONENT(TriggerTarget, Component) {}

void TriggerTarget::OnCreate() {
  for (Ref<Collider> own : GetNode()->GetAll<Collider>()) {
    own->onTriggerEnter.Add(Bind([this](Ref<Collider> other) { OnTriggerEnter(other); }));
  }
}

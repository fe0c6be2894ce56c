#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Raises the trigger events of colliders. Only those that have a listener are looked at.
class Triggers {
 public:
  void Step();

 private:
  struct Contact {
    Ref<Collider> listener, other;

    bool operator==(const Contact&) const = default;
  };

  static std::vector<Contact> FindContacts();

  std::vector<Contact> contacts_;
};

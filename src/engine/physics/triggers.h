#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Raises the trigger events of colliders. Only those that have a listener are looked at.
class Triggers {
 public:
  struct Contact {
    Ref<Collider> listener, other;
  };

  void Step();

 private:
  std::vector<Contact> contacts_;
};

#pragma once

#include <string>

#include "engine/scene/component.h"

class Collider;

/// What the tool logic notes about one tool or target.
class HandleTarget : public Component {
 public:
  NodeRef arrow;  ///< The child "Arrow", if there is one.
  Ref<Collider> col;

  std::string userData;
  int userInteger = 0;
  float userFloat = 0;
  bool userBool = false;
  NodeRef userGameObject;

 private:
  void OnStart() override;
};

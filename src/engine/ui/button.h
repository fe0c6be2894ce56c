#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

/// Raises `onClick` when a graphic of its node, or of one below, is clicked.
class Button : public Control {
 public:
  Event<> onClick;

 protected:
  void OnClicked() override { onClick(); }
};

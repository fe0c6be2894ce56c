#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// Turns the line on its node into a rope: a chain of hinged bodies, one a point, which the line then
/// follows.
class LineRendererTest : public Component {
 public:
  NodeRef control;         ///< Holds the first link.
  bool setupRope = false;  ///< Set it to build the rope at the next update.

  void SetupRope();

 private:
  void OnCreate() override;
  void Update() override;
  void FixedStep() override;

  Ref<LineRenderer> render;
};

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

/// A logo that squashes and stretches when tapped, and ignores taps until it has settled.
class LogoController : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;

 private:
  float m_sc = 1;  ///< The scale at rest.
};

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

/// What buttons and toggles share: they answer a click, unless they are locked.
class Control : public Component, public PointerClickHandler {
 public:
  /// A control that is not interactable still keeps clicks from what lies behind and above it.
  bool interactable = true;

  /// Enabled and interactable, and so is every alpha group around it.
  bool IsInteractable() const;
  void OnPointerClick(PointerEvent& event) override;

 protected:
  virtual void OnClicked() = 0;
};

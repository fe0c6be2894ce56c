/*
 * Passes a pointer click on to OnClicked if nothing locks the control.
 */
#include "engine/ui/control.h"

#include "engine/scene/wiring.h"
#include "engine/ui/alpha_group.h"

COMPONENT(Control, Component) {
  FIELD(interactable);
  wiring.Method("SetInteractable",
                [](Control& control, bool interactable) { control.interactable = interactable; });
}

bool Control::IsInteractable() const {
  // Asked afresh at each click, so a change in a group needs no notice.
  return IsEnabled() && interactable && GroupEffect::Around(GetNode()).interactable;
}

void Control::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) OnClicked();
}

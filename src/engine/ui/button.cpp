/*
 * Exposes the click event to scenes, also as the component's shorthand.
 */
#include "engine/ui/button.h"

#include "engine/scene/wiring.h"

COMPONENT(Button, Control) {
  FIELD(onClick);
  wiring.Shorthand("onClick");
}

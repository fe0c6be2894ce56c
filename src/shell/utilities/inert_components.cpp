/*
 * Registers components that do nothing, so that scenes can name them; only Test has members to
 * bind.
 */
#include "shell/utilities/inert_components.h"

#include "engine/physics/body.h"
#include "engine/scene/wiring.h"
#include "painting/render_texture_painter.h"

COMPONENT(IconManager, Component) {}
COMPONENT(ProgressBarOpb, Component) {}
COMPONENT(RandomNumber, Component) {}

COMPONENT(Test, Component) {
  FIELD(painter, circleBody);
  METHOD(OnHover);
}

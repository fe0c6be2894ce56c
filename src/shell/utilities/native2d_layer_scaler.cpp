/*
 * Multiplies the canvas's scale by kPixelsPerUnit, once at start; without a canvas the layer keeps
 * its own scale.
 */
#include "shell/utilities/native2d_layer_scaler.h"

#include "engine/core/screen.h"
#include "engine/scene/wiring.h"

COMPONENT(Native2DLayerScaler, Component) { FIELD(referenceCanvas); }

void Native2DLayerScaler::OnStart() {
  if (referenceCanvas) GetNode()->SetLocalScale(referenceCanvas->GetNode()->LocalScale() * kPixelsPerUnit);
}

#pragma once

#include "engine/ui/canvas.h"

/// Scales a layer of world objects so that one of its units is a hundred of a canvas's.
class Native2DLayerScaler : public Component {
 public:
  Ref<Canvas> referenceCanvas;

 private:
  void OnStart() override;
};

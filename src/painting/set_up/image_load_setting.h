#pragma once

#include "engine/scene/component.h"

class Rig;

/// Gives the rigs of a scene a `DynamicAsset` each, which loads the texture of their material on demand.
class ImageLoadSetting : public Component {
 public:
  bool autoLoad = false;  ///< Handed on to each loader.
  // Reminders of what is still to be called, which clears them.
  bool searchArmature = false;
  bool startSet = false;
  std::vector<Ref<Rig>> armatures;

  /// Finds the active rigs on and below the scene's first `Native2DLayerScaler`.
  void StartSearch();
  /// Passes over a rig whose sprites use more than one material.
  void StartSet();

 private:
  void OnStart() override { GetNode()->name = "[ImageLoadSetting]"; }
  void GiveLoader(NodeRef rig) const;
};

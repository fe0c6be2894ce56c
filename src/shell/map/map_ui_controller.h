#pragma once

#include "engine/scene/component.h"

class RectTransform;
class Toggle;

/// The buttons along the top of the map.
class MapUIController : public Component {
 public:
  static inline Ref<MapUIController> Instance;

  Ref<Toggle> btnSound;  ///< On means muted.
  Ref<RectTransform> btnHome;

  void Init() {}
  /// Drops the buttons in, and sets the sound switch as it was saved.
  Routine ShowUI();
  /// Mutes the game or lets it sound, and saves that.
  void OnAudioChange(bool isMuted);

 private:
  void OnCreate() override { Instance = this; }
};

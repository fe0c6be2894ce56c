#pragma once

#include "engine/scene/component.h"

/// Lets the mouse wheel move the main camera between three sizes, one stop a turn.
class SceneScaleController : public Component {
 public:
  /// The zoom under way, and the stop last reached. A shrunk view is zoomed in.
  enum class SceneScaleType { sstNone, sstShrink, sstEnlarge };
  enum class SceneScaleState { sssNormal, sssShrinked, sstEnlarged };

  static constexpr float cScaleRange = 0.8f;    ///< Between two stops.
  static constexpr float cScaleFactor = 0.05f;  ///< In one frame.

  SceneScaleType scaleType = SceneScaleType::sstNone;
  SceneScaleState scaleState = SceneScaleState::sssNormal;

 private:
  void OnStart() override;
  void Update() override;

  void ReadWheel();
  void ZoomTowards(SceneScaleState stop);
  float SizeAt(SceneScaleState stop) const;

  float normalCameraSize_ = 0;
};

/// Hangs its node under a new pivot, "ParentObject", which lies opposite it across the world's origin.
class ZoomTool : public Component {
 public:
  NodeRef textmanager;  ///< Kept at this node's position while its box collider is enabled.
  NodeRef parentObject;

 private:
  void OnStart() override;
  void Update() override;
};

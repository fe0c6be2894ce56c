#pragma once

#include "engine/scene/component.h"

class CollisionTriggerTool;
class Particles;

/// Marks a line to cut along. Its child "Tip" holds the mark to copy, and its child "Part" the particles.
class LineTipCOntroller : public Component {
 public:
  void PlayParticleAt(Vec3 position);
  /// Runs `length` marks out from a world position: downwards, or to the right.
  void ShowCutmeatTips(Vec3 position, bool isVertical, int length);
  /// Hides the line.
  void REsetTips();
  /// Does nothing.
  void OnKnife(Ref<CollisionTriggerTool>, NodeRef, Action) {}

 private:
  void OnCreate() override;
  void AddMark(int place);

  NodeRef tip_;
  Ref<Particles> particles_;
};

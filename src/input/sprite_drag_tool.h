#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/picture.h"

class Particles;
class Sprite;
class SpriteDrag;

/// Dresses the `SpriteDrag` of its node as a tool. Every field is optional.
class SpriteDragTool : public Component {
 public:
  Picture usedSprite;  ///< Shown while it is held.
  Event<> onDragMove;  ///< It has moved further than `moveDistance` in one frame.
  std::string beginDragSoundPath;
  std::string draggingSoundPath;      ///< Looped while it is held.
  std::string hoverSoundPath;         ///< Started by others; stopped at the release.
  std::string startDragSoundTipPath;  ///< Spoken at the pick-up.
  Ref<Particles> dragingParticle;
  NodeRef tips;            ///< Hidden for good at the pick-up.
  NodeRef draggingTips;    ///< Shown while it is held.
  Ref<Collider> dragZone;  ///< It cannot be dragged out of the box around this.
  float moveDistance = 0.02f;

 protected:
  void OnStart() override;
  void OnDisable() override { OnEndDragAction(); }
  virtual void OnDragAction();
  virtual void OnBeginDragAction();
  virtual void OnEndDragAction();

 private:
  void StartSounds();
  void StopSounds();

  Ref<SpriteDrag> drag_;
  Ref<Sprite> sprite_;
  Picture restingPicture_;
  Vec2 lastPosition_{0};
};

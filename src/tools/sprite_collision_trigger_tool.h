#pragma once

#include <string>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/render/picture.h"

class Particles;
class Sprite;
class SpriteDrag;

/// A sprite, moved by the `SpriteDrag` of its node, that tells when it is over one of its targets. Their
/// colliders are on only while it is dragged.
class SpriteCollisionTriggerTool : public Component {
 public:
  Picture usedSprite;  ///< Shown while dragged.
  NodeRef shadow;      ///< Hidden from the pick-up until the sprite is back.
  std::vector<Ref<Collider>> cols;
  /// At most one hover event until the sprite is back.
  bool sendHoverOnce = false;
  Event<> onHover, onBeginDrag, onEndDrag;
  std::string beginDragSoundPath, draggingSoundPath, hoverSoundPath, startDragSoundTipPath;
  Ref<Particles> dragingParticle;
  NodeRef tips;          ///< Hidden at the pick-up.
  NodeRef draggingTips;  ///< Shown while dragged.

  /// The target it is over, or none.
  Ref<Collider> HoverCollider2D() const { return m_hoverCollider2D; }
  const Picture& DefaultSprite() const { return m_default; }

  // Messages of the drag.
  /// Another sprite is dragged over this one.
  virtual void OnToolHover(NodeRef /*dragged*/) {}
  /// Only the first hit counts.
  virtual void OnToolHover(ColliderHits hoverObjs);
  virtual void OnToolHoverOut();

 protected:
  void OnStart() override;
  void OnDisable() override;
  virtual void OnBeginDragAction(Ref<SpriteDrag> drag);
  virtual void OnEndDragAction(Ref<SpriteDrag> drag);
  virtual void OnTweenBackAction(Ref<SpriteDrag> drag);

 private:
  void EnableTargets(bool enabled);

  Ref<SpriteDrag> m_drag;
  bool m_isSendedHover = false;
  Ref<Collider> m_hoverCollider2D;
  Ref<Sprite> m_render;
  Picture m_default;
};

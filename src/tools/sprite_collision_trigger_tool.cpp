/*
 * Turns the drag events of a sibling `SpriteDrag` into picture, tip, sound and particle changes,
 * and reports contact with a target. A cycle runs from the begin action through hover messages to
 * the end action, and closes with the tween back. The hover messages arrive by name, so the
 * strings set in OnStart must match the wired methods. The hover flag outlives the end of the drag
 * and is cleared at the return or on disabling.
 */
#include "tools/sprite_collision_trigger_tool.h"

#include <algorithm>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "tools/optional_nodes.h"
#include "tools/tool_sounds.h"

COMPONENT(SpriteCollisionTriggerTool, Component) {
  FIELD(usedSprite, shadow, cols, sendHoverOnce, onHover, onBeginDrag, onEndDrag);
  FIELD(beginDragSoundPath, draggingSoundPath, hoverSoundPath, startDragSoundTipPath);
  FIELD(dragingParticle, tips, draggingTips);
  METHOD(OnToolHoverOut);
  wiring.Method("OnToolHover",
                [](SpriteCollisionTriggerTool& tool, NodeRef over) { tool.OnToolHover(over); });
  wiring.Method("OnToolHover",
                [](SpriteCollisionTriggerTool& tool, ColliderHits hits) { tool.OnToolHover(hits); });
}

void SpriteCollisionTriggerTool::OnStart() {
  EnableTargets(false);
  m_drag = Sibling<SpriteDrag>();
  m_drag->OnBeginDragAction.Add(Bind(&SpriteCollisionTriggerTool::OnBeginDragAction));
  m_drag->OnEndDragAction.Add(Bind(&SpriteCollisionTriggerTool::OnEndDragAction));
  m_drag->OnTweenBackAction.Add(Bind(&SpriteCollisionTriggerTool::OnTweenBackAction));
  m_drag->sendHoverEvent = true;
  m_drag->onHoverMethodName = "OnToolHover";
  m_drag->onHoverOutMethodName = "OnToolHoverOut";
  // Has to come before the lookup below, because the swapped picture belongs to the drag target,
  // which may be another node.
  if (!m_drag->dragTarget) m_drag->dragTarget = GetNode();
  m_render = m_drag->dragTarget->Get<Sprite>();
  if (m_render) m_default = m_render->picture;
}

void SpriteCollisionTriggerTool::OnDisable() {
  // Leaving early may mean that no tween back follows, so the flag is cleared here. The end action
  // then runs even without a drag, and so does `onEndDrag`.
  m_isSendedHover = false;
  OnEndDragAction(m_drag);
}

void SpriteCollisionTriggerTool::EnableTargets(bool enabled) {
  for (Ref<Collider> target : cols) {
    if (target) target->SetEnabled(enabled);
  }
}

void SpriteCollisionTriggerTool::OnBeginDragAction(Ref<SpriteDrag>) {
  if (dragingParticle) dragingParticle->Play();
  SetActiveIfSet(draggingTips, true);
  SetActiveIfSet(tips, false);
  PlayEffect(beginDragSoundPath);
  StartLoop(draggingSoundPath);
  PlayMusic({}, startDragSoundTipPath, false);
  EnableTargets(true);
  SetActiveIfSet(shadow, false);
  if (usedSprite && m_render) m_render->picture = usedSprite;
  onBeginDrag();
}

void SpriteCollisionTriggerTool::OnToolHover(ColliderHits hoverObjs) {
  if (hoverObjs.empty() || (sendHoverOnce && m_isSendedHover)) return;
  const Ref<Collider> hit = hoverObjs.front();
  // Compares nodes, not colliders, so a hit on a second collider of a target's node counts too.
  const auto isHit = [&](Ref<Collider> target) { return target && target->GetNode() == hit->GetNode(); };
  if (std::ranges::none_of(cols, isHit)) return;
  // A single event gets a one-shot effect; otherwise the sound loops until OnToolHoverOut stops
  // it.
  if (sendHoverOnce) {
    PlayEffect(hoverSoundPath);
  } else {
    StartLoop(hoverSoundPath);
  }
  // Set before the event, so that listeners can already ask HoverCollider2D() what was hit.
  m_hoverCollider2D = hit;
  onHover();
  m_isSendedHover = true;
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
  StopLoop(hoverSoundPath);
  m_hoverCollider2D = {};
}

void SpriteCollisionTriggerTool::OnEndDragAction(Ref<SpriteDrag>) {
  if (dragingParticle) dragingParticle->Stop();
  SetActiveIfSet(draggingTips, false);
  StopLoop(draggingSoundPath);
  EnableTargets(false);
  // Silences a hover loop that is still running when the sprite is let go over a target.
  OnToolHoverOut();
  if (m_render) m_render->picture = m_default;
  onEndDrag();
}

void SpriteCollisionTriggerTool::OnTweenBackAction(Ref<SpriteDrag>) {
  SetActiveIfSet(draggingTips, false);
  SetActiveIfSet(shadow, true);
  m_isSendedHover = false;
}

/*
 * Adds a picture, particles, tips and sounds to a drag by subscribing to its begin, drag and end
 * events. The begin handler stores the sprite, its old picture and the start position, which the
 * later handlers rely on. The end handler also runs when the component is disabled, so it has to
 * work when no drag has begun.
 */
#include "input/sprite_drag_tool.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "shell/audio_manager.h"

COMPONENT(SpriteDragTool, Component) {
  FIELD(usedSprite, onDragMove, beginDragSoundPath, draggingSoundPath, hoverSoundPath, startDragSoundTipPath);
  FIELD(dragingParticle, tips, draggingTips, dragZone, moveDistance);
}

void SpriteDragTool::OnStart() {
  drag_ = Sibling<SpriteDrag>();
  drag_->OnBeginDragAction.Add(Bind(&SpriteDragTool::OnBeginDragAction));
  drag_->OnEndDragAction.Add(Bind(&SpriteDragTool::OnEndDragAction));
  drag_->OnDragAction.Add(Bind(&SpriteDragTool::OnDragAction));
}

void SpriteDragTool::OnBeginDragAction() {
  sprite_ = drag_->dragTarget->Get<Sprite>();
  // The exchange keeps the old picture for the end of the drag. A target without a sprite leaves
  // `sprite_` empty, and the end then skips this too.
  if (sprite_ && usedSprite) restingPicture_ = std::exchange(sprite_->picture, usedSprite);
  if (dragingParticle) dragingParticle->Play();
  if (draggingTips) draggingTips->SetActive(true);
  if (tips) tips->SetActive(false);
  StartSounds();
  lastPosition_ = drag_->dragTarget->Position();
}

void SpriteDragTool::OnDragAction() {
  const NodeRef target = drag_->dragTarget;
  if (dragZone) {
    const Rect zone = dragZone->Bounds();
    // Each axis is limited by itself: in a zone from 0 to 10, an x of 12 becomes 10. This comes
    // before the distance check, so a tool pressed against the edge does not count as moving.
    target->SetPositionXY(glm::clamp(Vec2(target->Position()), zone.min, zone.max));
  }
  if (glm::distance(lastPosition_, Vec2(target->Position())) > moveDistance) onDragMove();
  // Renewed each frame, so slow steps do not add up.
  lastPosition_ = target->Position();
}

void SpriteDragTool::OnEndDragAction() {
  if (sprite_ && usedSprite) sprite_->picture = restingPicture_;
  if (dragingParticle) dragingParticle->Stop();
  if (draggingTips) draggingTips->SetActive(false);
  StopSounds();
}

void SpriteDragTool::StartSounds() {
  const Ref<AudioManager> audio = AudioManager::Instance();
  if (!beginDragSoundPath.empty()) audio->PlaySoundEffect(beginDragSoundPath);
  if (!draggingSoundPath.empty()) audio->PlayMusic(draggingSoundPath);
  if (!startDragSoundTipPath.empty()) audio->PlayMusic(startDragSoundTipPath, 1, false);
}

void SpriteDragTool::StopSounds() {
  // This also runs while the game closes, when no new audio manager may be made.
  const Ref<AudioManager> audio = InstanceSlot<AudioManager>();
  for (const std::string& path : {hoverSoundPath, draggingSoundPath}) {
    if (audio && !path.empty()) audio->StopMusicByPath(path);
  }
}

/*
 * Shows and hides hint nodes on request from the event bus. `OnEnable` binds each event to its
 * method and `OnDisable` takes the same ones off. The methods share `Show`, which fills in a
 * member on its first use, so the hide methods have to allow for one that is still empty.
 * `GravityLeanTool` is one sender, through the two lean events.
 */
#include "input/hints/game_indicatior.h"

#include "engine/render/particles.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"

COMPONENT(GameIndicatior, Component) {}
COMPONENT(TapIndicator, Component) { FIELD(area, finger); }

void GameIndicatior::OnEnable() {
  EventBus::Add<Vec3>(EVENT_SHOW_TAP, Bind(&GameIndicatior::ShowTap));
  EventBus::Add<>(EVENT_HIDE_TAP, Bind(&GameIndicatior::HideTap));
  EventBus::Add<Vec3, bool>(EVENT_SHOW_LEAN, Bind(&GameIndicatior::ShowLean));
  EventBus::Add<>(EVENT_HIDE_LEAN, Bind(&GameIndicatior::HideLean));
  EventBus::Add<Vec3>(EVENT_SHOW_STAR, Bind(&GameIndicatior::ShowStar));
  EventBus::Add<Vec3>(EVENT_SHOW_EAT_PARTICLE, Bind(&GameIndicatior::ShowEatParticle));
}

// The argument types must match those in `OnEnable`, so a new event needs a line in both, under
// the same types.
void GameIndicatior::OnDisable() {
  for (auto name : {EVENT_SHOW_TAP, EVENT_SHOW_STAR, EVENT_SHOW_EAT_PARTICLE})
    EventBus::Remove<Vec3>(name, this);
  for (auto name : {EVENT_HIDE_TAP, EVENT_HIDE_LEAN}) EventBus::Remove<>(name, this);
  EventBus::Remove<Vec3, bool>(EVENT_SHOW_LEAN, this);
}

// `copy` is a reference to the member itself, so the node made here is found again next time.
void GameIndicatior::Show(NodeRef& copy, std::string_view templateName, Vec3 worldPosition) {
  if (!copy) copy = Instantiate(templateName, GetNode());
  copy->SetActive(true);
  copy->SetPosition(worldPosition);
}

void GameIndicatior::ShowTap(Vec3 worldPosition) { Show(tapIndicator_, "TapIndicator", worldPosition); }

void GameIndicatior::HideTap() {
  if (tapIndicator_) tapIndicator_->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 worldPosition, bool directionRight) {
  Show(leanIndicator_, "LeanIndicator", worldPosition);
  const float side = directionRight ? -1 : 1;
  // To the right it starts at -10 and rocks 20 degrees on, to 10.
  leanIndicator_->SetLocalAngle(10 * side);
  RotateLocal(leanIndicator_, 20, 0.5f).Relative().Ease(Ease::InOutQuad).Yoyo();
  // Set on every show, because the copy is reused and may still be mirrored from the last one.
  // Only the height of the template's scale is kept.
  leanIndicator_->SetLocalScale({side, leanIndicator_->LocalScale().y});
}

void GameIndicatior::HideLean() {
  if (!leanIndicator_) return;
  // The rocking would otherwise still be there when the copy is shown again, next to the new one.
  KillTweens(leanIndicator_);
  leanIndicator_->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 worldPosition) {
  AudioManager::Instance()->PlaySoundEffect("Sounds/Magic zing");
  Show(starParticle_, "UGUIStar", worldPosition);
  // Played after `Show`, when the node is active and in its place.
  starParticle_->Get<Particles>()->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 worldPosition) {
  // The first call only makes and places the copy. `Play` is called from the second one on.
  if (!eatParticle_) return Show(eatParticle_, "EatParticle", worldPosition);
  const Ref<Particles> crumbs = eatParticle_->Get<Particles>();
  // Returns before the move, so that a burst under way is not pulled to the new place.
  if (crumbs->IsPlaying()) return;
  eatParticle_->SetPosition(worldPosition);
  crumbs->Play();
}

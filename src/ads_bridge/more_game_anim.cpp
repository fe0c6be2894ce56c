/*
 * Each frame checks for a pointer press that is not on the UI and hits a collider of this very
 * node, then plays the click and starts the bounce afresh.
 */
#include "ads_bridge/more_game_anim.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/input_util.h"
#include "input/world_pointer.h"
#include "shell/audio_manager.h"

COMPONENT(MoreGameAnim, Component) { FIELD(changeScale, during); }

void MoreGameAnim::Update() {
  if (Input::PointerPressed() && !InputUtil::CheckMouseOnUI() && IsInputHitMoregame()) Bounce();
}

bool MoreGameAnim::IsInputHitMoregame() const { return TakesPressAt(PointerAtCamera()); }

bool MoreGameAnim::TakesPressAt(Vec2 point) const {
  return std::ranges::any_of(OverlapPoint(point),
                             [&](Ref<Collider> hit) { return hit->GetNode() == GetNode(); });
}

void MoreGameAnim::Bounce() {
  const NodeRef node = GetNode();
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  // Kept from the first press on, so that a press in mid-bounce does not take the swollen scale
  // for the resting one.
  if (_baseScale == 0) _baseScale = node->LocalScale().x;
  KillTweens(node);
  // By default a scale of 1 grows to 1.07 in 0.2 s and returns in another 0.2 s.
  Sequence()
      .Append(Scale(node, _baseScale * (1 + changeScale), during / 2))
      .Append(Scale(node, _baseScale, during / 2))
      .Target(node);
}

/*
 * Runs two ways of drinking that share one stream, one sound and one surface node. Update polls
 * both: the straw counts the frames for which it is held, while the cup lowers the surface for as
 * long as the pointer stays down after OnCupTop. A finished straw drink invites to the next one
 * through ResetUI, and an emptied cup brings up the `DrinkAgain` button and then hides this node.
 */
#include "tools/tap_to_drink.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "input/ui_touch_scale.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "shell/current_level.h"
#include "tools/tool_sounds.h"

namespace {

// Counted in updates, not seconds: about 3.3 seconds at 60 frames per second.
constexpr int kStrawFrames = 200;
constexpr float kLowestSurface = -3.6f;
constexpr float kEmptySurface = -4;
constexpr float kFullStreamSpeed = 20;

void SetLevel(NodeRef surface, float y) { surface->SetLocalPosition({surface->LocalPosition().x, y, 0}); }

}  // namespace

void TapTODrink::Update() {
  if (isdrinking) SipThroughStraw();
  if (inZone && Input::PointerHeld())
    moveTarget->LocalPosition().y > kLowestSurface ? SipFromCup() : EmptyCup();
  if (Input::PointerReleased()) inZone = false;
}

void TapTODrink::ShowUI() {
  PlayEffect("vocal/taptodrink");
  drinkTool->GetNode()->SetActive(true);
  PulseBadge();
}

void TapTODrink::ResetUI() {
  PlayEffect("vocal/drinkagain");
  drinkTool->GetNode()->SetActive(true);
  drinkTool->GetNode()->SetLocalScale(0);
  CurrentLevel()->GetNode()->SendRequired("DrinkCallBack");
  drinkTool->displayIndex = 1;
  PulseBadge();
}

void TapTODrink::PulseBadge() {
  const NodeRef badge = drinkTool->GetNode();
  // The pulse between 70 and 80 starts only when the badge has reached 70; after ResetUI it grows
  // there from 0.
  Scale(badge, 70.0f, 1).OnComplete(Bind([badge] { Scale(badge, 80.0f, 1).Yoyo(); }));
}

void TapTODrink::SetDrinkTool() {
  Sibling<UITouchScale>()->onTouchDown.Add(Bind(&TapTODrink::PressStraw));
  Sibling<UITouchScale>()->onTouchUp.Add(Bind(&TapTODrink::ReleaseStraw));
}

void TapTODrink::PressStraw() {
  if (const NodeRef badge = drinkTool->GetNode(); badge->IsActiveSelf()) {
    // The badge stays active until it has shrunk, or the animation would not be seen.
    Scale(badge, 0.0f, 0.5f).OnComplete(Bind([badge] { badge->SetActive(false); }));
  }
  ps->GetNode()->SetPositionXY(Input::PointerInWorld());
  fullPs->Play();
  ps->Play();
  isdrinking = true;
  // An earlier stretch must end before the scale is reset, or it would go on changing the scale
  // alongside the new one.
  KillTweens(moveTarget);
  moveTarget->SetLocalScale(1);
  ScaleY(moveTarget, 1.1f, 0.5f).Yoyo();
  drinksound->Play();
}

void TapTODrink::ReleaseStraw() {
  isdrinking = false;
  KillTweens(moveTarget);
  StopStream();
}

void TapTODrink::SipThroughStraw() {
  // The first 200 held frames return here and the 201st finishes the drink. ReleaseStraw leaves
  // the count alone, so short holds add up.
  if (++drinknum <= kStrawFrames) return;
  drinknum = 0;
  donePart->Play();
  PlayEffect("UI/drinkwater2");
  KillTweens(moveTarget, true);
  // Ends the hold although the finger may still be down, so the next drink needs a new press.
  ReleaseStraw();
  ResetUI();
}

void TapTODrink::OnCupTop() {
  inZone = true;
  handClickTip->SetActive(false);
}

void TapTODrink::SipFromCup() {
  if (!tapBubble->IsPlaying()) {
    tapBubble->GetNode()->SetPositionXY(Input::PointerInWorld());
    tapBubble->Play();
  }
  // At factor 1 a surface that starts at 0 sinks 0.02 a frame and reaches -3.6 after about 180
  // frames, when Update turns to EmptyCup.
  SetLevel(moveTarget, moveTarget->LocalPosition().y - factor * 0.02f);
  // A `speed` of 0.5 takes 0.1 off the rate each frame; 0 keeps the stream steady.
  partDownRate -= speed * 0.2f;
  if (ps->speed.most > 0.1f) ps->speed = {partDownRate};
  if (!drinksound->IsPlaying()) drinksound->Play();
}

void TapTODrink::EmptyCup() {
  inZone = false;
  SetLevel(moveTarget, kEmptySurface);
  partDownRate = kFullStreamSpeed;
  DrinkAgain->Child(0)->Get<DisplaySpriteFrames>()->displayIndex = 1;
  // The button's scale tells whether it is still hidden, so one that is already up is not offered
  // again.
  if (DrinkAgain->LocalScale().x < 0.1f) OfferDrinkAgain();
}

void TapTODrink::OfferDrinkAgain() {
  // Stops the stream and plays the effect only for the first call until the sequence below has
  // ended.
  if (!std::exchange(isover, true)) {
    StopStream();
    PlayEffect("sd/drinkwater2", 0.1f);
  }
  Sequence()
      .Append(Scale(DrinkAgain, 1.2f, 0.3f))
      .Append(Scale(DrinkAgain, 1.0f, 0.15f))
      .OnComplete(Bind([this] {
        DrinkAgain->Get<Button>()->SetEnabled(true);
        isover = false;
        // Comes last, 0.45 seconds after the start, when the button has popped up and can be
        // pressed.
        GetNode()->SetActive(false);
      }));
}

void TapTODrink::StopStream() {
  ps->Stop();
  fullPs->Stop();
  drinksound->Stop();
}

COMPONENT(TapTODrink, Component) {
  FIELD(ps, fullPs, moveTarget, drinksound, drinkTool, donePart);
  FIELD(handClickTip, tapBubble, factor, partDownRate, speed, DrinkAgain);
  METHOD(ShowUI, ResetUI, SetDrinkTool, OnCupTop);
}

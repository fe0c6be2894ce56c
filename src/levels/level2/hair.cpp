/*
 * Finishes the dough unicorn in five acts that run one after another: mane, ears, horn, glitter
 * and a closing show. An act offers a tool and then waits in CanGo, while handlers started by the
 * child's touch do the work. For ears, horn and brush, the handler sets _canGo at its very end, so
 * the next act can't begin while a part is still moving.
 */
#include "levels/level2/hair.h"

#include <algorithm>

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"

namespace Level2 {
namespace {

constexpr std::array kPressed{"doughtool2", "doughtool2hand", "unicorndoughs1hair"};
constexpr std::array kPressGlow{"unicorndoughs1hair_p"};
// Press, Release and End all get this one record, so whatever starts under the finger is also what
// stops when it lifts.
const HoldWork kPressing{.held = "doughtool2",
                         .sound = "pressaudio",
                         .tweens = kPressed,
                         .glows = kPressGlow,
                         .secondSound = "add_creamaudio"};

// Moveyellowbrush compares the target's name with this to tell a dip from a scrub.
constexpr const char* kPot = "yellowglittercup";

/// One limb's turn under the brush, in the order they are brushed.
struct Turn {
  const char* glitter;  ///< The limb's glitter, and the brush's target.
  float onBrush;        ///< How much glitter the brush still shows afterwards.
  const char* praise;   ///< Said after the scrub, if anything.
  const char* limb;     ///< Whose tween plays once it glitters.
};

// The row order is the order of play: Dip offers the first row's limb, and Scrub the limb of the
// row after its own. The last row leaves 0 on the brush, since no dip follows it.
constexpr std::array kTurns{
    Turn{"unicorndoughs1hand2_1", 0.9f, "award6", "unicorndoughs1hand2"},
    Turn{"unicorndoughs1hand1_1", 0.8f, nullptr, "unicorndoughs1hand1"},
    Turn{"unicorndoughs1foot1_1", 0.6f, "award7", "unicorndoughs1foot1"},
    Turn{"unicorndoughs1foot2_1", 0.0f, nullptr, "unicorndoughs1foot2"},
};

}  // namespace

// The unicorn comes in first because the mane, ears, horn and glitter all go onto it.
Routine Hair::MakeUnicornHair2() {
  co_await view->SetScene(0, 0.4f);
  co_await view->ObsDomoveInAndWait("unicorndoughs1");
  co_await view->ObsDomoveInAndWait("doughtool2");
  view->VoSound("61");
  co_await Seconds(0.4f);
  co_await PressHair();
  co_await PutOnEars();
  co_await PutOnHorn();
  co_await Glitter();
  co_await ShowOff();
}

// ---- The mane

Routine Hair::PressHair() {
  view->Get("doughtool2handp", true);
  view->OpenSpriteTouchAndCollider("doughtool2");
  co_await view->CanGo();
  // The mane has not quite finished growing when the press leaves.
  view->Get<SceneTween>("unicorndoughs1hair")->Play();
  view->VoSound("116");
  co_await Seconds(0.6f);
}

// Press and release may alternate many times before the mane is done; Finishdoughtool2 then closes
// the work.
void Hair::OnDowndoughtool2() { Hold::Press(*view, kPressing); }
void Hair::OnUpdoughtool2() { Hold::Release(*view, kPressing); }

void Hair::Finishdoughtool2() {
  Hold::End(*view, kPressing);
  view->Get("doughtool2handp", false);
  view->ToolJumpAway("doughtool2");
  view->PlayRandomSmallParticle("unicorndoughs1hair");
}

// ---- Ears and horn

Routine Hair::PutOnEars() {
  co_await view->ObsDomoveInAndWait("unicorndoughs1_ears");
  view->OpenSpriteDragAndCollider("unicorndoughs1_ears");
  view->ShowMoveHand("unicorndoughs1_ears", "unicorndoughs1");
  // The unicorn is the drop target here, so its collider has to be on for the ears to meet it.
  view->SetCollider("unicorndoughs1", true);
  view->AddSpriteDragToolTarget("unicorndoughs1_ears", "unicorndoughs1")
      ->callBack.OnHoverEnterEvent.Add(BindRoutine(&Hair::Moveunicorndoughs1_ears));
  co_await view->CanGo();
  co_await Seconds(0.4f);
}

// Flies the dragged pair to its place, then hides it and shows the unicorn's own two ears instead,
// with a small punch in scale as they appear.
Routine Hair::Moveunicorndoughs1_ears(NodeRef ears, NodeRef /*unicorn*/) {
  // Comes first, so that the finger doesn't pull against the moves that follow.
  view->TakeFromHand(ears);
  Scale(ears, 1, 0.2f);  // waiting on the table, they lay smaller
  co_await Move(ears, view->Get("unicorndoughs1_earspos")->Position(), 0.2f);
  view->VoSound("award12");
  view->VoSound("drop_fruit");
  for (const char* ear : {"unicorndoughs1_ear1", "unicorndoughs1_ear2"}) view->Get<SceneTween>(ear)->Play();
  view->PlayBigParticle("TapPart", {0, 1.85f});
  view->RotateMa("unicorndoughs1", 2);
  ears->SetActive(false);
  for (const char* ear : {"unicorndoughs1_ear2", "unicorndoughs1_ear1"}) {
    PunchScale(view->Get(ear, true), 0.15f, 0.3f, 1, 0.01f);
  }
  view->_canGo = true;
}

Routine Hair::PutOnHorn() {
  co_await view->BringIn("unicorndoughs1_horn", nullptr, 0.2f);
  // The horn is tapped, not dragged. The callback is a plain function that can't wait, so it
  // starts the jump as a routine of its own.
  co_await view->WaitUITouchToolSet(Bind([this] { StartRoutine(HornJumpsOn()); }), "unicorndoughs1_horn",
                                    true);
  co_await view->CanGo();
  co_await Seconds(0.5f);
}

Routine Hair::HornJumpsOn() {
  co_await Jump(view->Get("unicorndoughs1_horn"), view->Get("unicorndoughs1_hornpos")->Position(), 0.2f, 1,
                0.3f);
  view->VoSound("award13");
  view->VoSound("drop_fruit");
  view->PlayRandomSmallParticle("unicorndoughs1_horn");
  view->RotateMa("unicorndoughs1", 2);
  // Set after the jump, so PutOnHorn goes on only when the horn sits in place.
  view->_canGo = true;
}

// ---- Glitter

Routine Hair::Glitter() {
  co_await view->ObsDomoveInAndWait(kPot);
  co_await view->ObsDomoveInAndWait("yellowbrush");
  view->VoSound("65");
  co_await Seconds(0.2f);
  view->ShowMoveHand("yellowbrush", kPot);
  view->OpenSpriteDragAndCollider("yellowbrush");
  // This single wait spans the dip and all four scrubs; only the scrub of the last limb sets
  // _canGo.
  co_await view->CanGo();
  co_await Seconds(0.8f);
}

// Sends each arrival of the brush to Dip or Scrub. The target's collider goes off first, so the
// same place can't call this again while the brush is at work.
Routine Hair::Moveyellowbrush(NodeRef brush, NodeRef target) {
  view->TakeFromHand(brush);
  view->SetCollider(target, false);
  view->Get("yellowbrush_p", true);
  if (target->name == kPot) return Dip(brush, target);
  return Scrub(brush, target);
}

Routine Hair::Dip(NodeRef brush, NodeRef pot) {
  // On the first dip the brush stops 0.9 above the pot and the glitter shrinks to 0.92 of its
  // height; each further dip would go 0.1 deeper and take another 0.08.
  const int dips = ++MoveyellowbrushIndex;
  RotateLocal(brush, 45, 0.2f);
  co_await Move(brush, pot->Position() + Vec3(0, 1 - 0.1f * dips, 0.01f), 0.2f);
  view->VoSound("drop_glitter");
  ScaleY(view->Get("yellowglittercup_glitter"), 1 - 0.08f * dips, 1.2f);
  Fade(view->Get("yellowbrush_yellow"), 1, 1.2f);
  // The strokes of 0.4 seconds, three in all, last as long as the two 1.2 second tweens started
  // above, so the brush is fully coloured when it leaves.
  co_await MoveLocalY(brush, brush->Position().y + 0.3f, 0.4f).Yoyo(3);
  co_await RotateLocal(brush, 10, 0.3f);
  // The pot leaves after this dip, and the limbs are the brush's only targets from then on.
  view->ToolJumpAway(kPot);
  co_await SendBack(brush, kTurns.front().glitter);
}

Routine Hair::Scrub(NodeRef brush, NodeRef limb) {
  const auto turn = std::ranges::find_if(kTurns, [&](const Turn& t) { return limb->name == t.glitter; });
  // A target outside the table ends the scrub here, before the row is read.
  if (turn == kTurns.end()) co_return;
  RotateLocal(brush, 25, 0.2f);
  co_await Move(brush, limb->Position() + Vec3(0.2f, 0.5f, -0.1f), 0.2f);
  view->VoSound("brush");
  Fade(view->Get("yellowbrush_yellow"), turn->onBrush, 1.5f);
  Fade(limb, 1, 1.5f);
  co_await MoveLocalX(brush, brush->Position().x + 0.2f, 0.5f).Yoyo(3);
  if (turn->praise) view->VoSound(turn->praise);
  view->Get<SceneTween>(turn->limb)->Play();
  view->PlayRandomSmallParticle(limb);
  co_await RotateLocal(brush, 10, 0.2f);
  // After "unicorndoughs1hand2_1" the brush is offered for "unicorndoughs1hand1_1", and so on. The
  // last row has no successor, so there the brush leaves and the act ends.
  if (turn + 1 != kTurns.end()) {
    co_await SendBack(brush, turn[1].glitter);
    co_return;
  }
  view->Get("yellowbrush_p", false);
  view->ToolJumpAway(brush);
  view->_canGo = true;
}

// The brush goes home before it can be dragged again. Turning on the collider of just the next
// limb is what keeps the brushing in order.
Routine Hair::SendBack(NodeRef brush, const char* next) {
  brush->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(0.2f);
  view->OpenSpriteDragAndCollider(brush);
  view->ShowMoveHand(brush, next);
  view->SetCollider(next, true);
}

// ---- The end

Routine Hair::ShowOff() {
  view->VoSound("bounce", 0.3f);
  view->StepEndAnimation2("unicorndoughs1", 1);
  view->VoSound("67");
  view->PlayBigParticle("yanhua", {0, 0});
  co_await Seconds(0.2f);
  // The step ends only when this wait does, after the child taps on.
  co_await view->NextTappedAfterShowcase("unicorndoughs1", Ad::Requested);
}

// These handlers are bound by name in the scene. The ears' handler is missing from the list
// because PutOnEars binds it in code.
COMPONENT(Hair, Component) { METHOD(OnDowndoughtool2, OnUpdoughtool2, Finishdoughtool2, Moveyellowbrush); }

}  // namespace Level2

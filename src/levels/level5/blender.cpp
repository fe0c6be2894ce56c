/*
 * Runs the blender step as one routine that waits, in turn, on the lid, the filling, the blending
 * and the pour. Each drag wait is handed a Move routine, which animates what happens once the
 * dragged thing touches its target. Blending works differently: the button's down and up callbacks
 * pass the same row to Hold, and the callback at the end of the soda's tween closes it. All of
 * them act on the shared view, and view->_canGo is the flag that lets a waiting step go on.
 */
#include "levels/level5/blender.h"

#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"

namespace Level5 {
namespace {

constexpr const char* kBlender = "4blender";
constexpr const char* kJar = "4blender_5";
constexpr const char* kLid = "4blender_door";
constexpr const char* kButton = "4blender_btn";
constexpr const char* kCup = "4cup_2";
/// What turns while the button is held; the soda's tween is the longest, and its end ends the blending.
constexpr std::array kBlending{kBlender, "4blender_5fruits", "4soda_1", "4stir_1"};
constexpr std::array kBlendGlow{"4blenderrotatep"};
// Press, Release and End are all given this one row, so they agree on which tweens, glow and sound
// belong to the button.
const HoldWork kBlendWork{
    .held = kButton, .sound = "blenderaudio", .tweens = kBlending, .glows = kBlendGlow, .pressedFrame = true};

/// Where the lid rests on the jar and where it stands open, in the blender's space.
constexpr Vec3 kLidShut(-1.04f, 1.33f, -0.08f);
constexpr Vec3 kLidOpen(-1.329f, 1.254f, 0);
// A pose, not an amount to turn by: opening turns the lid to this angle, and shutting turns it to
// 0.
constexpr float kLidOpenDegrees = 99.385f;

// Each pours from over its target, with its stream as its child 0.
const PourRow kSoda{.offset = {2, 2.6f, -0.5f},
                    .aim = PourRow::Aim::Local,
                    .tilt = 98,
                    .fills = {{.node = "4soda_1"}},
                    .seconds = 1.8f,
                    .sounds = {{"add_water"}, {"add_water", 1}, {"fill_soda"}},
                    .sway = {-1.6f, 0},
                    .legSeconds = 0.8f,
                    .particle = "uptar4",
                    .particleAt = Vec3(0, -0.6f, 0),
                    .jumpsAway = false};  // It sways once more before it goes.
/// The jug's stir, child 1, sinks as the slush runs out.
const PourRow kSlush{.offset = {-1.65f, 2.6f, -0.5f},
                     .aim = PourRow::Aim::Local,
                     .tilt = -60,
                     .loop = "add_slushaudio",
                     .fills = {{.node = "4slushy_1"}},
                     .emptied = 1,
                     .seconds = 2.4f,
                     .sway = {0, 0.2f},
                     .legSeconds = 0.8f,
                     .particle = "uptar4",
                     .particleAt = Vec3(0, -0.6f, 0),
                     .raisesCanGo = true};

}  // namespace

Routine Blender::MakeBlender() {
  co_await view->SetScene(1, 0.5f, {"MakeBlendertable"});
  co_await view->BringIn(kBlender, nullptr, 0.5f);
  // The child drags a grip to a marked place and never the lid itself. The first pair opens the
  // lid and the second pair, below, shuts it.
  co_await view->DragShownAndWait("4blender_doorp1", "4blender_doorp2",
                                  BindRoutine(&Blender::Move4blender_doorp1), 0.5f);
  co_await FillJar();
  co_await view->DragShownAndWait("4blender_door2p1", "4blender_door2p2",
                                  BindRoutine(&Blender::Move4blender_door2p1), 0.8f);
  co_await Blend();
  co_await Pour();
  // Blend has already hidden the blender, so it isn't named among the things to clear.
  co_await view->EndStep({"83", "celebrate2", Vec3(0), 1, {"MakeBlendertable", kCup}, true});
}

// ---- The lid

Routine Blender::SwingLid(NodeRef grip, NodeRef place, Vec3 to, float degrees) {
  view->VoSound("lid_open");
  view->HideMoveHand();
  view->Hide({grip, place});
  grip->Get<SpriteDrag>()->BackPosition();
  view->Get("4blender_door_p", true);
  const NodeRef lid = view->Get(kLid, true);
  // Not awaited: the move runs beside the turn. Both take 1 second, so waiting for the turn covers
  // the move too; if one length changes, the other has to follow.
  MoveLocal(lid, to, 1);
  co_await RotateLocal(lid, degrees, 1);
  view->PlayBigParticle("TapPart", Vec3(0));
  view->Get("4blender_door_p", false);
  view->_canGo = true;
}

Routine Blender::Move4blender_doorp1(NodeRef grip, NodeRef place) {
  co_await SwingLid(grip, place, kLidOpen, kLidOpenDegrees);
  // A second node stands for the open lid from now on. Move4blender_door2p1 hides it again, just
  // before SwingLid turns kLid back on for the closing swing.
  view->Replace(kLid, "4blender_door2");
  view->Shake(kBlender, {}, 0.15f, 1);
}

Routine Blender::Move4blender_door2p1(NodeRef grip, NodeRef place) {
  view->Get("4blender_door2", false);
  co_await SwingLid(grip, place, kLidShut, 0);
  view->Shake(kBlender, {}, 0.05f, 0.75f);
}

// ---- The fruit and the soda

Routine Blender::FillJar() {
  co_await view->ObsDomoveInAndWait("2bowl_1");
  view->VoSound("78");
  view->SetCollider(kJar, true);
  co_await view->DragAndWait("2bowl_1", kJar, BindRoutine(&Blender::Move2bowl_1), 1.2f);

  co_await view->ObsDomoveInAndWait("3bottle_1");
  // The bowl switched the jar off when it arrived.
  view->SetCollider(kJar, true);
  co_await view->DragAndWait("3bottle_1", kJar, BindRoutine(&Blender::Move3bottle_1), 0.8f);
}

Routine Blender::Move2bowl_1(NodeRef bowl, NodeRef jar) {
  // Switched off before the first wait, so the bowl can't touch the jar again while it is being
  // tipped.
  view->SetCollider(jar, false);
  // The tilt isn't awaited, so the bowl tips on its way to the point above the jar.
  RotateLocal(bowl, 45, 0.2f);
  co_await view->TakeTo(bowl, jar->Position() + Vec3(1.5f, 2.6f, -0.5f));
  co_await view->JumpInPlace("2bowl_1s", "4blender_5fruits", 0.5f, 0.3f, "ice_pour", 0.5f);
  // Started on its own so that it doesn't hold up the bowl: the bowl is upright again after 0.2
  // seconds, and the burst comes at 0.5.
  StartRoutine(
      view->DelayCallBack(0.5f, Bind([this] { view->PlayBigParticle("upStar_1", Vec3(0, -0.6f, 0)); })));
  co_await RotateLocal(bowl, 0, 0.2f);
  view->DoneWith(bowl);
}

Routine Blender::Move3bottle_1(NodeRef bottle, NodeRef jar) {
  // The leading :: is needed. Inside the class, plain Pour means the member routine, which takes
  // no arguments and hides the shared one.
  co_await ::Pour(*view, bottle, jar, kSoda);
  view->RotateMa(bottle, 15);
  co_await Seconds(0.4f);
  // kSoda turns jumpsAway off, so the bottle has to be dismissed by hand.
  view->DoneWith(bottle);
}

// ---- Blending, for as long as the button is held

Routine Blender::Blend() {
  view->VoSound("81");
  view->Get("4blender_btn_p", true);
  // From this point the button's callbacks drive the blending, for as long as the child takes;
  // nothing in this routine times it.
  view->SetCollider(kButton, true);
  co_await view->CanGo();
  view->VoSound("award16");
  view->PlayBigParticle("millove", Vec3(0, -1.5f, 0));
  // Runs beside the waits below. Counted from this line, the blender wobbles at 1 second, starts
  // to slide out at 2 and is hidden at 3, when its slide of 1 second is over.
  StartRoutine(view->DelayCallBack(1, Bind([this] { view->RotateMa(kBlender, 10); })));
  co_await Seconds(2);
  MoveLocalX(view->Get(kBlender), 7, 1);
  co_await Seconds(1);
  view->Hide({kBlender});
}

void Blender::OnDown4blender_btn() { Hold::Press(*view, kBlendWork); }

void Blender::OnUp4blender_btn() { Hold::Release(*view, kBlendWork); }

// The soda's tween runs while the button is held, so the child is normally still pressing when
// this comes. The work is ended without waiting for the release.
void Blender::Finishi4soda_1() {
  view->Get("4blender_btn_p", false);
  Hold::End(*view, kBlendWork);
  Answer(*view, kBlender, {.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f});
}

// ---- Into the cup

Routine Blender::Pour() {
  co_await Seconds(0.2f);
  co_await view->ObsDomoveInAndWait(kCup);
  view->VoSound("82");
  co_await view->SlideInAndDrag("move4blender_5", kCup, BindRoutine(&Blender::Movemove4blender_5), 0.2f);
  co_await view->SlideInAndDrag("move4lid_1", kCup, BindRoutine(&Blender::Movemove4lid_1));
}

// Not a coroutine itself: it hands back the shared pour's routine. It has no line to set _canGo,
// because kSlush asks the pour to do so with raisesCanGo.
Routine Blender::Movemove4blender_5(NodeRef jug, NodeRef cup) { return ::Pour(*view, jug, cup, kSlush); }

Routine Blender::Movemove4lid_1(NodeRef lid, NodeRef cup) {
  view->VoSound("cap");
  // The dragged lid flies to exactly where 4lid_1 sits before the two are swapped, so the change
  // doesn't show as a jump.
  co_await view->TakeTo(lid, view->Get("4lid_1")->Position());
  view->Replace(lid, "4lid_1");
  view->RotateMa(cup, 10);
  view->_canGo = true;
}

COMPONENT(Blender, Component) { METHOD(OnDown4blender_btn, OnUp4blender_btn, Finishi4soda_1); }

}  // namespace Level5

#include "levels/level3/purple_machine.h"

#include <array>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/wiring.h"
#include "input/sprite_touch.h"
#include "levels/common/hold_work.h"
#include "levels/common/pour.h"
#include "shell/widgets/progress_indicator.h"

namespace Level3 {
namespace {

/// What runs while the button is held: the blender shakes, the glitter swirls, the mix thickens, and the ten
/// grapes in it are blended away.
constexpr std::array kBlended{"machine",       "machinemixglitter", "machinemix",    "grapegrapes_1",
                              "grapegrapes_2", "grapegrapes_3",     "grapegrapes_4", "grapegrapes_5",
                              "grapegrapes_6", "grapegrapes_7",     "grapegrapes_8", "grapegrapes_9",
                              "grapegrapes_10"};
constexpr int kGrapes = 10;
constexpr auto kGrapeNames = std::span(kBlended).last<kGrapes>();
constexpr std::array kGlows{"machinerotatep", "machinebtn_clickp"};
const HoldWork kBlender{
    .held = "machinebtn", .sound = "blenderaudio", .tweens = kBlended, .glows = kGlows, .pressedFrame = true};

/// The mix's key on the progress bar.
constexpr const char* kMixKey = "machinemix";
/// A falling grape is as wide as it is drawn small, and solid, so that it lands in the blender.
constexpr float kFallenRadius = 0.15f;

constexpr float kLidOpen = 0;
constexpr float kLidShut = -117;
/// Where the cap of the tube rests on its neck, and how far it is lifted off.
constexpr float kCapRestX = -0.1f;
constexpr float kCapRestY = 2.24f;
constexpr float kCapLiftY = 4.8f;
constexpr float kCapAwayX = 7;

/// The glitter cup pours from its first child and empties its second; the jug pours from its first child too.
/// Each stays where it is, upright, until its pour has settled.
const PourRow kGlitter{.offset = {0.5f, 2, -1},
                       .tilt = 120,
                       .fills = {{.node = "machinemixglitter"}},
                       .emptied = 1,
                       .seconds = 1.7f,
                       .sounds = {{"drop_glitter"}},
                       .sway = {0, 0.5f},
                       .legSeconds = 0.6f,
                       .sparkleOver = "machinemixglitter",
                       .jumpsAway = false};
const PourRow kMix{.offset = {-1.5f, 2, -1},
                   .tilt = -55,
                   .fills = {{.node = "purpleguanzi_glitter"}, {.node = "purplecup2_mix", .to = 0}},
                   .seconds = 1.8f,
                   .sounds = {{"add_water"}},
                   .sway = {0, 0.5f},
                   .legSeconds = 0.6f,
                   .targetWobble = 2,
                   .particle = "heartLinePar",
                   .particleAt = Vec3(0),
                   .jumpsAway = false};

/// The candy mascara. Its pivot is the foot of the tube: stood low and large, it fills the screen from the
/// table to the bunting.
const Finale kFinale{"109", "purpleguanzi", Finale::Moves,    1.8f, "par7_9", Vec3(0, -2.5f, 0),
                     1.5f,  Ad::Requested,  Vec3(0, -3.9f, 0)};

}  // namespace

Routine PurpleMachine::MakePurpleMachine() {
  co_await view->SetScene(1, 0.5f);
  co_await Grapes();
  co_await Glitter();
  co_await Blend();
  co_await FillTube();
  co_await view->ShowOff(kFinale);
}

Tween PurpleMachine::TurnLid(float angle, const char* particle, Vec3 particleAt) {
  view->VoSound("open_lid");
  view->HideMoveHand();
  view->PlayBigParticle(particle, particleAt);
  return RotateLocal(view->Get("machinecap"), angle, 0.6f);
}

// ---- The grapes

Routine PurpleMachine::Grapes() {
  co_await view->BringIn("machine", nullptr, 0.4f);
  // The lid is tapped where the hand starts, though the hand shows it swinging open.
  view->ShowMoveHand("machinecappos1", "machinecappos2");
  co_await view->WaitUITouchToolSet(Bind([this] { TurnLid(kLidOpen, "uptar9", Vec3(0, -0.5f, 0)); }),
                                    "machinecappos1");
  co_await Seconds(1);
  view->VoSound("105");
  MoveLocalY(view->Get("grapegrapes", true), 4.7f, 0.6f);
  co_await Seconds(0.8f);
  for (const char* grape : kGrapeNames) view->OpenSpriteTouchAndCollider(grape);
  co_await view->CanGoAndPause(1);
}

void PurpleMachine::OnDowngrapegrapes_s(std::string name) {
  const NodeRef grape = view->Get(name);
  if (!grape) return;
  view->VoSound("tap");
  ++OnDowngrapegrapes_sIndex;
  grape->Get<SpriteTouch>()->SetEnabled(false);
  const auto collider = grape->Get<CircleCollider>();
  collider->radius = kFallenRadius;
  collider->isTrigger = false;
  grape->Get<Body>()->type = BodyType::Dynamic;
  // Inside the blender, behind its glass.
  grape->SetParent(view->Get("machine"));
  Vec3 inside = grape->LocalPosition();
  inside.z = -0.05f;
  grape->SetLocalPosition(inside);
  view->VoSound("drop_fruit", 0.6f);
  if (OnDowngrapegrapes_sIndex == kGrapes) {
    view->_canGo = true;
    MoveLocalY(view->Get("grapegrapes"), 8.5f, 0.5f).OnComplete(Bind([this] {
      view->Get("grapegrapes", false);
    }));
  }
}

// ---- The glitter

Routine PurpleMachine::Glitter() {
  co_await view->BringIn("purplecup");
  view->SetCollider("machine", true);
  co_await view->DragAndWait("purplecup", "machine", BindRoutine(&PurpleMachine::Movepurplecup), 0.6f);
}

Routine PurpleMachine::Movepurplecup(NodeRef cup, NodeRef blender) {
  co_await Pour(*view, cup, blender, kGlitter);
  co_await Seconds(0.2f);
  view->DoneWith(cup);
}

// ---- Blending

Routine PurpleMachine::Blend() {
  view->ShowMoveHand("machinecappos3", "machinecappos1");
  co_await view->TapAndWait(Bind(&PurpleMachine::ShutLid), "machinecappos3", false);
  co_await Seconds(0.5f);
  view->Get("machinebtn_clickp", true);
  view->VoSound("106");
  view->OpenSpriteTouchAndCollider("machinebtn");
  co_await view->CanGo();
  view->VoSound("107");
  co_await view->SendAway("machine", 0.5f);
}

void PurpleMachine::ShutLid() {
  TurnLid(kLidShut, "uptar3", Vec3(0)).OnComplete(Bind([this] { view->_canGo = true; }));
}

void PurpleMachine::OnDownmachinebtn() {
  if (OnDownmachinebtnIndex++ == 0) {
    ismachineingopb = true;
    view->indicator->showProgress(kMixKey);
  }
  Hold::Press(*view, kBlender);
}

void PurpleMachine::OnUpmachinebtn() { Hold::Release(*view, kBlender); }
void PurpleMachine::Finishmachinebtn() { Hold::End(*view, kBlender); }

// The bar shows how far the mix has come, and stays full once it is smooth.
void PurpleMachine::Update() {
  if (!ismachineingopb) return;
  view->indicator->setProgress(kMixKey, view->GetAlpha("machinemix"));
  if (view->GetAlpha("machinemix") >= 1) ismachineingopb = false;
}

// ---- The tube

Routine PurpleMachine::FillTube() {
  co_await view->BringIn("purpleguanzi");
  co_await view->TapAndPause(Bind(&PurpleMachine::LiftCap), "purpleguanzi_cap", 1);
  co_await view->BringIn("purplecup2", "108");
  co_await view->DragAndWait("purplecup2", "purpleguanzi", BindRoutine(&PurpleMachine::Movepurplecup2), 0.3f);
  co_await MoveLocalX(view->Get("purpleguanzi_cap"), kCapRestX, 0.6f);
  co_await Seconds(0.1f);
  // Tapped where it hangs now, over the neck.
  co_await view->TapAndWait(Bind(&PurpleMachine::PutCapOn), "purpleguanzi_cap", true);
  co_await Seconds(0.7f);
}

void PurpleMachine::LiftCap() {
  const NodeRef cap = view->Get("purpleguanzi_cap");
  MoveLocalY(cap, kCapLiftY, 0.4f).OnComplete(Bind([cap] { MoveLocalX(cap, kCapAwayX, 0.4f); }));
}

void PurpleMachine::PutCapOn() {
  view->VoSound("insert");
  MoveLocalY(view->Get("purpleguanzi_cap"), kCapRestY, 0.4f).OnComplete(Bind([this] {
    view->_canGo = true;
  }));
}

Routine PurpleMachine::Movepurplecup2(NodeRef cup, NodeRef tube) {
  co_await Pour(*view, cup, tube, kMix);
  view->PlayRandomSmallParticle(cup);
  co_await Seconds(0.25f);
  view->DoneWith(cup);
}

COMPONENT(PurpleMachine, Component) {
  FIELD(OnDowngrapegrapes_sIndex, OnDownmachinebtnIndex, ismachineingopb);
  METHOD(OnDowngrapegrapes_s, OnDownmachinebtn, OnUpmachinebtn, Finishmachinebtn, Movepurplecup,
         Movepurplecup2);
}

}  // namespace Level3

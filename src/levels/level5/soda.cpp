/*
 * Runs the soda step as one routine: a box of cans is opened, the cooler loaded, a bottle filled
 * with water, and the soda maker worked by its lever. The routine offers one action at a time and
 * waits. Handlers given to DragAndWait, DragShownAndWait and TapAndWait raise `_canGo` when their
 * movement is done, by themselves or through the pour; those given to TapAndPause don't. The box
 * is different: its button handlers only play and pause tweens, and the end of the opening raises
 * the can that lets the step go on.
 */
#include "levels/level5/soda.h"

#include "engine/scene/wiring.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"

namespace Level5 {
namespace {

/// Each opens the box a little further while the button is held; the flap on the right is the last to open.
constexpr std::array kBoxOpening{"3sodabox_1btn", "3sodabox_1", "3sodabox_2_1", "3sodabox_2_2"};
constexpr const char* kDoor = "3sodamachine_1_1door";
// Local x of the sliding door, which moves by 1 between shut and open.
constexpr float kDoorOpen = 1.48f;
constexpr float kDoorShut = 0.48f;
/// The jug, stream as its child 0, pours from over the bottle.
const PourRow kWater{.offset = {1.3f, 2.2f, 0},
                     .aim = PourRow::Aim::Local,
                     .tilt = 47,
                     .pouringFrame = 1,
                     .fills = {{.node = "bottle3water"}},
                     .seconds = 1.8f,
                     .sounds = {{"add_water"}, {"add_water", 0.7f}},
                     .sway = {0, 0.7f},
                     .legSeconds = 0.6f,
                     .targetWobble = 15,
                     .particle = "uptar4",
                     .particleAt = Vec2(0, -1.58f),
                     .raisesCanGo = true,
                     .jumpsAway = false};
// Shared by the bottle's fade and the turning hand. It must stay below the 4 seconds FillBottle
// waits before offering the lever again; now 1.5 are to spare.
constexpr float kFillSeconds = 2.5f;

}  // namespace

Routine Soda::MakeSoda() {
  co_await view->SetScene(1, 0.5f);
  co_await OpenBox();
  co_await LoadCooler();
  co_await PourWater();
  co_await FillBottle();
  co_await view->EndStep({"122", "par1", {0, -2, 0}, 1, {"3sodamachine_2_2"}});
}

// ---- The box of cans

Routine Soda::OpenBox() {
  co_await view->ObsDomoveInAndWait("3sodabox_1");
  view->VoSound("41");
  // The button appears only when the box has slid in, so the opening can't start on the way.
  // RaiseCan ends the wait that follows.
  view->Get("3sodabox_1btn", true);
  co_await view->CanGoAndPraise("award13", 1);
  co_await view->SendAway("3sodabox_1", 0.5f);
}

void Soda::OnDown3sodabox_1btn() {
  view->VoSound("wrapper");
  view->PlayTweens(kBoxOpening);
}

// Paused, not rewound: the box stays as far open as it got, and the next press goes on from there.
void Soda::OnUp3sodabox_1btn() { view->PauseTweens(kBoxOpening); }

void Soda::Finishi3sodabox_2_2() {
  // The button may still be held at this point, so the tweens are paused as if it had been let go,
  // and then the button is withdrawn so that no press can play them again.
  OnUp3sodabox_1btn();
  view->ClearSpriteTouchAndCollider("3sodabox_1btn");
  view->Get("3sodabox_1btn", false);
  StartRoutine(RaiseCan());
}

// Started from the finish handler and not awaited there. `_canGo` comes after the can has risen,
// so the box isn't sent away before.
Routine Soda::RaiseCan() {
  co_await Seconds(0.23f);
  view->PlayBigParticle("11", {0, -1});
  co_await MoveLocalY(view->Get("3soda_1", true), 2.5f, 0.8f);
  view->_canGo = true;
  view->RotateMa("3soda_1", 10);
}

// ---- The cooler

Routine Soda::LoadCooler() {
  co_await view->BringIn("3sodamachine_1_1", nullptr, 0.2f);
  const Action open = Bind([this] {
    view->VoSound("lid_open");
    MoveLocalX(view->Get(kDoor), kDoorOpen, 0.4f);
  });
  co_await view->TapAndPause(open, kDoor, 0.6f);

  co_await view->BringIn("3sodas_2", "5", 0.2f);
  co_await view->TapAndPause(BindRoutine(&Soda::PutCansIn), "3sodas_2", 0.6f);

  // TapAndWait, unlike the taps above, holds until ShutDoor raises `_canGo`, so the cooler leaves
  // only with its door closed.
  co_await view->TapAndWait(BindRoutine(&Soda::ShutDoor), kDoor, true, 1.2f);
  co_await view->SendAway("3sodamachine_1_1", 0.8f);
}

Routine Soda::PutCansIn() {
  co_await Scale(view->Get("3sodas_2"), 1, 0.2f);
  view->VoSound("drop_mould");
  view->Nudge("3sodamachine_1_1", 0.1f, 0.3f);
  view->PlayBigParticle("4play", "3sodas_1");
  // The loose cans give way to the ones drawn inside the cooler.
  view->Replace("3sodas_2", "3sodas_1");
}

Routine Soda::ShutDoor() {
  co_await MoveLocalX(view->Get(kDoor), kDoorShut, 0.4f);
  view->PlayBigParticle("uptar1", {0, -1.6f});
  view->JumpTwo("3sodamachine_1_1", 0.6f, 2, 0.6f);
  view->_canGo = true;
}

// ---- Water into the bottle

Routine Soda::PourWater() {
  co_await view->SlideIn({"bottle3", "movewater"});
  view->VoSound("75");
  co_await view->DragAndWait("movewater", "bottle3", BindRoutine(&Soda::Movemovewater), 1.3f);
  co_await view->SendAway("bottle3", 0.6f);
}

Routine Soda::Movemovewater(NodeRef jug, NodeRef bottle) {
  co_await Pour(*view, jug, bottle, kWater, Bind([this] { view->VoSound("award15"); }));
  // kWater has `jumpsAway` off, so the jug has to be sent away here. The pour itself raises
  // `_canGo`.
  view->ObMoveAway(jug);
}

// ---- The soda maker

Routine Soda::FillBottle() {
  co_await view->BringIn("3sodamachine_2_2");
  co_await view->BringIn("3sodabottle_2", nullptr, 0.2f);
  co_await view->TapAndWait(Bind(&Soda::PlaceBottle), "3sodabottle_2", true, 0.5f);

  view->VoSound("37");
  co_await view->DragShownAndWait("3sodamachine_2_1handp1", "3sodamachine_2_1handp2",
                                  BindRoutine(&Soda::Move3sodamachine_2_1handp1));
  // Reached only when the lever is fully down, since MoveLever raises `_canGo` after its turn.
  StartFilling();
  // The lever can go back up only once the bottle is full.
  co_await Seconds(4);
  co_await view->DragShownAndWait("3sodamachine_2_1handp3", "3sodamachine_2_1handp4",
                                  BindRoutine(&Soda::Move3sodamachine_2_1handp3));
}

void Soda::PlaceBottle() {
  view->Nudge("3sodamachine_2_2", 0.1f, 0.3f);
  view->Replace("3sodabottle_2", "3sodabottle_1");
  view->PlayBigParticle("3play", "3sodabottle_2");
  view->_canGo = true;
}

// Up again, the lever ends the filling.
Routine Soda::Move3sodamachine_2_1handp3(NodeRef grip, NodeRef place) {
  // Angle 0 is the lever's upright rest. The stream runs on during these 0.6 seconds and is hidden
  // when the lever is up.
  co_await MoveLever(grip, place, 0, 0.6f);
  view->Get("3sodamachine_2_2_p", false);
  Answer(*view, "3sodabottle_1", {.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f});
}

Routine Soda::MoveLever(NodeRef grip, NodeRef place, float angle, float seconds) {
  view->TakeFromHand(grip);
  // The pull down and the push up have a grip and a place each, so the used pair is hidden for
  // good and the other offered later.
  view->Hide({grip, place});
  view->VoSound("handle");
  co_await RotateLocal(view->Get("3sodamachine_2_1hand"), angle, seconds);
  view->_canGo = true;
}

void Soda::StartFilling() {
  view->Show({"3sodamachine_2_2_p", "3sodabottle_1_p", "fill_sodaaudio"});
  Fade(view->Get("3sodabottle_1_2"), 1, kFillSeconds);
  // A turn of -360 ends where it began, so without Beyond360 the hand could take the short way and
  // not move. The filling sound stops with the hand, while the machine's stream waits for the
  // lever.
  RotateLocal(view->Get("3sodamachine_2_3min"), -360, kFillSeconds, Turn::Beyond360)
      .Relative()
      .OnComplete(Bind([this] { view->Get("fill_sodaaudio", false); }));
}

COMPONENT(Soda, Component) { METHOD(OnDown3sodabox_1btn, OnUp3sodabox_1btn, Finishi3sodabox_2_2); }

}  // namespace Level5

#include "levels/level7/oven_tin.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "levels/common/motion.h"
#include "levels/common/oven_loading.h"
#include "shell/widgets/progress_indicator.h"

namespace Level7 {
namespace {

constexpr const char* kOven = "ovenmachine";
constexpr const char* kTray = "ovenplate";
constexpr float kBakeSeconds = 4;
/// Where the tray stops on its way out, on its rack: on the open door, below the window.
constexpr Vec3 kTrayOut{0, -0.5f, -1.15f};
/// The oven has no showcase of its own: Next hides it in the pose that the latest one began from.
const Finale kFinale{"109", kOven, Finale::None, 0, "par184", Vec3(0, -2, 0), 1.5f, Ad::Requested};

}  // namespace

Routine OvenTin::MakeOvenTin() {
  co_await view->BeginStep(kOven, "60");
  co_await LoadOven();
  co_await BakeShells();
  co_await view->ShowOff(kFinale);
}

Routine OvenTin::LoadOven() {
  // A door that the scene lets be touched raises the step flag as it opens; the bake waits on a flag cleared.
  co_await LoadTray(*view, {.door = "ovendoor1",
                            .opens = Bind([this] {
                              OpenDoor();
                              view->_canGo = false;
                            }),
                            .opening = 0.8f,
                            .tray = "moveovenplate",
                            .trayRests = 0.2f,
                            .putsIn = Bind(&OvenTin::PutTrayIn),
                            .goingIn = 1.5f,
                            .openDoor = "ovendoor2",
                            .shuts = Bind(&OvenTin::ShutDoor)});
  co_await Seconds(0.6f);
  co_await view->TapAndPause(Bind(&OvenTin::TurnKnob), "ovenbtn", 0.7f);
}

Routine OvenTin::BakeShells() {
  StartRoutine(Bake());
  co_await view->CanGo();
  co_await view->TapAndPause(Bind(&OvenTin::OpenDoor), "ovendoor1", 0.8f);
  StartRoutine(TakeTrayOut());
  co_await view->CanGo();
}

void OvenTin::OnDownovendoor1() {
  OpenDoor();
  view->_canGo = true;
}

void OvenTin::OpenDoor() {
  view->Replace("ovendoor1", "ovendoor2");
  view->Cheer(kOven, {.squash = 0.15f}, "TapPart1", "ovendoor1");
}

void OvenTin::PutTrayIn() {
  view->VoSound("award5");
  const NodeRef tray = view->Get("moveovenplate");
  Scale(tray, 0.85f, 0.3f);
  view->JumpOnto(tray, kTray, 0.6f, 0.3f, Bind([this] { view->PlayBigParticle("Tool_Small", kTray); }));
}

void OvenTin::ShutDoor() {
  view->Replace("ovendoor2", "ovendoor1");
  view->Cheer(kOven, {.hop = 0.5f, .hopSeconds = 0.6f}, "star3", Vec3(0, 5.5f, 0));
}

void OvenTin::TurnKnob() {
  view->VoSound("button_turn");
  const NodeRef knob = view->Get("ovenbtn");
  knob->Child(0)->Get<Particles>()->Play();
  RotateLocal(knob, -180, 0.6f);
}

Routine OvenTin::Bake() {
  view->Show({"ovening_p", "oven_p"});
  view->Get<SceneTween>(kOven)->Play();
  view->indicator->showProgress(kOven);
  view->indicator->progressFromTo(0, 1, kBakeSeconds);
  // The knob winds back as the shells bake, stopping just short of upright.
  RotateLocal(view->Get("ovenbtn"), -1, kBakeSeconds);
  Fade(view->Get<Sprite>("1in_3"), 0, kBakeSeconds);
  // The shells being baked, not the bar being full, ends the bake.
  co_await Fade(view->Get<Sprite>("ovenplate1"), 1, kBakeSeconds);

  view->VoSound("oven_done");
  view->Hide({"ovening_p", "oven_p"});
  view->RotateMa(kOven, 5);
  view->Get<SceneTween>(kOven)->Pause();
  view->_canGo = true;
}

Routine OvenTin::TakeTrayOut() {
  const NodeRef tray = view->Get(kTray);
  Scale(tray, 0.9f, 0.5f);
  co_await MoveLocal(tray, kTrayOut, 0.5f);
  Answer(*view, tray, {.squash = 0.15f, .hop = 0.8f, .hopSeconds = 0.6f});
  co_await Seconds(0.8f);
  view->_canGo = true;
  Answer(*view, "ovenplate1", {.squash = 0.15f, .hop = 0.5f, .hopSeconds = 1.2f});
}

COMPONENT(OvenTin, Component) { METHOD(OnDownovendoor1); }

}  // namespace Level7

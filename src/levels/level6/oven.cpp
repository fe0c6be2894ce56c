#include "levels/level6/oven.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/ui/text.h"
#include "levels/common/motion.h"
#include "levels/common/oven_loading.h"

namespace Level6 {
namespace {

constexpr float kBakeSeconds = 4;
/// Where the oven goes, and how big it grows, to show the baked tray inside.
constexpr Vec3 kOvenClose{0, 0.9f, -0.2f};
constexpr float kOvenCloseScale = 1.8f;
/// Where the tray stops on its way out, in front of all.
constexpr Vec3 kTrayOut{0, 0, -4};
/// The clock ticks at most this often, and never twice in a frame.
constexpr float kTickSeconds = 0.05f;

const Finale kFinale{"99", "4in_1", Finale::Hops, 1.4f, "Hit_tex1", Vec3(0, 3, 0), 1.5f};

}  // namespace

Routine Oven::MakeOvenCreamPlate() {
  co_await view->BringInFirst("oven_1");
  co_await LoadTray(*view, {.door = "4oven_door",
                            .opens = Bind([this] { SwingDoor(true, "TapPart"); }),
                            .opening = 0.6f,
                            .tray = "4in_12",
                            .trayRests = 0.5f,
                            .putsIn = Bind(&Oven::PutTrayIn),
                            .goingIn = 0.8f,
                            .openDoor = "4oven_door2",
                            .shuts = Bind([this] {
                              SwingDoor(false, "TapPart1");
                              view->_canGo = true;
                            })});
  co_await view->CanGoAndPause(1);
  view->VoSound("98");
  co_await view->DragShownAndWait("4oven_btnp1", "4oven_btnp2", Bind(&Oven::Move4oven_btnp1), 0.2f);
  co_await view->BringIn("timerclock");
  co_await view->TapAndWait(BindRoutine(&Oven::Bake), "timerclockbtn", true, 0.8f);
  co_await view->TapAndWait(BindRoutine(&Oven::TakeTrayOut), "4oven_door", true);
  co_await view->ShowOff(kFinale);
}

void Oven::SwingDoor(bool open, const char* burst) {
  view->VoSound("oven_door");
  view->Get("4oven_door", !open);
  view->Get("4oven_door2", open);
  view->Cheer("oven_1", {.squash = 0.1f}, burst, Vec3(0));
}

void Oven::PutTrayIn() {
  view->VoSound("award7");
  view->VoSound("drop_mould", 0.3f);
  const NodeRef tray = view->Get("4in_12");
  Scale(tray, 0.5f, 0.4f);
  Move(tray, view->Get("4in_1")->Position(), 0.4f).OnComplete(Bind([this, tray] {
    view->Replace(tray, "4in_1");
    view->Cheer("4in_1", {.squash = 0.1f}, "3play", Vec3(0));
    view->Nudge("oven_1", 0.1f, 0.3f);
  }));
}

void Oven::Move4oven_btnp1(NodeRef grip, NodeRef mark) {
  view->HideGrip(grip, mark);
  view->VoSound("button_turn");
  view->Get<Particles>("4oven_btn_p")->Play();
  RotateLocal(view->Get("4oven_btn"), -90, 0.6f).Relative().OnComplete(Bind([this] { view->_canGo = true; }));
}

Routine Oven::Bake() {
  view->VoSound("button_on");
  view->PlayBigParticle("baokaibig", "timerclockbtn");
  view->ShowFrame("timerclockbtn", 1);
  view->Show({"oven_workaudio"});
  istimerclock = true;
  JiShuan->GetNode()->SetActive(true);
  view->Get<Particles>("oven_1oveningp", true)->Play();
  view->Get<Particles>("oven_1_p", true)->Play();
  view->PlayTweens(std::array{"timerclock", "oven_1", "4oven_btn"});
  co_await Fade(view->Get<Sprite>("4in_4"), 1, kBakeSeconds);

  view->Hide({"oven_workaudio", "oven_1_p", "oven_1oveningp"});
  view->VoSound("oven_done");
  // The cakes are shown off as soon as the door opens; since the last showcase three steps went by without
  // one, and the dimmed kitchen may have been let go.
  view->ForeseeShowcase();
  // The knob's own tween is left to run on.
  view->PauseTweens(std::array{"timerclock", "oven_1"});
  const NodeRef oven = view->Get("oven_1");
  Scale(oven, kOvenCloseScale, 0.2f);
  MoveLocal(oven, kOvenClose, 0.2f);
  view->Sparkle("timerclock", {.squash = 0.15f});
  co_await Seconds(1);
  view->_canGo = true;
  view->ObMoveAway("timerclock");
}

Routine Oven::TakeTrayOut() {
  SwingDoor(true, "TapPart1");
  view->_canGo = true;
  // The tray stays behind as the oven leaves, and comes forward while the showcase hops it.
  const NodeRef tray = view->Get("4in_1");
  tray->SetParent(view->Get("MakeOven"));
  co_await view->SendAway("oven_1", 0.4f);
  Scale(tray, 1.25f, 0.2f);
  Move(tray, kTrayOut, 0.2f);
}

void Oven::Update() {
  if (!istimerclock) return;
  timer1 += Clock::Delta();
  if (timer1 < kTickSeconds) return;
  timer1 = 0;
  if (timer2 < 1) {
    istimerclock = false;
    return;
  }
  JiShuan->SetText(fmt::format("00:{:02}", --timer2));
}

COMPONENT(Oven, Component) {
  FIELD(JiShuan);
  METHOD(Move4oven_btnp1);
}

}  // namespace Level6

#include "levels/level3/pipes.h"

#include <algorithm>
#include <array>

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/sprite_drag.h"

namespace Level3 {
namespace {

constexpr const char* kScoop = "pipescoop";
constexpr const char* kScoopCream = "pipescoop_cream";
constexpr std::array kPipes{"pipe1", "pipe2", "pipe3"};
constexpr std::array kBottoms{"pipe1botton", "pipe2botton", "pipe3botton"};
constexpr std::array kLandings{"pipe1bottonpos", "pipe2bottonpos", "pipe3bottonpos"};

/// Where the scoop tips its ice cream out, from the bottom's middle.
const Vec3 kScoopOverBottom{0.25f, 0.55f, -0.2f};
/// How far it leans to let the ice cream go; it straightens as it leaves.
constexpr float kScoopTip = 30;
constexpr float kFillSeconds = 1.5f;
/// The ice cream each fill takes from the scoop, of what it held.
constexpr float kScoopShare = 0.3f;

/// The showcase, pipe 3 first, side by side.
constexpr std::array kShowcase{Placed{"pipe3", {1.55f, 0, 0}}, Placed{"pipe2", {0, 0, 0}},
                               Placed{"pipe1", {-1.55f, 0, 0}}};
const Lineup kFinale{"87", kShowcase, 0.95f, "millove", {0, -1.6f, 0}, 1.5f, Ad::Requested};

}  // namespace

Routine Pipes::MakePipe() {
  for (const char* bottom : kBottoms) pipesList.push_back(view->Get(bottom));
  co_await view->SetScene(1, 0.5f);
  co_await view->SlideIn({"pipes", "pipesbotton"});
  co_await view->BringIn(kScoop, "86", 0.4f);
  co_await Fill();
  co_await Press();

  co_await Seconds(0.7f);
  co_await view->ShowOff(kFinale);
}

// ---- Filling

Routine Pipes::Fill() {
  view->OpenSpriteDragAndCollider(kScoop);
  view->ShowMoveHand(kScoop, pipesList.front());
  // The third fill raises the flag.
  co_await view->CanGoAndPause(0.5f);
}

Routine Pipes::Movepipescoop(NodeRef scoop, NodeRef bottom) {
  // A bottom already filled, or reached in the same frame as another, takes nothing.
  const auto waiting = std::ranges::find(pipesList, bottom);
  if (waiting == pipesList.end() || !view->Get<SpriteDrag>(scoop)->IsEnabled()) co_return;
  const int fill = ++MovepipescoopIndex;
  view->TakeFromHand(scoop);
  view->SetCollider(bottom, false);
  pipesList.erase(waiting);
  co_await TipInto(scoop, bottom, fill);
  if (fill == static_cast<int>(kBottoms.size())) {
    view->DoneWith(scoop);
    co_return;
  }
  co_await view->ReturnAndOffer(scoop, pipesList.front(), 0.3f);
}

Routine Pipes::TipInto(NodeRef scoop, NodeRef bottom, int fill) {
  RotateLocal(scoop, kScoopTip, 0.2f);
  co_await Move(scoop, bottom->Position() + kScoopOverBottom, 0.2f);
  const NodeRef cream = bottom->Child(0);
  Fade(cream, 1, kFillSeconds);
  Fade(view->Get(kScoopCream), 1 - kScoopShare * fill, kFillSeconds);
  view->VoSound("frosting");
  view->VoSound("frosting", 0.7f);
  co_await MoveLocalX(scoop, scoop->LocalPosition().x + 0.3f, 0.5f).Yoyo(3);

  view->PlayRandomSmallParticle(cream);
  if (fill == 2) view->VoSound("award7");
  co_await RotateLocal(scoop, 0, 0.2f);
}

// ---- Pressing the bottoms on

Routine Pipes::Press() {
  for (int n = 1; n <= static_cast<int>(kBottoms.size()); ++n) {
    co_await view->WaitUITouchToolSet(Bind([this, n] { PressBottom(n); }), kBottoms[n - 1], true);
    if (n < static_cast<int>(kBottoms.size())) co_await Seconds(0.2f);
  }
  // The last landing raises the flag.
  co_await view->CanGo();
}

void Pipes::PressBottom(int n) {
  const NodeRef pipe = view->Get(kPipes[n - 1]);
  const NodeRef bottom = view->Get(kBottoms[n - 1]);
  bottom->SetParent(pipe);
  Jump(bottom, view->Get(kLandings[n - 1])->Position(), 0.5f, 1, 0.3f).OnComplete(Bind([this, n, pipe] {
    if (n == 2) view->VoSound("award2");
    view->VoSound("drop_fruit");
    view->RotateMa(pipe, 3);
    if (n == static_cast<int>(kBottoms.size())) view->_canGo = true;
  }));
}

COMPONENT(Pipes, Component) { METHOD(Movepipescoop); }

}  // namespace Level3

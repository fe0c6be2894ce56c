/*
 * Brings in the four locks of the mane, lets the child colour them by holding, then shows the
 * whole mane. MakeColorHair waits in Colour while the press, release and finish callbacks pass the
 * work to the shared Hold functions. Finishhaircolors goes by a count and not by names, which
 * leaves the order free; the last lock starts Spin, and that releases the wait.
 */
#include "levels/level1/mane.h"

#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"

namespace Level1 {
namespace {

constexpr std::array kLocks{"hairgreen1", "hairyellow1", "hairpink1", "hairblue1"};
constexpr std::array kPraise{"award7", "award8", "award9"};

// The children of a lock.
constexpr int kBrush = 0;
constexpr int kCue = 1;  ///< Already showing when the lock is first pressed.
constexpr int kColour = 2;

constexpr std::array kColouringParts{Hold::kItself, kColour};
constexpr std::array kBrushAndCue{kBrush, kCue};
/// Any lock: it bobs while its colour runs from the root to the tip.
const HoldWork kColouring{
    .sound = "frostingaudio", .endsStep = false, .partTweens = kColouringParts, .partGlows = kBrushAndCue};

}  // namespace

Routine Mane::MakeColorHair() {
  view->ExChangeBG(0);
  view->Get("hairs", true);
  co_await BringLocks();
  co_await Colour();
  co_await ShowOff();
}

Routine Mane::BringLocks() {
  co_await Seconds(0.5f);
  // All four sounds are queued at once with growing delays, to accompany jumps that start 0.3 s
  // apart.
  for (float delay : {0.4f, 0.8f, 1.2f, 1.6f}) view->VoSound("bounce", delay);
  view->VoSound("23");
  JumpIn("hairblue1");
  co_await Seconds(0.3f);
  JumpIn("hairpink1");
  co_await Seconds(0.3f);
  view->PlayBigParticle("par188", {-2.2f, 0.98f});
  JumpIn("hairyellow1");
  co_await Seconds(0.3f);
  JumpIn("hairgreen1");
  co_await Seconds(1);
}

Routine Mane::Colour() {
  view->VoSound("24");
  for (const char* lock : kLocks) {
    view->Get(lock)->Child(kCue)->SetActive(true);
    // Opened after BringLocks has ended, so a press cannot catch a lock in mid-jump.
    view->OpenSpriteTouchAndCollider(lock);
  }
  co_await view->CanGo();
}

Routine Mane::ShowOff() {
  co_await Seconds(0.8f);
  view->StepEndAnimation2("hairs", 0.9f);
  view->VoSound("25");
  view->PlayBigParticle("milcaidai", {0, -3});
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("hairs");
}

void Mane::JumpIn(const std::string& lock) {
  view->Shake(lock);
  Jump(view->Get(lock, true), view->Get(lock + "pos")->Position(), 0.5f, 2, 0.8f);
}

void Mane::OnDownhaircolors(const std::string& name) {
  Hold::Press(*view, kColouring, view->Get(name + "1"));
}
void Mane::OnUphaircolors(const std::string& name) {
  Hold::Release(*view, kColouring, view->Get(name + "1"));
}

void Mane::Finishhaircolors(const std::string& name) {
  Hold::End(*view, kColouring, view->Get(name));
  const int count = ++FinishhaircolorsIndex;
  // The first three locks earn a word, the second "award8"; the fourth has none, as Spin plays its
  // own sound.
  if (count <= std::ssize(kPraise)) view->VoSound(kPraise[count - 1]);
  if (count == std::ssize(kLocks)) StartRoutine(Spin());
}

Routine Mane::Spin() {
  view->Get("hairline", false);
  // Released as the turn begins, so ShowOff's opening pause of 0.8 s runs during this 1 s turn.
  view->_canGo = true;
  view->Get("hairs_p", true);
  view->VoSound("magic_turn");
  // A full relative turn, which leaves the mane at the angle it had.
  co_await RotateLocal(view->Get("hairs"), -360, 1).Relative();
  view->Get("hairs_p", false);
}

COMPONENT(Mane, Component) { METHOD(OnDownhaircolors, OnUphaircolors, Finishhaircolors); }

}  // namespace Level1

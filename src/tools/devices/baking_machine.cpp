/*
 * Leads the child through a machine whose door and buttons stay locked until the step before them
 * ends. Baking runs from `MachineIn` over the tapped door to `CloseDoor`, the timer, the
 * temperature and the power button, and then goes on until `ClearDoorBtn` is called. Freezing runs
 * from `CloseDoorWithShow` over the snowflakes to that same method, which holds one callback at a
 * time and swaps it at each arming.
 */
#include "tools/devices/baking_machine.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/block_layer.h"
#include "shell/current_level.h"
#include "tools/tool_sounds.h"

COMPONENT(BakingMahcineManager, Component) {
  FIELD(door_open, door_close, btn_time, btn_temp, btn_main, Ps, Buttonpart, snowController, ClickSnow);
  METHOD(CloseDoor, CloseDoorWithShow, OnClickBtnTime, OnClickBtnTemp, OnClickBtnPower, TimeBtnRotateBack);
  METHOD(ShowSnow, OnClickSnow, SnowDoneChecker);
}

namespace {

constexpr char kWorkingSound[] = "tool/oven_work";
constexpr Vec3 kViewOfKnobs{1.67f, -1.32f, 0};
constexpr Vec3 kViewOfPower{-1.67f, -1.32f, 0};
constexpr float kKnobTurn = 270;
constexpr int kSnowflakesToClear = 4;

void Offer(Ref<SpriteTouch> control) {
  control->SetTouchEnable(true);
  CurrentLevel()->ShowClickHand(control);
}

void Withdraw(Ref<SpriteTouch> control) {
  control->SetTouchEnable(false);
  CurrentLevel()->HideClickHand();
}

// -270 is the same pose as 90, so `Beyond360` is needed for the full three-quarter turn instead of
// the short way round.
Tween TurnUp(Ref<SpriteTouch> knob) {
  return Rotate(knob->GetNode(), -kKnobTurn, 1, Turn::Beyond360).Ease(Ease::Linear);
}

Tween PanTo(Vec3 view) { return MoveLocal(CurrentLevel()->container, view, 0.5f); }

}  // namespace

void BakingMahcineManager::OnCreate() { snowController->SetActive(false); }

void BakingMahcineManager::OnStart() {
  for (const auto& control : {btn_temp, btn_time, btn_main, door_open}) control->SetTouchEnable(false);
  btn_temp->onClick.Add(Bind(&BakingMahcineManager::OnClickBtnTemp));
  btn_time->onClick.Add(Bind(&BakingMahcineManager::OnClickBtnTime));
  btn_main->onClick.Add(Bind(&BakingMahcineManager::OnClickBtnPower));
  Ps->GetNode()->SetActive(true);
}

// Leaving in the middle of baking skips `ClearDoorBtn`, so the loop has to be stopped here.
void BakingMahcineManager::OnDestroy() { StopLoop(kWorkingSound); }

void BakingMahcineManager::MachineIn(Action callback) {
  GetNode()->SetActive(true);
  MoveX(GetNode(), 0, 0.5f).Ease(Ease::OutBack).OnComplete(Bind([this, callback] { OfferDoor(callback); }));
}

void BakingMahcineManager::OfferDoor(Action callback) {
  PlayEffect("vocal/10");
  ClearDoorBtn(Bind([this, callback] {
    PlayEffect("tool/oven_open");
    OpenDoor(callback);
  }));
}

void BakingMahcineManager::ClearDoorBtn(Action callback) {
  Ps->Stop();
  // Drops the callback of the arming before, which would otherwise run at the same tap. Listeners
  // added from outside go too.
  door_open->onClick.RemoveAllListeners();
  door_open->onClick.Add(Bind([this, callback] {
    // Locked before the callback runs, so that a callback which arms the door again is not undone.
    Withdraw(door_open);
    callback();
  }));
  Offer(door_open);
  StopLoop(kWorkingSound);
}

void BakingMahcineManager::OpenDoor(Action callback) {
  // Hides only the picture, so whatever hangs on the door stays, and `ShutDoor` can bring it back.
  // The node remains active, which is why `StandOpen` locks its touch.
  door_open->Sibling<Sprite>()->SetEnabled(false);
  StandOpen(callback);
}

void BakingMahcineManager::OpenDoorGetTarget(Action callback) {
  door_open->GetNode()->SetActive(false);
  StandOpen(callback);
}

void BakingMahcineManager::StandOpen(Action callback) {
  PlayEffect("UI/oven_open");
  door_open->SetTouchEnable(false);
  door_close->SetActive(true);
  callback();
}

void BakingMahcineManager::ShutDoor() {
  PlayEffect("UI/select");
  Withdraw(door_open);
  door_open->Sibling<Sprite>()->SetEnabled(true);
  door_close->SetActive(false);
}

void BakingMahcineManager::CloseDoor() {
  ShutDoor();
  btn_time->SetTouchEnable(true);
  PlayEffect("tool/oven_open");
  // Relative to the present scale, while `OnClickBtnPower` goes back to exactly 1. A second call
  // before the power button is pressed would add to the zoom.
  Scale(CurrentLevel()->container, 0.5f, 0.5f).Relative();
  PanTo(kViewOfKnobs).OnComplete(Bind([this] {
    if (!btn_time->TouchEnable()) return;  // Tapped during the zoom: a hand would stay on it.
    CurrentLevel()->ShowClickHand(btn_time);
    PlayEffect("vocal/11");
  }));
}

void BakingMahcineManager::Press(Ref<SpriteTouch> control) {
  Buttonpart->GetNode()->SetPosition(control->GetNode()->Position());
  Buttonpart->Play();
  PlayEffect("tool/button1");
  Withdraw(control);
}

void BakingMahcineManager::OnClickBtnTime() {
  Press(btn_time);
  TurnUp(btn_time).OnComplete(Bind([this] { Offer(btn_temp); }));
}

void BakingMahcineManager::OnClickBtnTemp() {
  Press(btn_temp);
  TurnUp(btn_temp).OnComplete(
      Bind([this] { PanTo(kViewOfPower).OnComplete(Bind([this] { Offer(btn_main); })); }));
}

void BakingMahcineManager::OnClickBtnPower() {
  Press(btn_main);
  Ps->Play();
  Scale(CurrentLevel()->container, 1, 0.5f);
  PanTo(Vec3(0));
  StartLoop(kWorkingSound);
  CurrentLevel()->GetNode()->SendRequired("StartBaking");
  // Turns the timer back during the baking by what `TurnUp` gave it: -270 + 270 = 0.
  Rotate(btn_time->GetNode(), kKnobTurn, 4).Relative().Ease(Ease::Linear);
}

void BakingMahcineManager::TimeBtnRotateBack() { Rotate(btn_time->GetNode(), 360, 3, Turn::Beyond360); }

void BakingMahcineManager::CloseDoorWithShow() {
  ShutDoor();
  ShowSnow();
}

void BakingMahcineManager::ShowSnow() {
  snowController->SetActive(true);
  const int hinted = Random().Range(1, kSnowflakesToClear + 1);
  for (int i = 0; const auto& flake : snowController->GetAllInChildren<SpriteTouch>(true)) {
    // The flakes pop up in turn: the first at once, the third after 0.1 seconds.
    Scale(flake->GetNode(), 0.25f, 0.3f).Ease(Ease::OutBack).Delay(0.05f * i);
    flake->onClick.Add(Bind([this, flake] { OnClickSnow(flake); }));
    if (i++ == hinted) CurrentLevel()->ShowClickHand(flake);
  }
}

void BakingMahcineManager::OnClickSnow(Ref<SpriteTouch> s) {
  const NodeRef flake = s->GetNode();
  // A flake is locked at its first tap, so it counts once. The hand goes even if it points at
  // another flake.
  Withdraw(s);
  ClickSnow->GetNode()->SetPosition(flake->Position());
  snowController->Find("Part")->Find(flake->name)->SetActive(true);
  BlockLayer::Show();
  PlayEffect("magic/magic_2");
  Scale(flake, 0, 0.6f).Ease(Ease::InBack).OnComplete(Bind([this, flake] {
    BlockLayer::Remove();
    flake->SetActive(false);
    SnowDoneChecker();
  }));
}

void BakingMahcineManager::SnowDoneChecker() {
  // Equality starts the ending just once: a fifth flake makes the count 5 and does nothing more.
  if (++checkerNum == kSnowflakesToClear) StartRoutine(EndFreeze());
}

Routine BakingMahcineManager::EndFreeze() {
  co_await Seconds(1.5f);
  CurrentLevel()->PlayRandomBigParticle();
  PlayEffect("magic/magic_7", 1.3f);
  // The door is armed before the panel slides away, so it can be tapped while that is still
  // moving.
  ClearDoorBtn(Bind([this] {
    OpenDoorGetTarget(Bind([this] { CurrentLevel()->GetNode()->SendRequired("FreezeDone", GetNode()); }));
  }));
  co_await MoveX(snowController, 8, 1.5f).Relative();
  snowController->SetActive(false);
}

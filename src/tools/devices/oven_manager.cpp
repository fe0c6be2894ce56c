/*
 * Lights a stove in one of two ways. For sliding, `InitalOven` arms the knob, `Update` follows the
 * pointer while it is held, and `CatchFire` raises `OnStartBoil` once it is far enough. For
 * pressing, `ShowBtnClickTip` arms the button, whose press shows the flame, and `BeginBoil` and
 * `ResetOven` start and end the boiling. The first way sets the flame's alpha, the second switches
 * its node on and off.
 */
#include "tools/devices/oven_manager.h"

#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/sprite_touch.h"
#include "input/world_pointer.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/current_level.h"
#include "tools/tool_sounds.h"

COMPONENT(OvenManager, Component) {
  FIELD(FireBtnLength, thresholdValue, OT, OnStartBoil);
  METHOD(InitalOven, OnGuoBtnClick, OnGuoBtnClickUp, ShowBubble, TurnOffTheBtn, ReUse);
  METHOD(BeginBoil, ResetOven, OnlyShowPart, TurnOffFire);
}

void OvenManager::OnCreate() {
  Btn = Child("Btn")->Get<SpriteTouch>();
  main = Child("Part")->Get<Particles>();
}

void OvenManager::OnDestroy() {
  for (const char* sound : {"1/fire", "1/boil", "tool/boil"}) StopLoop(sound);
}

// Names the stove and the child in the error, instead of failing later on a null.
NodeRef OvenManager::Child(std::string_view name) const {
  const NodeRef child = GetNode()->Find(name);
  if (!child) throw GameError(fmt::format("{} has no child \"{}\"", GetNode()->Path(), name));
  return child;
}

void OvenManager::InitalOven() {
  const Vec3 knob = Btn->GetNode()->Position();
  CurrentLevel()->ShowMoveHand(knob, knob + Vec3(3, 0, 0));
  // `TurnOffTheBtn` slides the knob back to this position, so it needs `InitalOven` to have run.
  startPos = Child("StartPos")->Position();
  Btn->SetTouchEnable(true);
  Btn->onDown.Add(Bind(&OvenManager::OnGuoBtnClick));
  Btn->onUp.Add(Bind(&OvenManager::OnGuoBtnClickUp));
}

void OvenManager::OnGuoBtnClick() {
  CurrentLevel()->HideMoveHand();
  IsClickFireBtn = true;
}

void OvenManager::Update() {
  if (!IsClickFireBtn) return;
  const Vec3 knob{PointerAtCamera().x, startPos.y, -1};
  const float travel = knob.x - startPos.x;
  if (travel <= 0 || travel >= FireBtnLength) return;
  Btn->GetNode()->SetPosition(knob);
  // With a length of 2.4, a travel of 1.2 gives 0.5, which is not yet above the default threshold;
  // 1.5 gives 0.625 and lights the fire. The distance counts depth too, so `StartPos` has to lie
  // at -1.
  const float strength = glm::distance(knob, startPos) / FireBtnLength;
  if (strength > thresholdValue) CatchFire();
  SetFlameStrength(strength);
}

void OvenManager::CatchFire() {
  StartLoop("1/fire");
  StartLoop("1/boil");
  IsClickFireBtn = false;
  Btn->SetTouchEnable(false);
  OnStartBoil();
}

void OvenManager::SetFlameStrength(float strength) {
  // A flame without colours gets one, or there would be no alpha to set.
  if (main->colors.empty()) main->colors = {kWhite};
  for (Color& color : main->colors) color.a = strength;
}

void OvenManager::ShowBubble() {
  Child("Bubbles")->SetActive(true);
  for (int n = 1; const auto& bubble : Child("Bubbles")->GetAllInChildren<Rig>()) {
    Scale(bubble->GetNode(), 0.18f, 0.8f).Delay(0.3f * n++);
  }
}

// Leaves alone "tool/boil", which belongs to `BeginBoil` and `ResetOven`, and the knob, which its
// two callers treat differently.
void OvenManager::PutOut() {
  SetFlameStrength(0);
  Child("Bubbles")->SetActive(true);
  for (const auto& bubble : Child("Bubbles")->GetAllInChildren<Rig>()) {
    KillTweens(bubble->GetNode());  // One that is still to grow would come back.
    bubble->GetNode()->SetLocalScale(0);
  }
  Child("Fog")->SetActive(false);
  Child("Fog")->SetLocalScale(0);
  for (const char* sound : {"1/fry", "1/fire", "1/boil"}) StopLoop(sound);
}

void OvenManager::ReUse() {
  PutOut();
  Btn->SetTouchEnable(false);
}

void OvenManager::TurnOffTheBtn() {
  PutOut();
  MoveX(Btn->GetNode(), startPos.x, 0.5f).OnComplete(Bind([this] { Btn->SetTouchEnable(false); }));
}

void OvenManager::ShowBtnClickTip(Action callback) {
  CurrentLevel()->ShowClickHand(Btn);
  Btn->SetTouchEnable(true);
  // Removes just the earlier arming by its id, so the listeners of `InitalOven` stay.
  Btn->onDown.Remove(buttonListener_);
  buttonListener_ = Btn->onDown.Add(Bind([this, callback] { OnButtonDown(callback); }));
}

void OvenManager::OnButtonDown(Action callback) {
  // Locked before the callback, which may therefore arm the button again. A click hand that it
  // shows is hidden by `OnlyShowPart` below.
  Btn->SetTouchEnable(false);
  callback();
  PunchScale(Btn->GetNode(), 0.1f, 0.2f, 10);
  PlayEffect("UI/turnbutton");
  OnlyShowPart();
}

void OvenManager::OnlyShowPart() {
  CurrentLevel()->HideClickHand();
  ShowFlame(true);
}

void OvenManager::TurnButton(float degrees) {
  Rotate(Btn->GetNode(), degrees, 0.5f);
  Child("BtnPart")->Get<Particles>()->Play();
}

void OvenManager::BeginBoil() {
  TurnButton(-90);
  PlayEffect("vocal/button");
  StartLoop("tool/boil");
  ShowFlame(true);
  OnStartBoil();
}

void OvenManager::ResetOven() {
  StopLoop("tool/boil");
  TurnButton(0);
  // Listeners for the next boil have to be added after this.
  OnStartBoil = {};
  ShowFlame(false);
}

void Read(const Data& data, OvenManager::OvenType& type) {
  using enum OvenManager::OvenType;
  ReadEnum(data, type, {{"CanMoveBtn", CanMoveBtn}, {"JustClickBtn", JustClickBtn}});
}

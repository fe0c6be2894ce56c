/*
 * Spits drops from a moving nozzle for as long as a button is held, and removes them once they
 * have fallen far enough. `SetHeld` switches the state, `Update` times the drops and `MakeDrop`
 * places them; `EndDopath` hands a drop over to physics. The buttons and `CloseSprinkleBtns` share
 * one static flag, through which the end of the sprinkling reaches a held button.
 */
#include "tools/devices/sprinkle_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "engine/tween/tweens.h"
#include "input/sprite_touch.h"
#include "painting/display_sprite_frames.h"

COMPONENT(BaseSprinkleDrop, Component) {}
COMPONENT(SprinkleButton, BaseSprinkleDrop) {}
COMPONENT(SprinkeDropBtn1, SprinkleButton) { METHOD(OnDownredbtn, OnUpredbtn); }
COMPONENT(SprinkeDropBtn2, SprinkleButton) { METHOD(OnDownbluebtn, OnUpbluebtn); }
COMPONENT(SprinkeDropBtn3, SprinkleButton) { METHOD(OnDownyellowbtn, OnUpyellowbtn); }
COMPONENT(CloseSprinkleBtns, BaseSprinkleDrop) { METHOD(FinishSprinkle); }
COMPONENT(SprinkleDrop, Component) { METHOD(EndDopath); }
COMPONENT(SprinkeDrop1Dis, Component) {}
COMPONENT(SprinkleD, Component) {}

namespace {

constexpr float kSecondsPerDrop = 0.06f;
constexpr float kLowestDrop = -1.8f;

/// The part itself may be inactive.
NodeRef FindPart(std::string_view holderPath, std::string_view name) {
  const NodeRef holder = FindNode(holderPath);
  const NodeRef part = holder ? holder->Find(name) : nullptr;
  if (!part) throw GameError(fmt::format("the sprinkle machine lacks \"{}/{}\"", holderPath, name));
  return part;
}

void ShowFrame(NodeRef node, int frame) { node->Get<DisplaySpriteFrames>()->displayIndex = frame; }

}  // namespace

void SprinkleButton::OnStart() {
  BaseSprinkleDrop::OnStart();
  Log(GetNode()->name + " is ready");
  sprinkedropP = FindPart("MakeSprinke/sprinklemachine", "sprinklemachine_p");
  sprinkedropPar = FindPart("MakeSprinke/sprinklemachine", "sprinkledrops");
}

void SprinkleButton::SetHeld(bool isHeld) {
  Log(GetNode()->name + (isHeld ? " is pressed" : " is let go"));
  isgotosprinkedrop = isHeld;
  if (isHeld) Sibling<AudioSource>()->Play();
  sprinkedropP->SetActive(isHeld);
  ShowFrame(GetNode(), isHeld ? 1 : 0);
  // Pausing keeps the nozzle where it is, so the next hold goes on from there.
  for (const auto& tween : sprinkedropPar->GetAll<TweenPlayer>()) isHeld ? tween->Play() : tween->Pause();
  GetNode()->Child(0)->SetActive(!isHeld);
}

void SprinkleButton::Update() {
  if (!isgotosprinkedrop) return;
  timer1 += Clock::Delta();
  if (timer1 < kSecondsPerDrop) return;
  // What exceeds the interval is lost, and a frame makes at most one drop. At 60 frames a second
  // the fourth frame brings 0.067, which gives 15 drops a second.
  timer1 = 0;
  // The button that sees the flag also clears it, and stops after the drop below.
  if (std::exchange(isFinishSprinkle, false)) isgotosprinkedrop = false;
  MakeDrop();
}

void SprinkleButton::MakeDrop() {
  Log(GetNode()->name + " makes a drop");
  const NodeRef drop = Instantiate(sprinkedropperb, sprinkedropPar);
  drop->SetPosition(sprinkedropPar->Position());
  drop->SetAngle(0);
}

void CloseSprinkleBtns::OnStart() {
  BaseSprinkleDrop::OnStart();
  btn1 = FindPart("machine_1", "redbtn");
  btn2 = FindPart("machine_1", "bluebtn");
  btn3 = FindPart("machine_1", "yellowbtn");
}

void CloseSprinkleBtns::FinishSprinkle() {
  for (NodeRef button : {btn1, btn2, btn3}) {
    // Set here, without waiting for a release from a button whose touch is being disabled.
    ShowFrame(button, 0);
    button->Get<SpriteTouch>()->SetEnabled(false);
    button->Get<Collider>()->SetEnabled(false);
  }
  isFinishSprinkle = true;
}

void SprinkleDrop::EndDopath() {
  const NodeRef drop = GetNode();
  // A small random step in depth keeps overlapping drops from sharing one plane.
  drop->SetPosition(drop->Position() - Vec3(0, 0, Random().Range(0.001f, 0.01f)));
  Sibling<Collider>()->SetEnabled(true);
  Sibling<Body>()->type = BodyType::Dynamic;
  Scale(drop, 0.65f, 0.1f);
  Sibling<AudioSource>()->Play();
}

void SprinkleDrop::Update() {
  if (GetNode()->Position().y <= kLowestDrop) Destroy(GetNode());
}

void SprinkeDrop1Dis::OnStart() {
  // The upper bound is excluded, so this gives frames 0 to 4.
  ShowFrame(GetNode(), Random().Range(0, 5));
  // As a tween, the turn ends after `MakeDrop` has set the angle to 0, and is not undone by it.
  RotateLocal(GetNode(), Random().Range(0, 180), 0.01f);
}

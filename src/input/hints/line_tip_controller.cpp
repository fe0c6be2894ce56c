/*
 * Lays out a row of marks along a cutting line. `ShowCutmeatTips` clears the old row, turns and
 * grows the tip, and once it has grown calls `AddMark` for each place. `REsetTips` hides it at
 * scale 0, from which the next show grows.
 */
#include "input/hints/line_tip_controller.h"

#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"

constexpr float kMarkSpacing = 0.35f;

COMPONENT(LineTipCOntroller, Component) { METHOD(REsetTips); }

void LineTipCOntroller::OnCreate() {
  tip_ = GetNode()->Find("Tip");
  particles_ = GetNode()->Find("Part")->Get<Particles>();
}

void LineTipCOntroller::PlayParticleAt(Vec3 position) {
  particles_->GetNode()->SetPosition(position);
  particles_->Play();
}

void LineTipCOntroller::REsetTips() {
  tip_->SetLocalScale(0);
  tip_->SetActive(false);
}

void LineTipCOntroller::ShowCutmeatTips(Vec3 position, bool isVertical, int length) {
  // Starts at 1, as child 0 is the mark that `AddMark` copies.
  for (int i = 1; i < tip_->ChildCount(); ++i) Destroy(tip_->Child(i));
  tip_->SetPosition(position);
  tip_->SetActive(true);
  Rotate(tip_, isVertical ? 0 : 90, 0.1f);
  Scale(tip_, 1.0f, 0.1f).Ease(Ease::OutBack).OnComplete(Bind([this, length] {
    for (int place = 1; place <= length; ++place) AddMark(place);
  }));
}

void LineTipCOntroller::AddMark(int place) {
  PlayParticleAt(tip_->Position());
  const NodeRef mark = Clone(tip_->Child(0), tip_);
  mark->SetLocalPosition(Vec3(0));
  mark->SetLocalAngle(0);
  Scale(mark, 1.0f, 0.2f);
  // Always down in the tip's own space: the third mark goes to -1.05. With the tip turned by 90
  // degrees, that is to the right in the world.
  MoveLocalY(mark, place * -kMarkSpacing, 0.3f);
  PunchScale(tip_, Vec2(0, 0.1f), 0.6f).Delay(0.7f).Loops();
}

/*
 * Moves background layers and puts them back before they run out. MapsMove works out its place
 * afresh from the camera at each fixed step, while a SinkingLayer moves only when its Sink is
 * called and MapsMove5 drifts by itself every frame.
 */
#include "shell/map/maps_move.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"

COMPONENT(MapsMove, Component) { FIELD(cam, parallexEffect); }
COMPONENT(MapsMove4, MapsMove) {}
COMPONENT(MapsMove2, Component) { METHOD(BackGrandMove2); }
COMPONENT(MapsMove3, Component) { METHOD(BackGrandMove3); }
COMPONENT(MapsMove5, Component) { FIELD(amy, speed, amys, startamy); }

namespace {

constexpr float kOutOfSightY = -16.16f;

void MoveAlongOwnY(NodeRef node, float distance) {
  const float angle = glm::radians(node->Angle());
  // This is the node's up direction: (0, 1) when it isn't turned.
  node->SetPosition(node->Position() + Vec3(-std::sin(angle), std::cos(angle), 0) * distance);
}

}  // namespace

void MapsMove::OnStart() {
  startPos = GetNode()->Position().x;
  length = Sibling<Sprite>()->Bounds().Size().x;
}

void MapsMove::FixedStep() {
  const float cameraX = cam->Position().x;
  GetNode()->SetPositionXY({startPos + cameraX * parallexEffect, GetNode()->Position().y});
  const float outrun = cameraX * (1 - parallexEffect);
  // With a length of 10, a share of 0.25 and a start of 0, a camera at 14 has outrun the layer by
  // 10.5, so the start moves to 10 and the next step places the layer at 13.5 instead of 3.5.
  if (outrun > startPos + length) {
    startPos += length;
  } else if (outrun < startPos - length) {
    startPos -= length;
  }
}

void SinkingLayer::Sink(float speed, float restartY) {
  MoveAlongOwnY(GetNode(), -speed * Clock::Delta());
  // Wrapping at once sends the layer to `restartY`; left to Update, it would go to `top_`.
  WrapTo(restartY);
}

void SinkingLayer::WrapTo(float y) {
  const Vec3 position = GetNode()->Position();
  if (position.y <= kOutOfSightY) GetNode()->SetPositionXY({position.x, y});
}

void MapsMove5::Update() {
  const NodeRef node = GetNode();
  MoveAlongOwnY(node, amy * Clock::Delta() * speed);
  if (node->LocalPosition().y <= amys)
    node->SetLocalPosition({node->Position().x, startamy, node->Position().z});
}

/*
 * Builds a sticker in code, without a template: adding the component gives the node its sprite,
 * collider and drag. The creator then sets the picture and calls `FitCollider`. While dragged, the
 * sticker faces the way it moves and shows by its tint whether it is over the item. Dropped there
 * it stays, and anywhere else it shrinks away and is destroyed.
 */
#include "popups/decorate/sticker.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "input/sprite_drag.h"
#include "popups/decorate/base_decorate_item.h"

constexpr float kScale = 0.8f;
constexpr Color kOffItemTint{0.5f, 0.5f, 0.5f, 1};

Ref<Sticker> Sticker::Create(std::string name, NodeRef container) {
  const NodeRef node = Node::Create(std::move(name), container);
  node->SetLocalPosition({0, 1, -0.2f});
  node->SetLocalScale(0);
  Scale(node, kScale, 0.3f).Ease(Ease::OutBack);
  return node->Add<Sticker>();
}

void Sticker::OnCreate() {
  GetNode()->Add<Sprite>()->sortingLayer = "UI";
  GetNode()->Add<BoxCollider>()->isTrigger = true;
  AddDrag();
}

void Sticker::AddDrag() {
  const auto drag = GetNode()->Add<SpriteDrag>();
  drag->dragCheckUGUI = false;
  drag->dragOffsetZ = -1;
  drag->isDragOriginPoint = true;
  drag->dragOffset = {-0.25f, 0.25f};
  drag->OnDragAction.Add(Bind(&Sticker::OnDrag));
  drag->OnEndDragAction.Add(Bind(&Sticker::OnDrop));
}

// Needs the picture to be set. The offset matters for pictures whose centre is not the node's
// origin.
void Sticker::FitCollider() {
  const Rect bounds = Sibling<Sprite>()->LocalBounds();
  Sibling<BoxCollider>()->size = bounds.Size();
  Sibling<BoxCollider>()->offset = bounds.Center();
}

bool Sticker::IsOnItem() const { return BaseDecorateItem::IsAt(GetNode()->Position()); }

void Sticker::FacePointer() {
  const float x = Input::PointerPosition().x;
  const float moved = x - std::exchange(lastPointerX_, x);
  // A pointer going from x 300 to 290 moved by -10, so the sprite flips. One that rests keeps the
  // last facing.
  if (std::abs(moved) > 0.01f) Sibling<Sprite>()->flipX = moved < 0;
}

void Sticker::OnDrag() {
  FacePointer();
  const float wobble = 0.1f * std::sin(float(Clock::Frame()));
  // Off the item each frame changes the scale by up to 0.1 either way, which makes it tremble;
  // back on the item it returns to 0.8.
  GetNode()->SetLocalScale(IsOnItem() ? Vec2(kScale) : GetNode()->LocalScale() + wobble);
  Sibling<Sprite>()->color = IsOnItem() ? kWhite : kOffItemTint;
}

void Sticker::OnDrop() {
  const NodeRef node = GetNode();
  KillTweens(node);  // The drag would bring back the scale at which it was picked up.
  node->SetLocalScale(kScale);
  if (IsOnItem()) return;
  // Without its drag, a sticker that is shrinking away can't be picked up again.
  Destroy(Sibling<SpriteDrag>());
  Scale(node, 0.0f, 0.8f).Ease(Ease::InBack).OnComplete(Bind([node] { Destroy(node); }));
}

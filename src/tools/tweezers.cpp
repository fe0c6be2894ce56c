/*
 * Shows a picture in the grip of tweezers and collects pictures on a plate that slides in and out.
 * The AddItem overloads all end in the one that takes just a picture, and differ in whether they
 * also copy angle and material or change the scale. On the plate an image without a picture is a
 * free slot, so adding fills the first such image and clearing frees them again.
 */
#include "tools/tweezers.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "tools/tool_sounds.h"

COMPONENT(TweezerLogic, Component) {
  FIELD(tweezerItemImage);
  METHOD(ClearItem);
  wiring.Method("AddItem", [](TweezerLogic& tweezers, NodeRef source) {
    // A node that has both gives its sprite, not its image.
    if (const auto sprite = source->Get<Sprite>()) return tweezers.AddItem(sprite);
    tweezers.AddItem(source->Get<Image>());
  });
}

COMPONENT(TweezerPlate, Component) {
  FIELD(startPosX, endPosX);
  METHOD(AddImageToPlate, AddSpriteRendererToPlate, ClearAllSprite);
  wiring.Method("Show", [](TweezerPlate& plate) { plate.Show(); });
  wiring.Method("Hide", [](TweezerPlate& plate) { plate.Hide(); });
}

namespace {

constexpr float kSeconds = 0.5f;

// Removing the picture is what marks a plate slot as free; the clear colour keeps the empty image
// invisible.
void Empty(Image& image) {
  image.SetPicture({});
  image.color = kClear;
}

void ShowOn(Image& image, Picture picture) {
  image.SetPicture(std::move(picture));
  // Must follow the new picture, whose size it takes.
  image.SetNativeSize();
  image.color = kWhite;
}

}  // namespace

void TweezerLogic::ClearItem() { Empty(*tweezerItemImage); }

void TweezerLogic::AddItem(Picture spr) {
  tweezerItemImage->GetNode()->SetActive(true);
  ShowOn(*tweezerItemImage, std::move(spr));
}

void TweezerLogic::AddItem(Picture spr, float scale, bool animation) {
  AddItem(std::move(spr));
  const NodeRef item = tweezerItemImage->GetNode();
  // Multiplies the scale that the item has now: 0.5 with a factor of 0.8 ends at 0.4. Without
  // animation the tween lasts 0 seconds.
  Scale(item, item->LocalScale() * scale, animation ? kSeconds : 0);
}

// Works for sprites and images alike, as both offer a node and a `material`.
template <class Source>
void TweezerLogic::TakeLookOf(Ref<Source> source) {
  tweezerItemImage->GetNode()->SetAngle(source->GetNode()->Angle());
  tweezerItemImage->material = source->material;
}

void TweezerLogic::AddItem(Ref<Sprite> render) {
  TakeLookOf(render);
  AddItem(render->picture);
}

void TweezerLogic::AddItem(Ref<Image> img) {
  TakeLookOf(img);
  AddItem(img->GetPicture());
}

void TweezerLogic::AddItem(Ref<Image> img, float scale) {
  TakeLookOf(img);
  AddItem(img->GetPicture(), scale, true);
}

// Leaves the item's angle and material as they are, unlike the image overload.
void TweezerLogic::AddItem(Ref<Sprite> render, float scale) { AddItem(render->picture, scale, true); }

void TweezerPlate::Show(Action callback) {
  PlayEffect("UI/tray_in");
  GetNode()->SetActive(true);
  // Also drops a Hide under way, whose completion would otherwise switch the plate off after it
  // was shown again.
  KillTweens(GetNode());
  MoveAnchoredX(GetNode(), endPosX, kSeconds).Ease(Ease::OutBack).OnComplete(callback);
}

void TweezerPlate::Hide(Action callback) {
  PlayEffect("UI/tray_out");
  KillTweens(GetNode());
  // The callback runs while the plate is still active, just before it is switched off.
  MoveAnchoredX(GetNode(), startPosX, kSeconds).Ease(Ease::InBack).OnComplete(Bind([this, callback] {
    callback();
    GetNode()->SetActive(false);
  }));
}

void TweezerPlate::AddToPlateAndHide(NodeRef transform, Action callback) {
  transform->SetParent(GetNode());
  // The item is the plate's child by now, so it leaves together with the plate once it has reached
  // the middle.
  MoveAnchored(transform, Vec2(0), kSeconds).OnComplete(Bind([this, callback] { Hide(callback); }));
}

void TweezerPlate::AddSpriteToPlate(Vec3 position, Picture spr) {
  const auto images = GetNode()->GetAllInChildren<Image>();
  const auto free = std::ranges::find_if(images, [](Ref<Image> image) { return !image->GetPicture(); });
  // With no free slot the picture is dropped without a sign.
  if (free == images.end()) return;
  const NodeRef slot = (*free)->GetNode();
  ShowOn(**free, std::move(spr));
  // The slot first jumps to where the picture came from, so that it seems to fly from there to a
  // random spot near its anchor: up to 30 sideways, and from 10 below to 20 above.
  slot->SetPosition(position);
  JumpAnchored(slot, Vec2{Random().Range(-30, 30), Random().Range(-10, 20)}, 30, 1, kSeconds);
  // One full relative turn, which ends at the angle it began with.
  Rotate(slot, 360, kSeconds).Relative();
}

void TweezerPlate::AddImageToPlate(Ref<Image> img) {
  AddSpriteToPlate(img->GetNode()->Position(), img->GetPicture());
}

void TweezerPlate::AddSpriteRendererToPlate(Ref<Sprite> render) {
  AddSpriteToPlate(render->GetNode()->Position(), render->picture);
}

void TweezerPlate::ClearAllSprite() {
  for (Ref<Image> image : GetNode()->GetAllInChildren<Image>(true)) {
    // The plate's own background may be among the images, and has to keep its picture.
    if (image->GetNode() != GetNode()) Empty(*image);
  }
}

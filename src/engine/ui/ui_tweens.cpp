/*
 * Builds tweens from a getter and a setter over one property of a rectangle, image or text. The
 * functions that take a node fetch its rectangle at the call, adding one if needed, and the
 * closures hold their own reference to it.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

Tween MoveAnchoredAlong(int axis, NodeRef node, float end, float seconds) {
  const Ref<RectTransform> rect = RectOf(node);
  const auto set = [=](float value) {
    // Read afresh at each step so that only one axis is replaced; an X and a Y tween can thus run
    // together on one node.
    Vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return TweenValue(
      node, [=] { return rect->AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tween MoveAnchored(NodeRef node, Vec2 end, float seconds) {
  const Ref<RectTransform> rect = RectOf(node);
  const auto set = [=](Vec2 position) { rect->SetAnchoredPosition(position); };
  return TweenValue(
      node, [=] { return rect->AnchoredPosition(); }, set, end, seconds);
}

Tween MoveAnchoredX(NodeRef node, float end, float seconds) {
  return MoveAnchoredAlong(0, node, end, seconds);
}
Tween MoveAnchoredY(NodeRef node, float end, float seconds) {
  return MoveAnchoredAlong(1, node, end, seconds);
}

Tween JumpAnchored(NodeRef node, Vec2 end, float power, int jumps, float seconds) {
  // Local and anchored positions differ by a fixed offset while the anchors stay put, so the same
  // way fits both. Going from anchored (10, 0) to (110, 0) at local (300, 50) ends at local (400,
  // 50).
  const Vec3 way(end - RectOf(node)->AnchoredPosition(), 0);
  return JumpLocal(node, node->LocalPosition() + way, power, jumps, seconds);
}

Tween Resize(NodeRef node, Vec2 end, float seconds) {
  const Ref<RectTransform> rect = RectOf(node);
  const auto set = [=](Vec2 size) { rect->SetSizeDelta(size); };
  return TweenValue(
      node, [=] { return rect->SizeDelta(); }, set, end, seconds);
}

Tween FillTo(Ref<Image> image, float amount, float seconds) {
  const auto set = [=](float value) { image->SetFillAmount(value); };
  return TweenValue(
      image, [=] { return image->FillAmount(); }, set, amount, seconds);
}

Tween TypeText(Ref<Text> label, std::string text, float seconds) {
  // Goes through `SetText`, so the natural size is measured again as the words grow.
  const auto set = [=](const std::string& typed) { label->SetText(typed); };
  return TypeText(TweenTarget(label), set, std::move(text), seconds);
}

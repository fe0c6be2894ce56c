/*
 * Short forms for moving, scaling, turning, fading and filling a node that is given by name or
 * directly. They look the target up, passing active on to Get, and start a tween or set the value
 * at once. When the target is not found nothing changes, and the result is an empty Tween, a null
 * node or, for an alpha, -1. Colour and alpha go through SpriteOrImage, so that the same call
 * serves scene sprites and UI images.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "level_framework/base_game_view_controller.h"

// The end is a position in the world, whatever the node's parent.
Tween BaseGameViewController::MyDoMove(const NodeOrName& t, Vec3 end, float duration, bool active,
                                       bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? Move(node, end, duration).Snapping(snapping) : Tween();
}

// The end is measured from the parent: under an unturned, unscaled parent at (5, 0), an end of (1,
// 0) is (6, 0) in the world.
Tween BaseGameViewController::MyDoLocalMove(const NodeOrName& t, Vec3 end, float duration, bool active,
                                            bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? MoveLocal(node, end, duration).Snapping(snapping) : Tween();
}

// Takes a world x, where MyDoLocalMoveX takes one within the parent.
Tween BaseGameViewController::MyDoMoveX(const NodeOrName& t, float end, float duration, bool active,
                                        bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? MoveX(node, end, duration).Snapping(snapping) : Tween();
}

Tween BaseGameViewController::MyDoLocalMoveX(const NodeOrName& t, float end, float duration, bool active,
                                             bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? MoveLocalX(node, end, duration).Snapping(snapping) : Tween();
}

// Takes a world y. For a change counted from the present height, DoMoveUpAndDown is the one that
// moves relatively.
Tween BaseGameViewController::MyDoMoveY(const NodeOrName& t, float end, float duration, bool active,
                                        bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? MoveY(node, end, duration).Snapping(snapping) : Tween();
}

Tween BaseGameViewController::MyDoLocalMoveY(const NodeOrName& t, float end, float duration, bool active,
                                             bool snapping) {
  const NodeRef node = Get(t, active);
  return node ? MoveLocalY(node, end, duration).Snapping(snapping) : Tween();
}

// The end is the scale to reach, not a factor: a node at scale 2 that is given 1 shrinks to half
// its size.
Tween BaseGameViewController::MyDOScale(const NodeOrName& t, float end, float duration, bool active) {
  const NodeRef node = Get(t, active);
  return node ? Scale(node, end, duration) : Tween();
}

Tween BaseGameViewController::MyDOScaleX(const NodeOrName& t, float end, float duration, bool active) {
  const NodeRef node = Get(t, active);
  return node ? ScaleX(node, end, duration) : Tween();
}

Tween BaseGameViewController::MyDOScaleY(const NodeOrName& t, float end, float duration, bool active) {
  const NodeRef node = Get(t, active);
  return node ? ScaleY(node, end, duration) : Tween();
}

// The end is an angle in the world, and mode is handed on to the tween.
Tween BaseGameViewController::MyDoRotation(const NodeOrName& t, float end, float duration, bool active,
                                           Turn mode) {
  const NodeRef node = Get(t, active);
  return node ? Rotate(node, end, duration, mode) : Tween();
}

// The angle is counted from the parent's, so the node still turns along with the parent.
Tween BaseGameViewController::MyDoLocalRotation(const NodeOrName& t, float end, float duration, bool active,
                                                Turn mode) {
  const NodeRef node = Get(t, active);
  return node ? RotateLocal(node, end, duration, mode) : Tween();
}

// Returns the node so that the caller can go on with it, as ShowPaintPen does to start the pen's
// flight. It is null when the node was not found.
NodeRef BaseGameViewController::SetPosition(const NodeOrName& t, Vec3 pos, bool active) {
  const NodeRef node = Get(t, active);
  if (node) node->SetPosition(pos);
  return node;
}

NodeRef BaseGameViewController::SetLocalPosition(const NodeOrName& t, Vec3 pos, bool active) {
  const NodeRef node = Get(t, active);
  if (node) node->SetLocalPosition(pos);
  return node;
}

// Takes both axes, unlike MyDOScale, so that a scale of (-1, 1) can mirror the node.
NodeRef BaseGameViewController::SetScale(const NodeOrName& t, Vec2 scale, bool active) {
  const NodeRef node = Get(t, active);
  if (node) node->SetLocalScale(scale);
  return node;
}

NodeRef BaseGameViewController::SetRotation(const NodeOrName& t, float degrees, bool active) {
  const NodeRef node = Get(t, active);
  if (node) node->SetAngle(degrees);
  return node;
}

// Under a parent turned by 30 degrees, a local 15 shows as 45; SetRotation would give 15.
NodeRef BaseGameViewController::SetLocalRotation(const NodeOrName& t, float degrees, bool active) {
  const NodeRef node = Get(t, active);
  if (node) node->SetLocalAngle(degrees);
  return node;
}

// A sprite goes before an image, which is looked for only if there is no sprite. Both are returned
// as Tintable, so callers need not know which they got.
Ref<Tintable> BaseGameViewController::SpriteOrImage(const NodeOrName& t, bool active) {
  if (const auto sprite = Get<Sprite>(t, active)) return sprite;
  return Get<Image>(t, active);
}

Tween BaseGameViewController::MyDOFade(const NodeOrName& t, float end, float duration, bool active) {
  const auto picture = SpriteOrImage(t, active);
  return picture ? Fade(picture, end, duration) : Tween();
}

Tween BaseGameViewController::MyDOColor(const NodeOrName& t, Color end, float duration, bool active) {
  const auto picture = SpriteOrImage(t, active);
  return picture ? Tint(picture, end, duration) : Tween();
}

float BaseGameViewController::GetAlpha(const NodeOrName& t, bool active) {
  const auto picture = SpriteOrImage(t, active);
  // No real alpha is negative, so -1 tells the caller that there was neither a sprite nor an
  // image.
  return picture ? picture->Alpha() : -1;
}

void BaseGameViewController::SetAlpha(const NodeOrName& t, float alpha, bool active) {
  if (const auto picture = SpriteOrImage(t, active)) picture->SetAlpha(alpha);
}

// Adds the value instead of setting it: 0.75 with -0.25 becomes 0.5. A node with both a sprite and
// an image has both changed, and the sprite's alpha is returned.
float BaseGameViewController::ExchangeAlpha(const NodeOrName& t, float value, bool active) {
  if (const auto sprite = Get<Sprite>(t, active)) sprite->color.a += value;
  if (const auto image = Get<Image>(t, active)) image->color.a += value;
  return GetAlpha(t, active);
}

// Works on images alone, as it is the image that has a fill.
Tween BaseGameViewController::MyDOFillAmount(const NodeOrName& t, float end, float duration, bool active) {
  const auto image = Get<Image>(t, active);
  return image ? FillTo(image, end, duration) : Tween();
}

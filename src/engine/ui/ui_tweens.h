#pragma once

// The tweens that only UI has. Those of tweens.h serve UI nodes as they do any other.

#include <string>

#include "engine/tween/tweens.h"

class Image;
class Text;

// These belong to the node.
Tween MoveAnchored(NodeRef node, Vec2 end, float seconds);
Tween MoveAnchoredX(NodeRef node, float end, float seconds);
Tween MoveAnchoredY(NodeRef node, float end, float seconds);
Tween JumpAnchored(NodeRef node, Vec2 end, float power, int jumps, float seconds);
/// To a size delta.
Tween Resize(NodeRef node, Vec2 end, float seconds);

// These belong to the graphic.
Tween FillTo(Ref<Image> image, float amount, float seconds);
Tween TypeText(Ref<Text> label, std::string text, float seconds);

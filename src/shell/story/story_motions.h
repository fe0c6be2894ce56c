#pragma once

// Small moves that the story's panels share.

#include <string>

#include "engine/tween/tween.h"

class Image;
class Text;

void SetAnchoredX(NodeRef node, float x);
void SetAnchoredY(NodeRef node, float y);

/// Scales a button to full size with a bounce. It takes touches once it is there.
Tween PopIn(Ref<Image> button, float seconds);

/// Empties the label and types into it. With no time for that, the text is there at once.
Tween Retype(Ref<Text> label, const std::string& text, float seconds);

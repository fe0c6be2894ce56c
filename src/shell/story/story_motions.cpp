/*
 * Moves one anchored coordinate while keeping the other, pops a button in, and types a text into a
 * label.
 */
#include "shell/story/story_motions.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

void SetAnchoredX(NodeRef node, float x) {
  RectOf(node)->SetAnchoredPosition({x, RectOf(node)->AnchoredPosition().y});
}

void SetAnchoredY(NodeRef node, float y) {
  RectOf(node)->SetAnchoredPosition({RectOf(node)->AnchoredPosition().x, y});
}

Tween PopIn(Ref<Image> button, float seconds) {
  return Scale(button->GetNode(), 1, seconds).Ease(Ease::OutBack).OnComplete(button->Bind([button] {
    button->catchesTouches = true;
  }));
}

Tween Retype(Ref<Text> label, const std::string& text, float seconds) {
  // Typing still under way from an earlier call would otherwise write over the new text. Callers
  // may pass a time of zero or less, as for a very short voice.
  KillTweens(label);
  label->SetText(seconds > 0 ? "" : text);
  return seconds > 0 ? TypeText(label, text, seconds) : Tween();
}

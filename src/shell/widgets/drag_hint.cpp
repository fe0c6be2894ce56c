/*
 * Builds one looping sequence that fades a hand in, moves it, fades it out and pauses. With
 * `seconds` at 1, a round takes 0.2 + 1 + 0.2 + 0.2 = 1.6 seconds.
 */
#include "shell/widgets/drag_hint.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

Tween StartDragHint(NodeRef hand, Vec3 start, Vec3 end, float seconds) {
  hand->SetAsLastSibling();
  hand->SetPosition(start);
  hand->SetActive(true);
  const auto image = hand->GetInChildren<Image>();
  image->SetColor(kWhite);
  return Sequence()
      .Append(Fade(image, 1, 0.2f))
      .Append(Move(hand, end, seconds).Ease(Ease::OutSine))
      .Append(Fade(image, 0, 0.2f))
      .AppendInterval(0.2f)
      .Loops();
}

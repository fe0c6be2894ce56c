/*
 * Pops a bar's panel in and out by its scale, and writes the bar's fill as text. Both motions
 * first kill the panel's running tweens and set their own starting scale, so that either can
 * interrupt the other without two tweens driving one scale.
 */
#include "shell/widgets/bar_motions.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

Tween PopBarIn(NodeRef panel) {
  panel->SetActive(true);
  KillTweens(panel);
  panel->SetLocalScale(0);
  return Scale(panel, 1, 0.2f).Ease(Ease::OutBack);
}

void PopBarOut(NodeRef panel, Action onHidden) {
  KillTweens(panel);
  panel->SetLocalScale(1);
  Scale(panel, 0.0f, 0.3f).Ease(Ease::InBack).OnComplete(Unowned([panel, onHidden] {
    panel->SetActive(false);
    onHidden();
  }));
}

void ShowPercentage(Text& label, const Image& bar) {
  // A sum of hundredths falls a hair short of its whole number.
  label.SetText(fmt::format("{}%", static_cast<int>(bar.FillAmount() * 100 + 0.001f)));
}

/*
 * Drives a fill image and its percentage text together, and swaps three face images by where a
 * move is heading, not by the fill reached so far. Showing and hiding animate the done mark and
 * the background but leave the fill alone. The reset at the start brings fill, text and first face
 * into step.
 */
#include "shell/widgets/step_progress_indicator.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "shell/widgets/bar_motions.h"

COMPONENT(StepProgressIndicator, Component) {
  FIELD(doneMark, background, progress, text, smile1, smile2, smile3);
  METHOD(ShowProgress, SetProgressTo, ResetProgress);
  wiring.Method("HideProgress", [](StepProgressIndicator& bar) { bar.HideProgress(); });
}

namespace {

void Swap(Ref<Image> hidden, Ref<Image> shown) {
  hidden->GetNode()->SetActive(false);
  shown->GetNode()->SetActive(true);
}

}  // namespace

void StepProgressIndicator::ShowProgress() {
  // While the bar is shown, a second call ends here and the pop-in does not restart;
  // `HideProgress` clears the flag.
  if (std::exchange(m_isShow, true)) return;
  KillTweens(doneMark->GetNode());
  Scale(doneMark->GetNode(), 1, 0.2f).Ease(Ease::OutBack);
  PopBarIn(background->GetNode());
}

void StepProgressIndicator::HideProgress(Action callback) {
  m_isShow = false;
  KillTweens(doneMark->GetNode());
  Scale(doneMark->GetNode(), 0.0f, 0.2f).Ease(Ease::InBack);
  PopBarOut(background->GetNode(), callback);
}

void StepProgressIndicator::SetProgressTo(float to, float dt) {
  FillTo(progress, to, dt).OnUpdate(Bind([this, to] { ShowStepTowards(to); }));
}

void StepProgressIndicator::ResetProgress() {
  progress->SetFillAmount(0);
  ShowPercentage(*text, *progress);
  ShowOnly(smile1);
}

void StepProgressIndicator::ShowOnly(Ref<Image> face) {
  for (const auto smile : {smile1, smile2, smile3}) smile->GetNode()->SetActive(smile == face);
}

void StepProgressIndicator::ShowStepTowards(float to) {
  ShowPercentage(*text, *progress);
  // The tolerance absorbs float rounding: 0.805 counts as 0.8, 0.82 changes no face. This runs at
  // each update of the tween, and repeating a swap changes nothing.
  if (std::abs(to - 0.8f) < 0.01f) Swap(smile1, smile2);
  if (std::abs(to - 1) < 0.01f) Swap(smile2, smile3);
}

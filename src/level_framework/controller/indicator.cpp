// Driving the level's progress bar by hand, and the water mixer that fills it.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "input/hints/tip_circle_controller.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/widgets/bar_motions.h"
#include "shell/widgets/progress_indicator.h"
#include "tools/collision_trigger_tool.h"
#include "tools/tool_sounds.h"

namespace {

constexpr const char* kTwinkling = "magic/star1";
// Each hover adds 1/125, or 0.008, so 125 of them fill the bar.
constexpr int kHoversPerMix = 125;

float WidthOf(const ProgressIndicator& bar) { return bar.background->GetRect()->Size().x; }

// The mark's x is the share of the background's width: with a width of 400, progress 0.25 puts it
// at x 100.
void PlaceMark(const ProgressIndicator& bar, float progress) {
  RectOf(bar.mark)->SetAnchoredPosition({WidthOf(bar) * progress, 1});
}

// ShowPercentage is handed the image and not the number, so the fill has to be set before it.
void FillAtOnce(const ProgressIndicator& bar, float progress) {
  bar.progress->SetFillAmount(progress);
  ShowPercentage(*bar.text, *bar.progress);
  PlaceMark(bar, progress);
}

Tween SlideMark(const ProgressIndicator& bar, float progress, float seconds) {
  bar.mark->Child(0)->SetActive(true);
  return MoveAnchoredX(bar.mark, WidthOf(bar) * progress, seconds).Ease(Ease::Linear);
}

// Fill and mark run for the same time, so awaiting the mark's slide is enough to time both. The
// bar is taken by value because the routine goes on after its caller has returned.
Routine RunUp(Ref<ProgressIndicator> bar, float seconds, Action whenHidden) {
  LoopedSound twinkling;
  twinkling.Start(kTwinkling);
  bar->progressFromTo(0, 1, seconds);
  PlaceMark(*bar, 0);
  co_await SlideMark(*bar, 1, seconds);
  // The mark goes back to the start before the bar hides, ready for the next run.
  PlaceMark(*bar, 0);
  bar->hideProgress(whenHidden);
  PlayEffect("often/magic");
}

/// Slides the mixer out, and leaves it hidden and ready for the next time.
void PutMixerAway(BaseGameViewController& view, Ref<CollisionTriggerTool> mixer) {
  const NodeRef node = mixer->GetNode();
  mixer->SetDragEnable(false);
  mixer->Drager()->BackPosition();
  // The slide is 8 to the right of wherever the mixer stands, and the same 8 is taken off at its
  // end: from x 2 it goes to 10 and is put back at 2, once it is hidden and the jump cannot be
  // seen.
  MoveX(node, 8, 0.4f).Relative().OnComplete(view.Bind([=, &view] {
    view.ResetIndicator();
    mixer->SetDragEnable(true);
    node->SetActive(false);
    node->SetPosition(node->Position() - Vec3(8, 0, 0));
  }));
}

}  // namespace

// Returns the distance that the mark travels between progress 0 and 1.
float BaseGameViewController::ResetIndicator() {
  FillAtOnce(*indicator, 0);
  return WidthOf(*indicator);
}

void BaseGameViewController::ShowIndicator(const std::string& name, float lasttime, Action action) {
  indicator->clearProgressData(name);  // Under a name that it knows, the bar would not pop in again.
  indicator->showProgress(name);
  StartRoutine(RunUp(indicator, lasttime, action));
}

// The progress is the level to reach, not an amount to add. Both tweens are linear and last 0.2 s,
// which keeps the mark at the edge of the fill; the callback hangs on the mark's tween.
void BaseGameViewController::ShowIndicatorByStep(float progress, Action callback) {
  FillTo(indicator->progress, progress, 0.2f).Ease(Ease::Linear).OnUpdate(Bind([this] {
    ShowPercentage(*indicator->text, *indicator->progress);
  }));
  PlayEffect(kTwinkling);
  SlideMark(*indicator, progress, 0.2f).OnComplete(callback);
}

void BaseGameViewController::OnWaterMixerHover(Ref<CollisionTriggerTool> c) {
  constexpr float kStep = 1.0f / kHoversPerMix;
  watermixnum += kStep;
  FillAtOnce(*indicator, watermixnum);
  // With steps of 0.008 the limit is 0.996: 124 hovers give 0.992 and go on, the 125th gives about
  // 1 and passes.
  if (watermixnum < 1 - kStep / 2) return;  // The sum may fall a hair short.
  // Only the count restarts here; the bar is emptied by PutMixerAway when the mixer has slid out.
  watermixnum = 0;
  indicator->hideProgress();
  PlayRandomSmallParticle();
  PutMixerAway(*this, c);
  if (circleTip) circleTip->KillTheTween();
  OnWaterMixComplete(watermixer);
}

/*
 * Washes foam off several foam tools at once, and learns what a move did by counting their foam
 * before and after it. The counts drive both the progress bar and the event for the last foam.
 * Foam leaves the count as soon as it is taken off, though it is still shrinking on the screen.
 * The two final tools differ in when the shower stops and in whether progress is shown.
 */
#include "tools/foam/foam_clean_tools.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"
#include "tools/foam/foam_tools.h"
#include "tools/progress_reports.h"

COMPONENT(FoamWashingTool, BaseTool) { FIELD(showerParticle, foamTools, onCleanComplete); }

COMPONENT(FoamCleanTool, FoamWashingTool) {
  FIELD(showProgress);
  METHOD(RefreshTotalFoamCount, RemoveAllFoam);
}

COMPONENT(FoamCleanGroupTool, FoamWashingTool) {}

int FoamWashingTool::FoamLeft() const {
  int count = 0;
  for (const auto& tool : foamTools) count += tool->FoamCount();
  return count;
}

void FoamWashingTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (showerParticle) showerParticle->Play();
  FoamTool::DisableCurrentFoamTool();
  onToolStart();
}

void FoamWashingTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  const int before = FoamLeft();
  for (const auto& tool : foamTools) tool->RemoveFoam(drag->triggerPos->Position(), drag->triggerRadius);
  const int after = FoamLeft();
  OnWashed(before, after);
  // Needs foam before the move, so rubbing over a clean surface raises nothing. If foam is laid
  // again and washed off, the event comes again.
  if (before > 0 && after == 0) onCleanComplete();
}

void FoamWashingTool::StopShower() {
  if (showerParticle) showerParticle->Stop();
}

void FoamCleanTool::OnStart() {
  BaseTool::OnStart();
  RefreshTotalFoamCount();
}

void FoamCleanTool::RemoveAllFoam() {
  // A tool with `keepStatus` set keeps its foam through this.
  for (const auto& tool : foamTools) tool->ResetStatus();
}

void FoamCleanTool::OnWashed(int before, int after) {
  // With a total of 40 and 50 foams before the move, the total becomes 50. If 45 are left, the bar
  // shows 5 / 50 = 0.1.
  _totalFoamCount = std::max(_totalFoamCount, before);  // Foam may have been laid since the start.
  if (!showProgress || _totalFoamCount == 0) return;
  ReportProgress(GetNode(), static_cast<float>(_totalFoamCount - after) / _totalFoamCount);
}

// Disabling the tool comes through here as well, so the bar and the shower do not outlast it.
void FoamCleanTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (showProgress) HideProgress();
  StopShower();
}

void FoamCleanGroupTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  onToolEnd();
}

void FoamCleanGroupTool::OnDragToolTweenOver(Ref<UGUIDrag> drag) {
  BaseTool::OnDragToolTweenOver(drag);
  StopShower();
}

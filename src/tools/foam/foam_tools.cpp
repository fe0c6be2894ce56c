/*
 * Joins the drag events of a UI tool to the foam bed: the surface is taken at the start, and each
 * move covers the bare points in reach. After every foam the coverage is compared with the wanted
 * rate, and the first time it is reached `onAddComplete` is raised. FoamTool adds progress,
 * swelling and a chance to resist cleaning, and FoamGroupTool only resets its animation too.
 */
#include "tools/foam/foam_tools.h"

#include "engine/core/random.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "input/ugui_drag.h"
#include "tools/progress_reports.h"
#include "tools/tool_sounds.h"

COMPONENT(FoamLayingTool, BaseTool) {
  FIELD(checkData, foamPrefab, foamAddContainer, addFoamCompleteRate, randomOffset, randomScale);
  FIELD(addFoamSound, removeFoamSound, addFoamSoundPath, removeFoamSoundPath, onAddComplete);
  METHOD(ClearFoamData);
}

COMPONENT(FoamTool, FoamLayingTool) { FIELD(showProgress, removeRate); }

COMPONENT(FoamGroupTool, FoamLayingTool) {}

void FoamLayingTool::OnStart() {
  BaseTool::OnStart();
  // The bed works on a copy, so changes to `checkData` after this have no effect.
  UseSurface(checkData);
}

void FoamLayingTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  AddFoam(drag->triggerPos->Position());
}

void FoamLayingTool::AddFoam(Vec3 worldPos) {
  for (const Vec2 point : BarePointsNear(worldPos)) {
    LayFoam(point);
    OnFoamAdded();
    // Once complete, the tool can still lay foam but does not report again, and a reset leaves
    // that flag set. Of 20 points at a rate of 0.95, the nineteenth foam completes the work, and
    // that call lays no more.
    if (m_isComplete || Coverage() < addFoamCompleteRate) continue;
    m_isComplete = true;
    return onAddComplete();
  }
}

void FoamLayingTool::ResetStatus() {
  StopSounds();
  RestoreIcon();
  if (keepStatus) return;
  // Goes through the container and not the map, so foam that `ClearFoamData` had forgotten goes
  // too. Anything else in the container would be shrunk and destroyed with it.
  for (NodeRef foam : foamAddContainer->Children()) RemoveFoarmAnim(foam);
  if (currentTool.As<FoamTool>()) currentTool = nullptr;
  ClearFoamData();
}

void FoamLayingTool::RestoreIcon() {
  if (tool_default_Image && m_tool_default_sprite) tool_default_Image->SetPicture(m_tool_default_sprite);
}

void FoamLayingTool::PlayAddSound() const { PlayEffect(addFoamSound, addFoamSoundPath); }

void FoamLayingTool::PlayRemoveSound() const { PlayEffect(removeFoamSound, removeFoamSoundPath); }

void FoamTool::DisableCurrentFoamTool() {
  const auto tool = currentTool.As<FoamTool>();
  if (!tool) return;
  tool->ResetAnim();
  currentTool = nullptr;
  if (tool->tool_used_sprite) tool->RestoreIcon();
}

void FoamTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (showProgress) HideProgress();
}

void FoamTool::OnFoamAdded() {
  // Scaled so that the bar is full at the wanted rate: with 0.95, a coverage of 0.475 gives 0.5.
  // Foam laid beyond the rate gives a little over 1.
  if (showProgress) ReportProgress(GetNode(), Coverage() / addFoamCompleteRate);
}

Action FoamTool::WhenGrown(NodeRef foam, float scale) const {
  return Unowned([foam, scale] { Scale(foam, 0.2f * scale, 1).Relative().Ease(Ease::InOutSine).Yoyo(); });
}

// The draw is a whole number from 0 to 99. At a rate of 100 only 0 fails, and at 30 the 29 numbers
// from 71 up pass.
bool FoamTool::ComesOff() const { return Random().Range(0, 100) > 100 - removeRate; }

void FoamTool::RemoveFoarmAnim(NodeRef foam) {
  PlayRemoveSound();
  // Must come before the slide, because it kills the foam's tweens and would end the slide with
  // them.
  ShrinkAway(foam, 0.3f);
  MoveY(foam, -0.3f, 0.3f).Relative();
}

void FoamGroupTool::ResetStatus() {
  ResetAnim();
  FoamLayingTool::ResetStatus();
}

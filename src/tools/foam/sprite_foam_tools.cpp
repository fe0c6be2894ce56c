/*
 * Ties the foam bed to a sprite that is dragged in the scene. The base class listens to the node's
 * SpriteDrag and handles pictures, hints and sounds; the subclasses lay or wash foam on each move
 * and call `Finish` when the work is done. From then on the tool is locked, and `onComplete` waits
 * until it is back in place. The cleaning tool works through its foam tool, which reports the
 * progress of both.
 */
#include "tools/foam/sprite_foam_tools.h"

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "tools/optional_nodes.h"
#include "tools/tool_sounds.h"

COMPONENT(SpriteFoamToolBase, Component) {
  FIELD(used, tip, draggingTip, startDragSoundPath, dragingToolSoundPath, startDragSoundTipPath, onComplete);
}

COMPONENT(SpriteFoamTool, SpriteFoamToolBase) {
  FIELD(checkData, foamPrefab, foamAddContainer, addFoamCompleteRate, randomOffset, randomScale);
  FIELD(addFoamSoundPath, removeFoamSoundPath, onProgress);
}

COMPONENT(SpriteFoamCleanTool, SpriteFoamToolBase) {
  FIELD(dragParticle, foamTool, triggerRadius, maxY);
  METHOD(Over);
}

void SpriteFoamToolBase::OnStart() {
  m_drag = Sibling<SpriteDrag>();
  // These handlers are virtual, so the drag reaches the overrides of the subclasses. `OnBack` is
  // not, and runs the same for both.
  m_drag->OnBeginDragAction.Add(Bind(&SpriteFoamToolBase::OnBeginDragAction));
  m_drag->OnDragAction.Add(Bind(&SpriteFoamToolBase::OnDragAction));
  m_drag->OnEndDragAction.Add(Bind(&SpriteFoamToolBase::OnEndDragAction));
  m_drag->OnTweenBackAction.Add(Bind(&SpriteFoamToolBase::OnBack));
  m_render = m_drag->dragTarget->Get<Sprite>();
  // Remembered from the start, as the picture that every later restore goes back to.
  m_default = m_render->picture;
}

void SpriteFoamToolBase::OnBeginDragAction(Ref<SpriteDrag>) {
  if (used) m_render->picture = used;
  SetActiveIfSet(tip, false);
  SetActiveIfSet(draggingTip, true);
  PlayEffect(startDragSoundPath);
  dragSound_.Start(dragingToolSoundPath);
  PlayMusic({}, startDragSoundTipPath, false);
}

void SpriteFoamToolBase::OnEndDragAction(Ref<SpriteDrag>) {
  dragSound_.Stop();
  SetActiveIfSet(draggingTip, false);
}

void SpriteFoamToolBase::Finish() {
  // A second call does nothing, so the tool is sent back and locked once for each piece of work.
  if (std::exchange(m_isOver, true)) return;
  // Must be read before the drag is ended below. If the drag returns by itself on release, a
  // second `BackPosition` is not wanted.
  const bool goesBackItself = m_drag->IsDragging() && m_drag->releaseAutoBack;
  m_drag->EndDragAndBackPosition();
  if (!goesBackItself) m_drag->BackPosition();
  m_drag->touchEnable = false;
  // Called directly so that the looped sound, the hint and whatever the subclass adds are ended
  // here too.
  OnEndDragAction(m_drag);
  if (m_drag->IsEnabled()) OnBack();  // It is back already, and only a tweened return reports its end.
}

void SpriteFoamToolBase::OnBack() {
  // Ordinary returns come through here as well, and only restore the picture.
  if (m_isOver) onComplete();
  RestorePicture();
}

void SpriteFoamToolBase::RestorePicture() { m_render->picture = m_default; }

void SpriteFoamTool::OnStart() {
  SpriteFoamToolBase::OnStart();
  // With neither picture nor points, the tool has no surface until `Init` is called.
  if (checkData.picture || !checkData.checkPoints.empty()) Init(checkData);
}

void SpriteFoamTool::Init(const ScribbleCheckData& surface) {
  UseSurface(surface);
  // Only the record is cleared: foam nodes from an earlier surface stay in the container.
  ClearFoamData();
  m_isOver = false;
  m_drag->SetCanDrag(true);
  m_drag->touchEnable = true;
}

void SpriteFoamTool::OnDragAction(Ref<SpriteDrag> drag) {
  if (!m_isOver) AddFoam(drag->triggerPos->Position());
}

void SpriteFoamTool::OnEndDragAction(Ref<SpriteDrag> drag) {
  SpriteFoamToolBase::OnEndDragAction(drag);
  // Changes the picture back at release, whereas the cleaning tool keeps its `used` picture until
  // it is back.
  RestorePicture();
}

void SpriteFoamTool::AddFoam(Vec3 worldPos) {
  if (!foamAddContainer) return;
  // When the work is over the list is empty, so nothing is laid and only the progress is reported.
  for (const Vec2 point : m_isOver ? std::vector<Vec2>() : BarePointsNear(worldPos)) {
    LayFoam(point);
    if (Coverage() < addFoamCompleteRate) continue;
    GetNode()->SetLocalScale(1);
    return Finish();
  }
  // With a rate of 0.9, no foam gives 0.1, a coverage of 0.45 gives 0.55, and the value nears 1 at
  // 0.9. The call that completes the work returns before this.
  onProgress(Coverage() + 1 - addFoamCompleteRate);
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
  FoamBed::RemoveFoam(worldPos, radius);
  // Reported at each call, even if no foam came off.
  onProgress(1 - Coverage());
}

void SpriteFoamCleanTool::OnBeginDragAction(Ref<SpriteDrag> drag) {
  SpriteFoamToolBase::OnBeginDragAction(drag);
  if (dragParticle) dragParticle->Play();
}

void SpriteFoamCleanTool::OnDragAction(Ref<SpriteDrag> drag) {
  const Vec3 at = drag->dragTarget->LocalPosition();
  // With a `maxY` of 0, a target dragged to a height of 1.2 is put back to 0, while x and z stay
  // as they are.
  drag->dragTarget->SetLocalPosition({at.x, std::min(at.y, maxY), at.z});
  foamTool->RemoveFoam(drag->triggerPos->Position(), triggerRadius);
  // Also true if the foam tool holds no foam to begin with, so the first move then finishes the
  // work.
  if (foamTool->IsCleanOver()) Over();
}

void SpriteFoamCleanTool::OnEndDragAction(Ref<SpriteDrag> drag) {
  SpriteFoamToolBase::OnEndDragAction(drag);
  if (dragParticle) dragParticle->Stop();
}

void SpriteFoamCleanTool::Over() {
  Destroy(Sibling<Collider>());
  // The hint is otherwise hidden by a drag, and this may be called without one.
  SetActiveIfSet(tip, false);
  Finish();
}

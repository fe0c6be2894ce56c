/*
 * Passes each drag on to a list of canvases, with particles that start at the pick-up and stop
 * when the return tween is over. ScribbleCleanTool also switches its canvases to erasing for the
 * length of the drag, and has the spot checked after each move. EarserTool changes no canvas
 * settings, and only draws and ends the strokes. Both filter the list afresh at each step.
 */
#include "tools/eraser_tools.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"
#include "painting/render_texture_painter.h"
#include "tools/paint_tool.h"
#include "tools/scribble_tool.h"

COMPONENT(ScribbleCleanTool, CoverageTool) { FIELD(painterCanvas, draggingParticle); }
COMPONENT(EarserTool, BaseTool) { FIELD(painterCanvas, dragingParticle); }

namespace {

using Canvases = std::vector<Ref<RenderTexturePainter>>;

// Works on a copy, so the tool's own list keeps the canvases that are left out. One that is
// initialised during a drag joins in at the next move.
Canvases Initialised(Canvases canvases) {
  std::erase_if(canvases, [](const auto& canvas) { return !canvas || !canvas->IsInited(); });
  return canvases;
}

}  // namespace

void ScribbleCleanTool::OnDisable() {
  BaseTool::OnDisable();
  // A tool that is disabled in mid-drag still has to end its strokes and take its canvases out of
  // erase mode. There is no pointer event then, hence the empty one.
  OnDragToolEnd(m_drag, std::nullopt);
}

void ScribbleCleanTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (draggingParticle) draggingParticle->Play();
  for (const auto& canvas : Initialised(painterCanvas)) {
    LendPen(*canvas);
    canvas->SetIsErase(true);
  }
  ScribbleTool::DisableCurrentScribbleTool();
  onToolStart();
}

void ScribbleCleanTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  for (const auto& canvas : Initialised(painterCanvas)) canvas->Drawing(PaintPoint(*drag));
  // Comes after the drawing, at the same point, so that the check follows the stroke it belongs
  // to.
  CheckAt(PaintPoint(*drag));
}

void ScribbleCleanTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  for (const auto& canvas : Initialised(painterCanvas)) {
    canvas->EndDraw();
    // The canvas is left in drawing mode, whatever mode it had before the drag.
    canvas->SetIsErase(false);
  }
  onToolEnd();
  EndCheck();
}

void ScribbleCleanTool::OnDragToolTweenOver(Ref<UGUIDrag> drag) {
  BaseTool::OnDragToolTweenOver(drag);
  if (draggingParticle) draggingParticle->Stop();
}

void EarserTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (dragingParticle) dragingParticle->Play();
  onToolStart();
}

void EarserTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  for (const auto& canvas : Initialised(painterCanvas)) canvas->Drawing(PaintPoint(*drag));
}

void EarserTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  for (const auto& canvas : Initialised(painterCanvas)) canvas->EndDraw();
  onToolEnd();
}

void EarserTool::OnDragToolTweenOver(Ref<UGUIDrag> drag) {
  BaseTool::OnDragToolTweenOver(drag);
  if (dragingParticle) dragingParticle->Stop();
}

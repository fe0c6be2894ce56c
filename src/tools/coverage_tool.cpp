/*
 * Lends the tool's pen to a canvas and feeds screen positions to a checker until its progress
 * exceeds `completeRate`.
 */
#include "tools/coverage_tool.h"

#include "engine/scene/wiring.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"

COMPONENT(CoverageTool, BaseTool) { FIELD(penTex, penScale, check, completeRate, OnCheckComplete); }

void CoverageTool::LendPen(RenderTexturePainter& canvas) const {
  canvas.brushScale = penScale;
  if (penTex) canvas.penTex = penTex;
}

void CoverageTool::CheckAt(Vec2 screenPos) {
  if (!check) return;
  check->Drawing(screenPos);
  if (m_SendComplete || check->Progress() <= completeRate) return;
  // Set before the event, so that a listener may clear it again.
  m_SendComplete = true;
  OnCheckComplete();
}

void CoverageTool::EndCheck() {
  if (check) check->EndDraw();
}

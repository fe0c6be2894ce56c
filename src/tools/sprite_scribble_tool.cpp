/*
 * Feeds the paint point of a dragged sprite to several canvases and to the checker beside each
 * one. Every drag step compares the least covered canvas with the threshold, and either finishes
 * the tool or reports progress. The end of a drag restores the picture and closes the strokes, and
 * finishing reuses that same path before it locks the sprite.
 */
#include "tools/sprite_scribble_tool.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "tools/optional_nodes.h"
#include "tools/paint_tool.h"
#include "tools/tool_sounds.h"

COMPONENT(SpriteScribbleTool, Component) {
  FIELD(painters, checkOverRate, usedSprite, tip, draggingTip, startDragSoundPath, dragingToolSoundPath);
  FIELD(onProgress, onComplete);
  METHOD(OnOver);
}

void SpriteScribbleTool::OnStart() {
  m_drag = Sibling<SpriteDrag>();
  m_render = Sibling<Sprite>();
  m_default = m_render->picture;
  m_drag->OnBeginDragAction.Add(Bind(&SpriteScribbleTool::OnBeginDragAction));
  m_drag->OnDragAction.Add(Bind(&SpriteScribbleTool::OnDragAction));
  m_drag->OnEndDragAction.Add(Bind(&SpriteScribbleTool::OnEndDragAction));
  for (const auto& painter : painters) m_checkers.push_back(painter->Sibling<PaintCompleteChecker>());
}

void SpriteScribbleTool::OnBeginDragAction(Ref<SpriteDrag>) {
  SetActiveIfSet(tip, false);
  SetActiveIfSet(draggingTip, true);
  if (usedSprite) m_render->picture = usedSprite;
  PlayEffect(startDragSoundPath);
  dragSound_.Start(dragingToolSoundPath);
}

void SpriteScribbleTool::OnDragAction(Ref<SpriteDrag> drag) {
  float least = 1, sum = 0;
  for (const auto& painter : painters) painter->Drawing(PaintPoint(*drag));
  for (const auto& checker : m_checkers) {
    checker->Drawing(PaintPoint(*drag));
    least = std::min(least, checker->Progress());
    sum += checker->Progress();
  }
  // With a rate of 0.9 and canvases at 0.95 and 0.75, the least is 0.75, so 0.1 + 0.85 = 0.95 is
  // reported. At 1 and 0.85 the report is 1.025, so listeners must cope with values above 1.
  least >= checkOverRate ? OnOver() : onProgress(1 - checkOverRate + sum / m_checkers.size());
}

void SpriteScribbleTool::OnEndDragAction(Ref<SpriteDrag>) {
  m_render->picture = m_default;
  for (const auto& painter : painters) painter->EndDraw();
  for (const auto& checker : m_checkers) checker->EndDraw();
  dragSound_.Stop();
}

void SpriteScribbleTool::OnOver() {
  // Lets completion happen once, however often a drag step or a wired call gets here.
  if (std::exchange(isOver_, true)) return;
  OnEndDragAction(m_drag);
  m_drag->EndDragAndBackPosition();
  // Without the automatic return the sprite must be sent back explicitly.
  if (!m_drag->releaseAutoBack) m_drag->BackPosition();
  m_drag->touchEnable = false;
  GetNode()->SetLocalScale(1);
  SetActiveIfSet(draggingTip, false);
  onComplete();
}

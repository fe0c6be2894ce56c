#pragma once

// Two tools that are dragged over several canvases at once. They pass over any that is not initialised.

#include "tools/coverage_tool.h"

class Particles;

/// Rubs paint off.
class ScribbleCleanTool : public CoverageTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  Ref<Particles> draggingParticle;  ///< Plays until the tool is back.

 private:
  void OnDisable() override;
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;
  void OnDragToolTweenOver(Ref<UGUIDrag> drag) override;
};

/// "Eraser": draws with each canvas's own pen, so it erases those that are set to erase.
class EarserTool : public BaseTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  Ref<Particles> dragingParticle;  ///< Plays until the tool is back.

 private:
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;
  void OnDragToolTweenOver(Ref<UGUIDrag> drag) override;
};

#pragma once

#include "tools/coverage_tool.h"

/// Colours in one canvas.
class ScribbleTool : public CoverageTool {
 public:
  enum class ScribbleMode {
    MouseMove,  ///< A tap on the icon chooses the tool, and the finger then paints anywhere.
    DragPen,    ///< The dragged icon paints.
  };

  ScribbleMode scribbleMode = ScribbleMode::MouseMove;
  Ref<RenderTexturePainter> painterCanvas;
  Ref<Image> hand;  ///< Follows the painting finger, and paints only while it is its parent's last child.
  /// The picture that the canvas reveals, or else the path of a preloaded one.
  TexturePtr sourceTex;
  std::string sourceTexPath;

  /// Puts the chosen tool down, if it is of this kind.
  static void DisableCurrentScribbleTool();

  /// Fades the painting out and forgets that it was complete, unless `keepStatus`; then as above.
  void ResetStatus() override;
  /// Over 50 frames, and then disposes of the canvas.
  Routine FadeOutPaintCanvas();
  void OnClickTool() override;

 private:
  void OnStart() override;
  void Update() override;
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;

  void Select();
  void PaintAt(Vec2 screenPos);
  void EndStroke();
  void ShowHand();
  void HideHand();
  void OnFingerDown();
  void OnFingerHeld();
  void OnFingerUp();
  void PaintUnderFinger();

  Vec3 m_cacheHandPos{0};
  bool m_isMouseMoved = false;
  Vec2 m_mousePressPos{0};
  RoutineHandle fadeOut_;
};

void Read(const Data& data, ScribbleTool::ScribbleMode& mode);

#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "tools/tool_sounds.h"

class PaintCompleteChecker;
class RenderTexturePainter;
class Sprite;
class SpriteDrag;

/// A sprite that paints several canvases while its `SpriteDrag` is held. Once all are covered it goes back,
/// and stays locked.
class SpriteScribbleTool : public Component {
 public:
  std::vector<Ref<RenderTexturePainter>> painters;  ///< Each has a checker on its node.
  float checkOverRate = 0.9f;                       ///< The progress that each must reach.
  Picture usedSprite;                               ///< Shown while dragged.
  NodeRef tip;                                      ///< Hidden at the first drag.
  NodeRef draggingTip;                              ///< Shown from then until it is done.
  std::string startDragSoundPath, dragingToolSoundPath;

  /// Reaches 1 when the canvases have reached `checkOverRate` on average.
  Event<float> onProgress;
  Event<> onComplete;

  /// Finishes now.
  void OnOver();

 private:
  void OnStart() override;
  void OnDisable() override { dragSound_.Stop(); }
  void OnBeginDragAction(Ref<SpriteDrag> drag);
  void OnDragAction(Ref<SpriteDrag> drag);
  void OnEndDragAction(Ref<SpriteDrag> drag);

  std::vector<Ref<PaintCompleteChecker>> m_checkers;
  Ref<SpriteDrag> m_drag;
  Picture m_default;
  Ref<Sprite> m_render;
  LoopedSound dragSound_;
  bool isOver_ = false;
};

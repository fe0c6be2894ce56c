#pragma once

#include "tools/base_tool.h"

class PaintCompleteChecker;
class RenderTexturePainter;

/// A tool that brings its own pen to a canvas, and is done once it has covered enough of it.
class CoverageTool : public BaseTool {
 public:
  TexturePtr penTex;  ///< With none, the canvas keeps its own.
  float penScale = 1;
  Ref<PaintCompleteChecker> check;  ///< With none, it is never done.
  float completeRate = 0.9f;        ///< The progress to exceed.
  Event<> OnCheckComplete;
  /// `OnCheckComplete` has been raised. Clear it to have it raised again.
  bool m_SendComplete = false;

 protected:
  void LendPen(RenderTexturePainter& canvas) const;
  void CheckAt(Vec2 screenPos);
  void EndCheck();
};

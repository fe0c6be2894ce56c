#pragma once

#include <map>

#include "engine/scene/component.h"
#include "painting/scribble_check_data.h"

class Camera;
class RenderTexturePainter;

/// Tells how much of the canvas on its node has been painted. It is given the same screen points as the
/// painter, and strikes off the check points that the brush passes over.
class PaintCompleteChecker : public Component {
 public:
  std::optional<ScribbleCheckData> checkData;
  /// Whether `Reset` brings back the points that were struck off. Otherwise it counts anew from those left.
  bool canResetData = false;

  /// Progress returns to 0, and the brush is measured again.
  void Reset();
  /// The share of the points struck off; 0 when there are none.
  float Progress() const;

  // As the painter's. With `isReverse` the points are put back.
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void EndDraw() { m_isDown = false; }

  /// A factor on the size of the painter's brush.
  float BrushScale() const { return m_brushScale; }
  void SetBrushScale(float scale);
  /// Measures the painter's brush, if it has a pen texture.
  void RefreshBrush();
  Ref<RenderTexturePainter> Painter() const;

  /// The cell of each check point, under the key "x+y"; none without check data.
  std::optional<std::map<std::string, Rect>> GetGridsDic();

 private:
  void OnStart() override { Reset(); }

  TexturePtr Shape() const;
  void TraceNewShape();
  Routine TraceOnceDrawn();
  void FinishTracing();
  void Trace(const Texture& shape);
  void TakePoints();
  void CatchUpWithShape();
  Vec2 ToLocal(Vec2 screenPos, Ref<Camera> camera) const;
  float BrushRadius() const { return std::min(m_lerpSize.x, m_lerpSize.y); }
  void StrikeAround(Vec2 sample, bool isReverse);

  float m_brushScale = 1;
  bool m_isDown = false;
  Vec2 m_prevMousePosition{0};
  Vec2 m_lerpSize{0};
  std::vector<Vec2> m_checkPoints, m_removePoints;
  TexturePtr traced_;
  /// A shape that the driver may still be drawing, traced a few frames on or as soon as it is needed.
  TexturePtr untraced_;
  RoutineHandle tracing_;
  bool hasPoints_ = false;
};

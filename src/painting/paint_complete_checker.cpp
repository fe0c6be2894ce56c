/*
 * Measures progress by moving points between two lists, those still to be reached and those the
 * brush has passed. Reset fills the first from the check data, which is traced from the shape's
 * picture. A render texture is traced some frames late, so Drawing, ClickDraw and GetGridsDic
 * first run FinishTracing in case the points are still due. Positions are compared in the node's
 * own space.
 */
#include "painting/paint_complete_checker.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/wiring.h"
#include "input/world_pointer.h"
#include "painting/render_texture_painter.h"
#include "painting/stroke_steps.h"

COMPONENT(PaintCompleteChecker, Component) {
  FIELD(checkData, canResetData);
  wiring.Property("BrushScale", &PaintCompleteChecker::BrushScale, &PaintCompleteChecker::SetBrushScale);
  METHOD(Reset, EndDraw, RefreshBrush);
}

namespace {

// The share of the brush's radius within which a point counts as painted.
constexpr float kReach = 0.75f;
// By then the driver has finished the frame that drew a render texture, and reading it back waits for
// nothing.
constexpr int kFramesToDraw = 3;

}  // namespace

void PaintCompleteChecker::Reset() {
  if (checkData) {
    m_removePoints.clear();
    TraceNewShape();
    // While a shape waits to be traced it has no points yet; FinishTracing takes them later.
    if (!untraced_) TakePoints();
  }
  RefreshBrush();
}

void PaintCompleteChecker::TakePoints() {
  // If 4 of 10 points were struck and `canResetData` is false, the 6 that are left become the new
  // total. A new shape clears `hasPoints_`, which forces a fresh copy.
  if (canResetData || !hasPoints_) m_checkPoints = checkData->checkPoints;
  hasPoints_ = !checkData->checkPoints.empty();
}

float PaintCompleteChecker::Progress() const {
  // A float total keeps the division fractional: 3 points left and 1 struck give 1 - 3/4 = 0.25.
  const float total = m_checkPoints.size() + m_removePoints.size();
  return total > 0 ? 1 - m_checkPoints.size() / total : 0;
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  CatchUpWithShape();
  FinishTracing();
  const Vec2 current = ToLocal(screenPos, camera);
  if (!std::exchange(m_isDown, true)) m_prevMousePosition = current;
  ForEachStep(m_prevMousePosition, current, BrushRadius(),
              [&](Vec2 sample) { StrikeAround(sample, isReverse); });
  m_prevMousePosition = current;
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  CatchUpWithShape();
  FinishTracing();
  StrikeAround(ToLocal(screenPos, camera), isReverse);
}

void PaintCompleteChecker::SetBrushScale(float scale) {
  m_brushScale = scale;
  RefreshBrush();
}

void PaintCompleteChecker::RefreshBrush() {
  const auto painter = Painter();
  if (!painter || !painter->penTex) return;
  // At scales of 1 a pen of 64 by 48 pixels gives 0.32 by 0.24 units, and BrushRadius takes the
  // smaller.
  m_lerpSize = m_brushScale * painter->brushScale * painter->penTex->Size() / kPixelsPerUnit / 2.0f;
}

Ref<RenderTexturePainter> PaintCompleteChecker::Painter() const { return Sibling<RenderTexturePainter>(); }

std::optional<std::map<std::string, Rect>> PaintCompleteChecker::GetGridsDic() {
  if (!checkData) return std::nullopt;
  FinishTracing();
  std::map<std::string, Rect> cells;
  for (Vec2 point : checkData->checkPoints) {
    cells[fmt::format("{}+{}", point.x, point.y)] =
        Rect::FromCenter(point, checkData->gridSize / kPixelsPerUnit);
  }
  return cells;
}

TexturePtr PaintCompleteChecker::Shape() const {
  // Callers must have made sure of `checkData`. Its own picture comes before the painter's source.
  return checkData->picture || !Painter() ? checkData->picture : Painter()->SourceTexture();
}

void PaintCompleteChecker::TraceNewShape() {
  const TexturePtr shape = Shape();
  // A missing shape must leave `traced_` empty, because CatchUpWithShape takes that as the sign to
  // try again.
  if (!shape || std::exchange(traced_, shape) == shape) return;
  hasPoints_ = false;
  tracing_.Stop();
  untraced_ = nullptr;
  // A render texture may have been drawn into on the frame before: reading it back now would wait for the
  // driver.
  if (dynamic_cast<const RenderTexture*>(shape.get())) {
    untraced_ = shape;
    tracing_ = StartRoutine(TraceOnceDrawn());
  } else {
    Trace(*shape);
  }
}

Routine PaintCompleteChecker::TraceOnceDrawn() {
  for (int frame = 0; frame < kFramesToDraw; ++frame) co_await EndOfFrame();
  FinishTracing();
}

void PaintCompleteChecker::FinishTracing() {
  // The waiting routine and a call that needs the points may both get here; whichever is first
  // does the tracing, and the other finds nothing to do.
  if (!untraced_) return;
  Trace(*std::exchange(untraced_, nullptr));
  TakePoints();
}

void PaintCompleteChecker::Trace(const Texture& shape) {
  const auto painter = Painter();
  const bool hasOwnSize = painter && !painter->useSourceTexSize;
  checkData->Trace(shape, hasOwnSize ? painter->CanvasSize() : shape.Size());
}

// A tool or a capture may give the canvas its first picture long after the start.
void PaintCompleteChecker::CatchUpWithShape() {
  if (checkData && !traced_ && Shape()) Reset();
}

Vec2 PaintCompleteChecker::ToLocal(Vec2 screenPos, Ref<Camera> camera) const {
  return GetNode()->ToLocal({WorldPointAt(screenPos, camera), 0});
}

void PaintCompleteChecker::StrikeAround(Vec2 sample, bool isReverse) {
  std::vector<Vec2>& from = isReverse ? m_removePoints : m_checkPoints;
  std::vector<Vec2>& to = isReverse ? m_checkPoints : m_removePoints;
  const auto isReached = [&](Vec2 point) { return glm::distance(point, sample) < kReach * BrushRadius(); };
  // Copying comes before erasing, with the same test, so a point is moved and stays in just one of
  // the lists.
  std::ranges::copy_if(from, std::back_inserter(to), isReached);
  std::erase_if(from, isReached);
}

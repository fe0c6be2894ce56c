/*
 * Turns pointer positions into marks on the render texture. A screen point becomes a world point,
 * then a share of the canvas, then a pixel. Drawing joins the last pixel to the new one by a round
 * line or a row of stamps, while ClickDraw sets a single stamp and leaves the stroke's state
 * alone.
 */
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "input/world_pointer.h"
#include "painting/render_texture_painter.h"
#include "painting/round_stroke.h"
#include "painting/stroke_steps.h"

void RenderTexturePainter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
  if (!IsInited()) return;
  const Vec2 current = UvToPixel(ScreenToUv(screenPos, camera));
  if (!std::exchange(m_isDrawing, true)) m_prevMousePosition = current;
  if (paintType == PaintType::DrawColorfulLine) GlidePenColor();
  // Set on each call, so that a change of `penColor`, such as GlidePenColor makes, shows in the
  // next piece of the line.
  if (DrawsLines()) m_penMat->SetColor("_Color", penColor);
  const Vec2 prev = std::exchange(m_prevMousePosition, current);
  useVectorGraphic ? VectorGraphicDraw(current, prev, drawOutside) : LerpDraw(current, prev, drawOutside);
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, TexturePtr pen, float penScale,
                                     MaterialPtr drawMat, RenderTexturePtr rt) {
  if (!pen) pen = penTex;
  const Vec2 uv = ScreenToUv(screenPos, camera);
  if (!IsInited() || !pen || !kWholeUv.Contains(uv)) return;
  m_penMat->SetColor("_Color", penColor);
  RenderTexture& target = rt ? *rt : *m_rt;
  // A target of another size gets the stamp scaled to match: 256 pixels for a canvas of 512 halve
  // both its place and its size.
  const Vec2 toTarget = target.Size() / CanvasSize();
  const Rect area =
      Rect::FromCenter(UvToPixel(uv) * toTarget, pen->Size() * brushScale * penScale * toTarget);
  target.DrawTexture(area, pen, drawMat ? *drawMat : *m_penMat);
}

Vec2 RenderTexturePainter::SpriteHitPoint2UV(Vec2 worldPoint) const {
  // The node's origin is the middle of the canvas: at 512 pixels wide, a local x of 1.28 gives 128
  // / 512 + 0.5 = 0.75.
  return Vec2(GetNode()->ToLocal({worldPoint, 0})) * kPixelsPerUnit / CanvasSize() + 0.5f;
}

Vec2 RenderTexturePainter::ScreenToUv(Vec2 screenPos, Ref<Camera> camera) const {
  return SpriteHitPoint2UV(WorldPointAt(screenPos, camera));
}

// Pixel rows count from the top, so y is flipped: on a 512 square, (0.75, 0.25) becomes (384,
// 384).
Vec2 RenderTexturePainter::UvToPixel(Vec2 uv) const { return Vec2(uv.x, 1 - uv.y) * CanvasSize(); }

bool RenderTexturePainter::Intersect(Vec2 pixel, Vec2 size) const {
  return Rect::FromCenter(pixel, size).Overlaps(m_rt->Area());
}

void RenderTexturePainter::GlidePenColor() {
  const float share = Clock::Delta() * colorChangeRate;
  // `paintColorful` must have an entry at `ColorfulIndex`, which starts at 1, or `at` throws.
  penColor = Lerp(penColor, paintColorful.at(ColorfulIndex), share);
  if ((m_colorfulTime += share) <= 1) return;
  ColorfulIndex = (ColorfulIndex + 1) % std::ssize(paintColorful);
  m_colorfulTime = 0;
}

void RenderTexturePainter::VectorGraphicDraw(Vec2 current, Vec2 prev, bool drawOutside) {
  // A pen 64 pixels wide at scale 0.5 gives a radius of 16; without a pen the scale itself is the
  // radius in pixels.
  const float radius = penTex ? brushScale * penTex->Width() / 2 : brushScale;
  if (current == prev || radius <= 0) return;
  if (drawOutside || Intersect(current, Vec2(2 * radius)))
    DrawRoundStroke(*m_rt, prev, current, radius, *m_penMat);
}

void RenderTexturePainter::LerpDraw(Vec2 current, Vec2 prev, bool drawOutside) {
  if (!penTex) return;
  const Vec2 size = penTex->Size() * brushScale;
  ForEachStep(prev, current, std::min(size.x, size.y) * drawLerpDamp, [&](Vec2 pixel) {
    if (drawOutside || Intersect(pixel, size))
      m_rt->DrawTexture(Rect::FromCenter(pixel, size), penTex, *m_penMat);
  });
}

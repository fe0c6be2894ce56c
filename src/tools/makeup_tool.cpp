/*
 * Paints a stroke in two places at once: a temporary layer just in front of the canvas takes the
 * picture, while the canvas is erased at the same points. The start of a drag merges any leftover
 * layers, prepares the canvases as erasers and builds new layers; the end stamps each layer into
 * its canvas and destroys it. The canvases have to be prepared before the layers are built,
 * because a layer takes over its canvas's pen.
 */
#include "tools/makeup_tool.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"
#include "painting/render_texture_painter.h"
#include "tools/paint_tool.h"

COMPONENT(MakeupTool, BaseTool) {
  FIELD(penTex, penScale, painterCanvas, painterCanvas2, sourceTex, sourceTex2, sourceTexPath,
        sourceTexPath2);
}

namespace {

using Painter = RenderTexturePainter;

// The eraser is narrower than the stroke, and both are crisp, so that no gap shows between two shades.
constexpr float kEraserShare = 0.9f;
constexpr float kCrispCutoff = 0.99f;

NodeRef CreateNodeJustBefore(NodeRef node) {
  const NodeRef front = Node::Create("temp paint canvas", node->Parent());
  // The tiny step in depth puts the new node in front, and the same scale and angle make it cover
  // the canvas exactly.
  front->SetLocalPosition(node->LocalPosition() - Vec3(0, 0, 0.0001f));
  front->SetLocalScale(node->LocalScale());
  front->SetLocalAngle(node->LocalAngle());
  return front;
}

// `Prepare` has made the canvas an eraser, so the same point clears the canvas and colors the
// layer. The layer is null when there is no second canvas or no stroke under way.
void PaintBoth(Ref<Painter> canvas, Ref<Painter> layer, Vec2 screenPos) {
  if (!layer) return;
  canvas->Drawing(screenPos);
  layer->Drawing(screenPos);
}

void Merge(Ref<Painter> canvas, Ref<Painter> layer) {
  if (!layer) return;
  // The canvas has been erasing during the stroke and must draw again to take the stamp.
  canvas->SetIsErase(false);
  layer->CanvasMat()->SetBlend(BlendFactor::One, BlendFactor::Zero);
  // The brush scale would shrink the stamp, which has to land pixel for pixel.
  const float brushScale = std::exchange(canvas->brushScale, 1);
  const Vec2 middle = Camera::Main()->WorldToScreen(layer->GetNode()->Position());
  canvas->ClickDraw(middle, {}, layer->GetRenderTexture(), 1, layer->CanvasMat());
  canvas->brushScale = brushScale;
  canvas->EndDraw();
  // Hidden at once, so the stroke is not seen twice should the node outlast this call.
  layer->GetNode()->SetActive(false);
  Destroy(layer->GetNode());
}

}  // namespace

void MakeupTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  currentTool = this;
  MergeLayers();  // A drag that was cut short has left its stroke.
  Prepare(*painterCanvas, PaintSource(sourceTex, sourceTexPath));
  if (painterCanvas2) Prepare(*painterCanvas2, PaintSource(sourceTex2, sourceTexPath2));
  CreateTempPainter();
  onToolStart();
}

void MakeupTool::Prepare(Painter& canvas, const TexturePtr& source) const {
  // Has to be asked before `Init` below. A scribble canvas that was never set up gets new pixels
  // in the size of the picture, so that the picture does not show before it is painted.
  const bool startsBlank = !canvas.IsInited() && canvas.paintType == Painter::PaintType::Scribble;
  canvas.SetSourceTexture(startsBlank ? Texture::FromPixels(Pixels(source->Width(), source->Height()))
                                      : source);
  canvas.Init();
  canvas.penColor = kWhite;
  canvas.SetCanvasColor(kWhite);
  canvas.SetIsErase(true);
  if (penTex) canvas.penTex = penTex;
  // With a pen scale of 0.5 the eraser gets 0.45, while `CreateLayer` gives the stroke the full
  // 0.5.
  canvas.brushScale = penScale * kEraserShare;
  canvas.PenMat()->SetFloat("_Cutoff", kCrispCutoff);
}

void MakeupTool::CreateTempPainter() {
  m_tempPainterCanvas = CreateLayer(*painterCanvas, PaintSource(sourceTex, sourceTexPath));
  if (painterCanvas2)
    m_tempPainterCanvas2 = CreateLayer(*painterCanvas2, PaintSource(sourceTex2, sourceTexPath2));
}

Ref<Painter> MakeupTool::CreateLayer(const Painter& canvas, TexturePtr source) const {
  const Ref<Painter> layer = CreateNodeJustBefore(canvas.GetNode())->Add<Painter>();
  layer->SetSortingLayerName(canvas.SortingLayerName());
  layer->SetSortingOrder(canvas.SortingOrder());
  layer->useSourceTexSize = false;
  layer->SetCanvasWidth(canvas.CanvasWidth());
  layer->SetCanvasHeight(canvas.CanvasHeight());
  layer->paintShader = canvas.paintShader;
  layer->scribbleShader = canvas.scribbleShader;
  layer->SetMaskTexture(canvas.MaskTexture());
  layer->SetSourceTexture(std::move(source));
  layer->penTex = canvas.penTex;
  layer->brushScale = penScale;
  layer->Init();
  layer->PenMat()->SetFloat("_Cutoff", kCrispCutoff);
  return layer;
}

void MakeupTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  PaintBoth(painterCanvas, m_tempPainterCanvas, PaintPoint(*drag));
  PaintBoth(painterCanvas2, m_tempPainterCanvas2, PaintPoint(*drag));
}

void MakeupTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  MergeLayers();
  onToolEnd();
}

// Runs at both ends of a drag. The exchange empties the members first, so a second call finds no
// layer and does nothing.
void MakeupTool::MergeLayers() {
  Merge(painterCanvas, std::exchange(m_tempPainterCanvas, {}));
  Merge(painterCanvas2, std::exchange(m_tempPainterCanvas2, {}));
}

// The canvas and its materials. The pen's work is in render_texture_painter_strokes.cpp.
#include "painting/render_texture_painter.h"

#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/wiring.h"

// The properties go through setters that also work before Init: they store the value, and Init
// builds the canvas from it.
COMPONENT(RenderTexturePainter, Component) {
  using P = RenderTexturePainter;
  FIELD(paintType, useSourceTexSize, isShowSource, paintShader, scribbleShader, isAutoInit, isAutoDestroy);
  FIELD(useVectorGraphic, penTex, penColor, brushScale, drawLerpDamp, paintColorful, colorChangeRate);
  FIELD(drawLinePenMatProperty, drawColorfulLinePenMatProperty);
  wiring.Property("isErase", &P::IsErase, &P::SetIsErase);
  wiring.Property("canvasWidth", &P::CanvasWidth, &P::SetCanvasWidth);
  wiring.Property("canvasHeight", &P::CanvasHeight, &P::SetCanvasHeight);
  wiring.Property("canvasColor", &P::CanvasColor, &P::SetCanvasColor);
  wiring.Property("sourceTexture", &P::SourceTexture, &P::SetSourceTexture);
  wiring.Property("maskTexture", &P::MaskTexture, &P::SetMaskTexture);
  wiring.Property("sortingLayerName", &P::SortingLayerName, &P::SetSortingLayerName);
  wiring.Property("sortingOrder", &P::SortingOrder, &P::SetSortingOrder);
  METHOD(Init, Dispose, EndDraw, ResetCanvas, ClearCanvas, FillCanvas, ShowScribbleComplete);
}

namespace {

using enum BlendFactor;

constexpr float kCanvasCutoff = 0.02f;
constexpr float kPenCutoff = 0.01f;

void SetBlending(Material& material, BlendFactor source, BlendFactor destination, float cutoff) {
  material.SetBlend(source, destination);
  material.SetFloat("_Cutoff", cutoff);
}

// The two factors weigh what is drawn and what is already there: result = drawn * source + present
// * destination.
MaterialPtr CreateMat(Shader shader, Color color, BlendFactor source, BlendFactor destination, float alpha,
                      float cutoff) {
  const MaterialPtr material = Material::Create(shader);
  SetBlending(*material, source, destination, cutoff);
  material->SetColor("_Color", color);
  material->SetFloat("_Alpha", alpha);
  return material;
}

}  // namespace

void RenderTexturePainter::OnStart() {
  if (isAutoInit) Init();
}

void RenderTexturePainter::OnDestroy() {
  if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Init() {
  if (IsInited()) return;
  // The fields are set directly, as there is no canvas to resize yet.
  if (useSourceTexSize && m_sourceTex) {
    m_canvasWidth = m_sourceTex->Width();
    m_canvasHeight = m_sourceTex->Height();
  }
  m_rt = RenderTexture::Create(m_canvasWidth, m_canvasHeight);
  // The order matters: the canvas material binds `m_rt`, and the quad takes the canvas material.
  CreateCanvasMat();
  CreateQuad();
  CreatePenMat();
  isShowSource ? FillCanvas() : ResetCanvas();
}

void RenderTexturePainter::Dispose() {
  // This needs `m_rt`, so it comes before the references are let go.
  ResetCanvas();
  m_rt = nullptr;
  m_canvasMat = m_penMat = nullptr;
  if (!quad_) return;
  // The renderer is switched off but stays on the node, where CreateQuad finds it again at the
  // next Init.
  quad_->SetEnabled(false);
  quad_->material = nullptr;
}

bool RenderTexturePainter::DrawsLines() const {
  return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine;
}

void RenderTexturePainter::CreateCanvasMat() {
  if (paintType == PaintType::Scribble) {
    m_canvasMat = CreateMat(scribbleShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
    m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
  } else if (DrawsLines()) {
    // White keeps the quad from tinting the lines, and replaces a canvas colour set earlier. The
    // source factor One takes the texture's colours as already multiplied by their alpha.
    m_canvasColor = kWhite;
    m_canvasMat = CreateMat(paintShader, m_canvasColor, One, OneMinusSrcAlpha, 1, 0);
  } else {
    m_canvasMat = CreateMat(paintShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
  }
  // For Scribble the render texture is a second input beside the source picture; for the other
  // types it is the picture itself.
  m_canvasMat->SetTexture(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex", m_rt);
  m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::CreatePenMat() {
  if (m_isEraser) {
    // Zero drops the pen's own colour, and the canvas keeps what the pen's alpha leaves: where
    // that is 0.25, 75% remains.
    m_penMat = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, kPenCutoff);
    // Only the field changes here. The canvas material was made before this and keeps the colour
    // it was given then.
    m_canvasColor.a = 1;
  } else if (DrawsLines()) {
    m_penMat = CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
  } else if (paintType == PaintType::Scribble) {
    // The destination factor One adds paint to what is there, so going over a spot again never
    // takes coverage away.
    m_penMat = CreateMat(paintShader, penColor, SrcAlpha, One, 1, kPenCutoff);
    m_canvasColor.a = 0;
  } else {
    m_penMat = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, kPenCutoff);
  }
}

void RenderTexturePainter::CreateQuad() {
  quad_ = GetNode()->GetOrAdd<MeshRenderer>();
  quad_->SetEnabled(true);
  // A canvas 512 pixels wide becomes a quad 5.12 units wide.
  quad_->mesh = Mesh::Quad(CanvasSize() / kPixelsPerUnit);
  quad_->material = m_canvasMat;
  quad_->sortingLayer = m_SortingLayerName;
  quad_->sortingOrder = m_SortingOrder;
}

// `side` is one of the two size fields. The exchange stores the new size before IsInited is asked,
// so a size set early is kept for Init, unless that takes the source's.
void RenderTexturePainter::Resize(int& side, int pixels) {
  if (pixels < 2 || std::exchange(side, pixels) == pixels || !IsInited()) return;
  m_rt->Resize(m_canvasWidth, m_canvasHeight);
  // The quad's mesh was made for the old size, so it has to be built again.
  CreateQuad();
  ResetCanvas();
}

void RenderTexturePainter::ResetCanvas() {
  // An eraser needs something to remove, so it starts on an opaque coat of the canvas colour,
  // whatever alpha that colour has.
  if (m_rt) m_rt->Clear(m_isEraser ? m_canvasColor.WithAlpha(1) : kClear);
}

void RenderTexturePainter::ClearCanvas() {
  if (m_rt) m_rt->Clear(kClear);
}

void RenderTexturePainter::FillCanvas() {
  if (m_rt && m_sourceTex) m_rt->Blit(m_sourceTex);
}

void RenderTexturePainter::ShowScribbleComplete() {
  if (!DrawsLines()) m_isEraser ? ClearCanvas() : FillCanvas();
}

void RenderTexturePainter::SetIsErase(bool erases) {
  m_isEraser = erases;
  // Before Init the flag is enough, since CreatePenMat reads it. Later the existing pen material
  // is changed in place, so whoever holds it from PenMat sees the new blending.
  if (!IsInited()) return;
  if (erases) return SetBlending(*m_penMat, Zero, OneMinusSrcAlpha, 0);
  if (!DrawsLines())
    return SetBlending(*m_penMat, SrcAlpha, paintType == PaintType::None ? SrcAlpha : One, 0);
  const auto& pen =
      paintType == PaintType::DrawLine ? drawLinePenMatProperty : drawColorfulLinePenMatProperty;
  SetBlending(*m_penMat, SrcAlpha, pen.blendMode, pen.cutoff);
}

void RenderTexturePainter::SetCanvasColor(Color color) {
  m_canvasColor = color;
  // Colour and alpha reach the material apart: this sets `_Color` and leaves `_Alpha` to
  // SetCanvasAlpha, though both setters write `m_canvasColor.a`.
  if (m_canvasMat) m_canvasMat->SetColor("_Color", color);
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
  m_canvasColor.a = alpha;
  if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

void RenderTexturePainter::SetSourceTexture(TexturePtr texture) {
  m_sourceTex = std::move(texture);
  // A canvas that is already built keeps its size, since only Init reads the size of the source.
  if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(TexturePtr texture) {
  m_maskTex = std::move(texture);
  if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::SetSortingLayerName(SortingLayer layer) {
  m_SortingLayerName = layer;
  // Before Init there is no quad; CreateQuad then picks up the stored value.
  if (quad_) quad_->sortingLayer = layer;
}

void RenderTexturePainter::SetSortingOrder(int order) {
  m_SortingOrder = order;
  if (quad_) quad_->sortingOrder = order;
}

void Read(const Data& data, RenderTexturePainter::PaintType& type) {
  using enum RenderTexturePainter::PaintType;
  ReadEnum(data, type,
           {{"Scribble", Scribble},
            {"DrawLine", DrawLine},
            {"DrawColorfulLine", DrawColorfulLine},
            {"None", None}});
}

void Read(const Data& data, RenderTexturePainter::PenMatProperty& property) {
  data.AllowOnly({"blendMode", "cutoff"});
  // A key that is left out keeps the value the property had: `{cutoff: 0.5}` leaves the blend mode
  // alone.
  if (const Data* blendMode = data.Find("blendMode")) Read(*blendMode, property.blendMode);
  if (const Data* cutoff = data.Find("cutoff")) Read(*cutoff, property.cutoff);
}

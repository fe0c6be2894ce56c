#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

class Camera;
class MeshRenderer;

/// A paint canvas: a render texture shown around its node at 100 pixels a unit, and the pen that paints into
/// it. Until `Init` there is no canvas, and painting does nothing. Points are given in screen pixels, and no
/// camera means the main one.
class RenderTexturePainter : public Component {
 public:
  enum class PaintType {
    Scribble,          ///< Shows the source picture where there is paint.
    DrawLine,          ///< Lines in the pen's colour.
    DrawColorfulLine,  ///< Lines whose colour glides through `paintColorful`.
    None = 100,        ///< Shows whatever the render texture holds.
  };
  /// How a line pen blends after it has been an eraser.
  struct PenMatProperty {
    BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
    float cutoff = 1;
  };

  // Read by `Init`.
  PaintType paintType = PaintType::Scribble;
  bool useSourceTexSize = true;
  bool isShowSource = false;  ///< Starts with the source picture on the canvas.
  Shader paintShader = Shader::Paint;
  Shader scribbleShader = Shader::Scribble;

  bool useVectorGraphic = true;  ///< Strokes are round lines as wide as `penTex`; otherwise stamps of it.
  TexturePtr penTex;
  Color penColor{1, 0, 0, 1};
  float brushScale = 1;
  float drawLerpDamp = 0.02f;  ///< The way between two stamps, as a share of a stamp's shorter side.
  std::vector<Color> paintColorful;
  float colorChangeRate = 1;
  int ColorfulIndex = 1;  ///< The colour that the pen is heading for.
  PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;

  bool isAutoInit = false;
  bool isAutoDestroy = true;

  /// Builds the canvas, unless it has been built since the last `Dispose`.
  void Init();
  void Dispose();
  bool IsInited() const { return m_rt != nullptr; }

  /// Continues the stroke to this point; the first call of a stroke only notes the point.
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool drawOutside = false);
  void EndDraw() { m_isDrawing = false; }
  /// One stamp, if the point is on the canvas, at the size of the pen times `brushScale` times `penScale`.
  /// What is not given is the painter's own.
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, TexturePtr pen = {}, float penScale = 1,
                 MaterialPtr drawMat = {}, RenderTexturePtr rt = {});

  /// Back to the start: covered for an eraser, otherwise bare.
  void ResetCanvas();
  /// Bare, whatever the mode.
  void ClearCanvas();
  /// Copies the source picture over the canvas.
  void FillCanvas();
  /// The finished state of a canvas that is not for lines: bare for an eraser, otherwise filled.
  void ShowScribbleComplete();

  const RenderTexturePtr& GetRenderTexture() const { return m_rt; }
  const MaterialPtr& PenMat() const { return m_penMat; }
  const MaterialPtr& CanvasMat() const { return m_canvasMat; }

  bool IsErase() const { return m_isEraser; }
  /// Changes the pen and leaves the canvas as it is.
  void SetIsErase(bool erases);

  int CanvasWidth() const { return m_canvasWidth; }
  int CanvasHeight() const { return m_canvasHeight; }
  Vec2 CanvasSize() const { return Vec2(m_canvasWidth, m_canvasHeight); }
  /// Less than 2 is ignored. A canvas that changes its size is reset.
  void SetCanvasWidth(int width) { Resize(m_canvasWidth, width); }
  void SetCanvasHeight(int height) { Resize(m_canvasHeight, height); }

  Color CanvasColor() const { return m_canvasColor; }
  void SetCanvasColor(Color color);
  float CanvasAlpha() const { return m_canvasColor.a; }
  void SetCanvasAlpha(float alpha);
  const TexturePtr& SourceTexture() const { return m_sourceTex; }
  void SetSourceTexture(TexturePtr texture);
  const TexturePtr& MaskTexture() const { return m_maskTex; }
  void SetMaskTexture(TexturePtr texture);
  SortingLayer SortingLayerName() const { return m_SortingLayerName; }
  void SetSortingLayerName(SortingLayer layer);
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);

 private:
  void OnStart() override;
  void OnDestroy() override;

  bool DrawsLines() const;
  void CreateCanvasMat();
  void CreatePenMat();
  void CreateQuad();
  void Resize(int& side, int pixels);

  Vec2 SpriteHitPoint2UV(Vec2 worldPoint) const;
  Vec2 ScreenToUv(Vec2 screenPos, Ref<Camera> camera) const;
  Vec2 UvToPixel(Vec2 uv) const;
  /// Whether a mark of this size around a pixel touches the canvas.
  bool Intersect(Vec2 pixel, Vec2 size) const;
  void GlidePenColor();
  void VectorGraphicDraw(Vec2 current, Vec2 prev, bool drawOutside);
  void LerpDraw(Vec2 current, Vec2 prev, bool drawOutside);

  SortingLayer m_SortingLayerName;
  int m_SortingOrder = 0;
  int m_canvasWidth = 512;
  int m_canvasHeight = 512;
  Color m_canvasColor{1, 1, 1, 0};
  TexturePtr m_sourceTex, m_maskTex;
  bool m_isEraser = false;
  RenderTexturePtr m_rt;
  MaterialPtr m_penMat, m_canvasMat;
  Ref<MeshRenderer> quad_;
  bool m_isDrawing = false;
  Vec2 m_prevMousePosition{0};
  float m_colorfulTime = 0;
};

void Read(const Data& data, RenderTexturePainter::PaintType& type);
/// `{blendMode: One, cutoff: 0.5}`
void Read(const Data& data, RenderTexturePainter::PenMatProperty& property);

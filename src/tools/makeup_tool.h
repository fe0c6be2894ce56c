#pragma once

#include "tools/base_tool.h"

class RenderTexturePainter;

/// Paints a picture over whatever one or two canvases hold, so that shades can lie side by side. A stroke is
/// made on a layer of its own while the canvas is erased beneath it, and joins the canvas when it ends.
class MakeupTool : public BaseTool {
 public:
  TexturePtr penTex;
  float penScale = 1;
  // Each canvas is painted with a picture, or else with the preloaded one at a path. The second is optional.
  Ref<RenderTexturePainter> painterCanvas, painterCanvas2;
  TexturePtr sourceTex, sourceTex2;
  std::string sourceTexPath, sourceTexPath2;

 protected:
  /// Builds the stroke's layers.
  virtual void CreateTempPainter();

 private:
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;

  void Prepare(RenderTexturePainter& canvas, const TexturePtr& source) const;
  Ref<RenderTexturePainter> CreateLayer(const RenderTexturePainter& canvas, TexturePtr source) const;
  void MergeLayers();

  Ref<RenderTexturePainter> m_tempPainterCanvas, m_tempPainterCanvas2;
};

/*
 * Puts the targets on a layer of their own for one shot of the camera, cuts a rectangle out of the
 * picture and hands it to the sprites and painters. The public `Capture` runs this whole path and
 * puts the layers back before the output. `CaculateTransparentPercent` goes through it too, so
 * measuring also changes what the outputs show. Only the first photo rescales them, until the
 * targets are cleared.
 */
#include "painting/screen_capture_rect.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "painting/camera_zone.h"
#include "painting/render_texture_painter.h"
#include "shell/utilities/native2d_screen_util.h"

COMPONENT(ScreenCaptureRect, Component) {
  FIELD(captureOffset, captureSize, renderCamera, m_camereZone, captureList);
  FIELD(outPutPainter, outPutSprite, outPutPainters, outPutSprites);
  METHOD(AddCaptureTarget, ClearAllCaptureTarget, ClearTransparentPercent, ClearAllTransparentPercent);
  wiring.Method("Capture", [](ScreenCaptureRect& capture) { capture.Capture(); });
}

namespace {

void SetLayerOfAll(NodeRef top, int layer) {
  for (NodeRef node : top->Subtree()) node->layer = layer;
}

// Works on a copy of the list, so the component's own fields keep their empty entries.
template <class T>
std::vector<Ref<T>> AllLive(std::vector<Ref<T>> list, Ref<T> single) {
  list.push_back(single);
  std::erase(list, Ref<T>());
  return list;
}

}  // namespace

void ScreenCaptureRect::OnStart() {
  // Goes in front, so targets that were added before the start are kept.
  _captureList.insert(_captureList.begin(), captureList.begin(), captureList.end());
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
  _captureList.clear();
  scaleOnce = false;
}

TexturePtr ScreenCaptureRect::Capture() {
  std::erase(_captureList, NodeRef());
  if (_captureList.empty()) return nullptr;
  const Rect area = CaptureArea();
  if (area.IsEmpty()) return nullptr;

  // One target may lie within another, so every layer is noted before any changes.
  std::vector<std::pair<NodeRef, int>> savedLayers;
  for (NodeRef target : _captureList) savedLayers.emplace_back(target, target->layer);
  for (NodeRef target : _captureList) SetLayerOfAll(target, LayerIndex("ScreenShot"));
  const TexturePtr photo = Capture(area);
  for (const auto& [target, layer] : savedLayers) SetLayerOfAll(target, layer);

  Output(photo);
  return photo;
}

float ScreenCaptureRect::CaculateTransparentPercent(std::string key) {
  const TexturePtr photo = Capture();
  if (!photo) return 0;
  const int count = std::ranges::count_if(photo->ReadPixels().data, [](Rgba pixel) { return pixel.a > 0; });
  Log(fmt::format("alphaCount: {}", count));
  // Stores only the first count under a key. With 200 pixels at first and 50 now, the share is
  // 0.25. The first call gives 1 whatever it counts, and after a first count of 0 the later ones
  // give 0.
  const auto [first, isNew] = _alphaDic.try_emplace(std::move(key), count);
  if (isNew) return 1;
  return first->second > 0 ? static_cast<float>(count) / first->second : 0;
}

Rect ScreenCaptureRect::CaptureArea() const {
  const Vec2 middle = renderCamera->WorldToScreen(GetNode()->Position()) + captureOffset;
  const Rect area = m_camereZone && m_camereZone->IsActive()
                        ? ZoneOnScreen(m_camereZone, *renderCamera)
                        : Rect::FromCenter(middle, captureSize * kPixelsPerUnit);
  // The crop works on whole pixels. A side of less than half a pixel is rounded to 0.
  return Rect::FromCorner(glm::round(area.min), glm::round(area.Size()));
}

TexturePtr ScreenCaptureRect::Capture(const Rect& area) const {
  return Texture::FromPixels(renderCamera->Capture()->ReadPixels().Crop(area));
}

void ScreenCaptureRect::Output(const TexturePtr& photo) {
  const Vec2 view(Native2dScreenUtil::GetScreenWidth(), Native2dScreenUtil::GetScreenHeight());
  // The factor multiplies the scale that a node already has, so applying it with every photo would
  // add up.
  const Vec2 factor = scaleOnce ? Vec2(1) : view * kPixelsPerUnit / kScreenSize;
  const auto rescale = [&](NodeRef node) { node->SetLocalScale(node->LocalScale() * factor); };
  for (Ref<Sprite> sprite : AllLive(outPutSprites, outPutSprite)) {
    sprite->picture = Picture::Of(photo);
    rescale(sprite->GetNode());
  }
  for (Ref<RenderTexturePainter> painter : AllLive(outPutPainters, outPutPainter)) {
    painter->SetSourceTexture(photo);
    rescale(painter->GetNode());
  }
  scaleOnce = true;
}

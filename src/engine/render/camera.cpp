/*
 * Derives the visible part of the world from the node's position and `size`, and converts points
 * between it and screen pixels. Drawing fills a `DrawList` for that view first, then aims the
 * `Gpu` at the target and submits, since `Submit` draws into whichever target is current.
 */
#include "engine/render/camera.h"

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/wiring.h"

COMPONENT(Camera, Component) { FIELD(size, layers, background); }

namespace {

constexpr const char* kMainName = "Main Camera";

Ref<Camera> mainCamera;

}  // namespace

Ref<Camera> Camera::Main() { return mainCamera ? mainCamera : Node::Create(kMainName)->Add<Camera>(); }

Ref<Camera> Camera::FindMain() { return mainCamera; }

void Camera::OnCreate() {
  // A later camera on a node of this name takes over from an earlier one.
  if (GetNode()->name == kMainName) mainCamera = this;
}

Rect Camera::View() const {
  return Rect::FromCenter(GetNode()->Position(), kScreenSize * (2 * size / kScreenHeight));
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return View().Center() + (pixel / kScreenSize - 0.5f) * View().Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return ((point - View().Center()) / View().Size() + 0.5f) * kScreenSize;
}

void Camera::Render(RenderTexture& target) const {
  Render(target, Rect::FromCenter(View().Center(), target.Size() * (2 * size / target.Height())));
}

RenderTexturePtr Camera::Capture(const Rect& screenArea) const {
  // Whole pixels, and at least one each way: an area 0.3 pixels wide still gives a texture one
  // texel wide.
  const Rect area =
      Rect::FromCorner(glm::round(screenArea.min), glm::max(glm::round(screenArea.Size()), 1.f));
  const RenderTexturePtr target = RenderTexture::Create(area.Size().x, area.Size().y);
  Render(*target, {ScreenToWorld(area.min), ScreenToWorld(area.max)});
  return target;
}

void Camera::Render(RenderTexture& target, const Rect& view) const {
  DrawList list(view, target.Size(), layers);
  Renderer::DrawAll(list);
  Gpu::Get().TargetTexture(target, view);
  list.Submit();
}

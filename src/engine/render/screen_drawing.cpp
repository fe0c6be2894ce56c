/*
 * Draws the main camera's view into the window or into a texture. Both ways set the target first
 * and then share DrawMainView, which draws into whatever target is set.
 */
#include "engine/render/screen_drawing.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/driver_warm_up.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_stream.h"
#include "engine/render/window.h"

namespace {

// Drawing must not add a camera to a scene that has none.
Rect MainView() { return Camera::FindMain() ? Camera::FindMain()->View() : ScreenInWorld(); }

// Tells whether anything was drawn over the background.
bool DrawMainView(Vec2 pixels) {
  const Ref<Camera> camera = Camera::FindMain();
  DrawList list(MainView(), pixels, camera ? camera->layers : LayerMask());
  Renderer::DrawAll(list);
  // The list has to be filled before it can tell whether it covers the view, and the clear has to
  // precede Submit, or it would wipe out the pictures.
  if (!list.CoversView()) Gpu::Get().Clear(camera ? camera->background.WithAlpha(1) : kWhite);
  list.Submit();
  return list.BatchCount() > 0;
}

}  // namespace

void DrawScreen() {
  Gpu::Get().TargetWindow(MainView());
  const bool drewAnything = DrawMainView(Letterbox(Window::Current().PixelSize()).Size());
  Window::Current().Present();
  // This and the texture stream follow Present, so the finished frame does not wait for them.
  WarmUpDriver(drewAnything);
  TextureStream::Get().Advance();
}

Pixels TakeScreenshot() { return DrawScreenshot()->ReadPixels(); }

RenderTexturePtr DrawScreenshot() {
  const RenderTexturePtr target = RenderTexture::Create(kScreenWidth, kScreenHeight);
  Gpu::Get().TargetTexture(*target, MainView());
  DrawMainView(kScreenSize);
  return target;
}

#include "engine/render/screen_drawing.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_stream.h"
#include "engine/render/window.h"

namespace {

// Drawing must not add a camera to a scene that has none.
Rect MainView() { return Camera::FindMain() ? Camera::FindMain()->View() : ScreenInWorld(); }

void DrawMainView(Vec2 pixels) {
  const Ref<Camera> camera = Camera::FindMain();
  DrawList list(MainView(), pixels, camera ? camera->layers : LayerMask());
  Renderer::DrawAll(list);
  if (!list.CoversView()) Gpu::Get().Clear(camera ? camera->background.WithAlpha(1) : kWhite);
  list.Submit();
}

}  // namespace

void DrawScreen() {
  Gpu::Get().TargetWindow(MainView());
  DrawMainView(Letterbox(Window::Current().PixelSize()).Size());
  Window::Current().Present();
  TextureStream::Get().Advance();
}

Pixels TakeScreenshot() { return DrawScreenshot()->ReadPixels(); }

RenderTexturePtr DrawScreenshot() {
  const RenderTexturePtr target = RenderTexture::Create(kScreenWidth, kScreenHeight);
  Gpu::Get().TargetTexture(*target, MainView());
  DrawMainView(kScreenSize);
  return target;
}

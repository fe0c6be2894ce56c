/*
 * Renders the camera into a texture at the end of a frame, then shows it on `pic` and makes it the
 * source of the painter on `eatPic`. The first photo, taken at start, also sets sizes; `ReStart`
 * only replaces the picture, so the painter's canvas keeps its first size.
 */
#include "painting/eat_capture.h"

#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "engine/ui/aspect_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "painting/render_texture_painter.h"

COMPONENT(Captrue, Component) {
  FIELD(pic, eatPic, photoIn, captruCamers, canvas);
  METHOD(ReStart);
}
COMPONENT(Captrue2, Captrue) {}
COMPONENT(Captrue4, Captrue) {}
COMPONENT(CaptrueFour, Captrue) {}
COMPONENT(CaptrueThree, Captrue) {}

void Captrue::OnStart() { StartRoutine(TakeFirstPhoto()); }

void Captrue::OnDestroy() {
  if (pic) pic->SetTexture(nullptr);
}

Routine Captrue::TakeFirstPhoto() {
  if (pic) {
    if (const auto fitter = pic->Sibling<AspectFitter>()) fitter->SetEnabled(false);
    pic->GetRect()->SetSizeDelta(kScreenSize);
  }
  co_await EndOfFrame();
  const TexturePtr photo = TakePhoto();
  if (eatPic) {
    eatPic->SetActive(true);
    eatPic->Get<RenderTexturePainter>()->SetCanvasHeight(photo->Height());
    eatPic->Get<RenderTexturePainter>()->SetCanvasWidth(photo->Width());
    eatPic->SetActive(false);
  }
  Show(photo);
  // Adds a screenful at each run, so it belongs to the first photo only.
  if (photoIn) photoIn->SetSizeDelta(photoIn->SizeDelta() + kScreenSize);
}

Routine Captrue::ReStart() {
  co_await EndOfFrame();
  Show(TakePhoto());
}

TexturePtr Captrue::TakePhoto() const {
  const Vec2 size = canvas ? RectOf(canvas->GetNode())->Size() : kScreenSize;
  // A new target for each photo keeps the one on show from being drawn over.
  const RenderTexturePtr render = RenderTexture::Create(size.x, size.y);
  captruCamers->Render(*render);
  // Past the screen in either direction, the pixels are cut to the screen and then padded back to
  // the render's area, so the photo keeps its full size.
  if (size.x <= kScreenWidth && size.y <= kScreenHeight) return render;
  // A photo holds no more than a screenful; the rest stays clear.
  return Texture::FromPixels(render->ReadPixels().Crop({Vec2(0), kScreenSize}).Crop(render->Area()));
}

void Captrue::Show(const TexturePtr& photo) {
  if (pic) pic->SetTexture(photo);
  if (eatPic) eatPic->Get<RenderTexturePainter>()->SetSourceTexture(photo);
}

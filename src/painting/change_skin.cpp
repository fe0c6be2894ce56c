/*
 * Loads pictures in coroutines for sprites, images and painting tools, and picks displays by an
 * icon's name. An awaited load fills a local picture through a callback, and its target is touched
 * only after the wait and only if a picture came, so a failure leaves the old one. The icon
 * methods load nothing: they turn the number that ends the name into an index.
 */
#include "painting/change_skin.h"

#include <charconv>

#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"
#include "tools/scribble_tool.h"

namespace {

using enum ChangeSkin::ResourceType;

// The callback writes through a reference into the caller's coroutine frame, so `picture` must
// stay alive until this ends, as it does while the caller awaits. An empty `picture` afterwards
// means failure, logged here only for streamed files.
Routine Fetch(ChangeSkin::ResourceType type, std::string path, Picture& picture) {
  const Callback<Picture> keep = Unowned([&picture](Picture loaded) { picture = std::move(loaded); });
  co_await SpriteLoader::LoadTexture(type, path, keep);
  if (!picture && type == StreamingAssets) Log("-----icon erro");
}

Routine FetchClamped(std::string path, Picture& picture) {
  co_await Fetch(StreamingAssets, path + ".png", picture);
  if (picture) picture.texture->wrapMode = WrapMode::Clamp;
}

// Reads what follows the last underscore, so "icon_12" gives 12; with no underscore, `rfind` plus
// one wraps to 0 and the whole name is read. Parsing must reach the end, which rejects "icon_3a";
// an empty or overflowing number throws too.
int NumberOf(NodeRef icon) {
  const std::string_view digits = std::string_view(icon->name).substr(icon->name.rfind('_') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  if (error != std::errc() || end != digits.end())
    throw GameError(fmt::format("the name of {} does not end in a number", icon->Path()));
  return number;
}

}  // namespace

Ref<ChangeSkin> ChangeSkin::GetInstance() { return ServiceInstance<ChangeSkin>("[ChangeSkin]"); }

void ChangeSkin::OnCreate() { ClaimInstance(this); }

Routine ChangeSkin::LoadTexture(ResourceType type, std::string path, Ref<Sprite> sprite, Action callBack) {
  Picture picture;
  co_await Fetch(type, path, picture);
  if (picture && sprite) sprite->picture = picture;
  callBack();
}

Routine ChangeSkin::LoadTexture(ResourceType type, std::string path, Ref<Image> image, Action callBack) {
  Picture picture;
  co_await Fetch(type, path, picture);
  if (picture && image) {
    image->SetPicture(picture);
    image->SetNativeSize();
  }
  callBack();
}

Routine ChangeSkin::LoadSprite(std::string path, Ref<Sprite> sprite) {
  return LoadTexture(StreamingAssets, std::move(path), sprite);
}

Routine ChangeSkin::ChangeSourceTex(std::string path, Ref<RenderTexturePainter> painter,
                                    Ref<ScribbleTool> tool) {
  return ChangeSourceTexs({std::move(path)}, {painter}, {tool});
}

Routine ChangeSkin::ChangeSourceTexs(std::vector<std::string> paths,
                                     std::vector<Ref<RenderTexturePainter>> painters,
                                     std::vector<Ref<ScribbleTool>> tools) {
  // The loads run one after another, so the last picture that arrives is the one that stays; a
  // failed one is skipped and the rest still follow.
  for (const std::string& path : paths) {
    Picture picture;
    co_await FetchClamped(path, picture);
    if (!picture) continue;
    for (const auto& painter : painters) painter->SetSourceTexture(picture.texture);
    for (const auto& tool : tools) tool->sourceTex = picture.texture;
  }
}

Routine ChangeSkin::ChangeSpriteRender(std::string path, Ref<Sprite> sprite) {
  Picture picture;
  co_await FetchClamped(path, picture);
  if (picture && sprite) sprite->picture = picture;
}

Routine ChangeSkin::ChangeSpriteRenderSP(std::string path, Ref<Image> image) {
  Log(path + ".png");
  StartRoutine(SpriteLoader::LoadTexture(StreamingAssets, path + ".png", image));
  co_await EndOfFrame();
}

void ChangeSkin::ChangeCanvas(Ref<RenderTexturePainter> painter, int width, int height) {
  painter->SetCanvasWidth(width);
  painter->SetCanvasHeight(height);
}

void ChangeSkin::ChangePicWithIcon(NodeRef icon, Ref<DisplaySpriteFrames> frames) {
  // Frames count from 0, so "icon_3" sets index 2; the slot below takes the 3 as it is.
  frames->displayIndex = NumberOf(icon) - 1;
}

void ChangeSkin::ChangePicWithIcon(NodeRef icon, Ref<Slot> slot) { slot->SetDisplayIndex(NumberOf(icon)); }

void ChangeSkin::PaintOver(Ref<ScribbleTool> tool, Ref<RenderTexturePainter> painter, Action callBack) {
  tool->SetDragEnable(false);
  painter->ResetCanvas();
  callBack();
}

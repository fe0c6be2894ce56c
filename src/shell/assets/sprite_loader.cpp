/*
 * Loads a picture through Fetch and hands it to a sprite, an image or a callback. Each LoadTexture
 * overload waits for Fetch to end before it looks at the result.
 */
#include "shell/assets/sprite_loader.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "shell/assets/picture_files.h"

namespace SpriteLoader {
namespace {

// The result is written through a reference to a local of the awaiting routine, which stays alive
// because that routine is suspended until this one ends.
Routine Fetch(ResourceType type, std::string url, Picture& picture) {
  if (type == ResourceType::Resources) {
    picture = LoadSprite(url);
  } else {
    co_await NextFrame();
    picture = LoadStreamedPicture(url);
  }
}

}  // namespace

Picture LoadSprite(std::string_view url) { return Centered(Picture::Load(url)); }

Routine LoadTexture(ResourceType type, std::string url, NodeRef node, Action callBack) {
  const auto sprite = node->Get<Sprite>();
  Picture picture;
  co_await Fetch(type, url, picture);
  // The target is tested after the load, not before. callBack runs even if nothing was set, so it
  // does not signal success.
  if (picture && sprite) sprite->picture = picture;
  callBack();
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, Action callBack) {
  Picture picture;
  co_await Fetch(type, url, picture);
  if (picture && image) image->SetPicture(picture);
  callBack();
}

Routine LoadTexture(ResourceType type, std::string url, Callback<Picture> callBack) {
  Picture picture;
  co_await Fetch(type, url, picture);
  callBack(picture);
}

Routine LoadTexture(ResourceType type, std::string url, Callback<TexturePtr> callBack) {
  Picture picture;
  co_await Fetch(type, url, picture);
  if (picture || type == ResourceType::StreamingAssets) callBack(picture.texture);
}

}  // namespace SpriteLoader

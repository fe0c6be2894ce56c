/*
 * Finds a streamed picture among the baked ones first, by its path without the extension, and only
 * then loads the file itself.
 */
#include "shell/assets/picture_files.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

Picture FindStreamedPicture(std::string_view url) {
  const std::string bakedName = std::filesystem::path(url).replace_extension();
  if (const Picture baked = Picture::Find(bakedName)) return Centered(baked);
  std::optional<Pixels> pixels = Pixels::Load(AssetPath(url));
  return pixels ? Picture::Of(Texture::FromPixels(std::move(*pixels))) : Picture();
}

Picture LoadStreamedPicture(std::string_view url) {
  Picture picture = FindStreamedPicture(url);
  if (!picture) LogError(fmt::format("Picture not found: {}", url));
  return picture;
}

Picture Centered(Picture picture) {
  // The picture is taken by value, so the new pivot does not reach the caller's copy.
  picture.pivot = Vec2(0.5f);
  return picture;
}

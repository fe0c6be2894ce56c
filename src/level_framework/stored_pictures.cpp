#include "level_framework/stored_pictures.h"

#include "engine/render/picture_index.h"
#include "engine/storage/base64.h"

namespace {

StoredPictures::Taken CutOut(const Pixels& pixels, const Rect& rect) {
  Pixels part = pixels.Crop(rect);
  std::string text = EncodeBase64(part.EncodePng());
  return {std::move(part), std::move(text)};
}

// A baked picture can be read from its file on any thread; any other texture only on the game's.
bool IsBaked(const TexturePtr& texture) {
  return PictureIndex().contains(texture->name) && Texture::Find(texture->name) == texture;
}

}  // namespace

void StoredPictures::Foresee(const Picture& picture) {
  if (!picture || Find(picture)) return;
  const TexturePtr texture = picture.texture;
  const Rect rect = picture.rect;
  if (!IsBaked(texture)) {
    std::promise<Taken> now;
    now.set_value(CutOut(texture->ReadPixels(), rect));
    entries_.push_back({texture, rect, now.get_future().share()});
    return;
  }
  const auto beside = [file = PictureFile(texture->name), rect]() -> Taken {
    const std::optional<Pixels> pixels = Pixels::Load(file);
    return pixels ? CutOut(*pixels, rect) : Taken();
  };
  entries_.push_back({texture, rect, std::async(std::launch::async, beside).share()});
}

const StoredPictures::Taken& StoredPictures::Take(const Picture& picture) {
  Foresee(picture);
  Entry& entry = *Find(picture);
  // A file that could not be read beside the frames is read again here, where its fault can be told.
  if (entry.taken.get().text.empty()) {
    std::promise<Taken> now;
    now.set_value(CutOut(entry.texture->ReadPixels(), entry.rect));
    entry.taken = now.get_future().share();
  }
  entry.isTaken = true;
  return entry.taken.get();
}

const Pixels* StoredPictures::PixelsOf(std::string_view text) const {
  if (text.empty()) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.isTaken && entry.taken.get().text == text) return &entry.taken.get().pixels;
  }
  return nullptr;
}

StoredPictures::Entry* StoredPictures::Find(const Picture& picture) {
  for (Entry& entry : entries_) {
    if (entry.texture == picture.texture && entry.rect == picture.rect) return &entry;
  }
  return nullptr;
}

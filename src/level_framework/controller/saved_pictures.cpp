/*
 * Stores bytes and pictures as Base64 text in the preferences, and reads them back. SavePng gets
 * its text from the shared StoredPictures, and ReadPng asks the same object for pixels before it
 * decodes anything.
 */
#include "engine/render/sprite.h"
#include "engine/storage/base64.h"
#include "engine/storage/preferences.h"
#include "level_framework/base_game_view_controller.h"
#include "level_framework/stored_pictures.h"

// With save false the text is set but not yet written out, so that several can be set before one
// Save.
void BaseGameViewController::SaveBytes(std::string_view saveName, std::span<const std::uint8_t> data,
                                       bool save) {
  Preferences::SetString(saveName, EncodeBase64(data));
  if (save) Preferences::Save();
}

std::optional<Bytes> BaseGameViewController::LoadBytes(std::string_view saveName) {
  const std::string text = Preferences::GetString(saveName);
  // An empty text counts as nothing stored.
  return text.empty() ? std::nullopt : DecodeBase64(text);
}

// The first argument is the node whose sprite is saved, the second the key to save it under.
void BaseGameViewController::SavePng(const NodeOrName& saveName, std::string_view savebyName) {
  const auto sprite = Get<Sprite>(saveName);
  if (!sprite) return;
  const Picture& picture = sprite->picture;
  Preferences::SetString(savebyName, picture ? Stored().Take(picture).text : "");
  Preferences::Save();
}

// Hands the picture ahead of time to the object that SavePng will ask for its text.
void BaseGameViewController::ForeseeSavePng(const NodeOrName& saveName) {
  if (const auto sprite = Get<Sprite>(saveName)) Stored().Foresee(sprite->picture);
}

TexturePtr BaseGameViewController::ReadPng(std::string_view saveName) const {
  // What was stored a moment ago is known as pixels already: decoded, it would give the same.
  if (const Pixels* pixels = Stored().PixelsOf(Preferences::GetString(saveName)))
    return Texture::FromPixels(*pixels);
  // The slow way, for pictures that StoredPictures does not know; with nothing stored the result
  // is null.
  const auto png = LoadBytes(saveName);
  return png ? Texture::Decode(*png) : nullptr;
}

StoredPictures& BaseGameViewController::Stored() const {
  // Made at the first use, which can come from a const method such as ReadPng.
  if (!storedPictures_) storedPictures_ = std::make_shared<StoredPictures>();
  return *storedPictures_;
}

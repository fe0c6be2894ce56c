/*
 * Creates textures from baked pictures, from pixels in memory or empty for strips, and supplies
 * their pixels for upload or reading back. A baked picture keeps its path and can be decoded
 * again; others hold their pixels only until upload, after which they are read back from OpenGL.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/ink_parts.h"
#include "engine/render/picture_index.h"
#include "engine/render/texture_stream.h"

// Sizes are raised to at least 1, so empty pixels still make a 1 by 1 texture.
Texture::Texture(int width, int height, bool opaque)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), opaque_(opaque) {}

Texture::~Texture() { Gpu::Free(*this); }

TexturePtr Texture::Find(std::string_view name) {
  // Weak pointers let a texture go with its last user; a later call then makes a new one in the
  // same slot. The keys are addresses of index entries, so these must stay in place.
  static std::unordered_map<const PictureEntry*, std::weak_ptr<Texture>> inUse;
  const auto found = PictureIndex().find(name);
  if (found == PictureIndex().end()) return nullptr;
  const PictureEntry& entry = found->second;
  if (TexturePtr shared = inUse[&entry].lock()) return shared;

  TexturePtr texture(new Texture(entry.width, entry.height, entry.opaque));
  texture->name = name;
  texture->file_ = PictureFile(name);
  inUse[&entry] = texture;
  TextureStream::Get().Add(texture);
  return texture;
}

TexturePtr Texture::FromPixels(Pixels pixels) {
  TexturePtr texture(new Texture(pixels.width, pixels.height, !pixels.data.empty() && pixels.IsOpaque()));
  // Must run before the pixels are moved away below.
  if (!texture->opaque_) texture->opaqueBand_ = FindOpaqueBand(pixels);
  texture->pixels_ = std::move(pixels);
  return texture;
}

TexturePtr Texture::ForStrips(int width, int height) {
  // Opaque until a strip is not.
  return TexturePtr(new Texture(width, height, true));
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> file) {
  auto pixels = Pixels::Decode(file);
  return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = FromPixels(Pixels(1, 1, {255, 255, 255, 255}));
  return white;
}

Pixels Texture::ReadPixels() const {
  // The file comes first, even when OpenGL holds the picture: it spares a slow read back and the
  // rounding of undoing the multiplied alpha.
  if (!file_.empty()) return LoadFile();
  if (!id_ && pixels_.data.empty()) return Pixels(width_, height_);
  if (!id_) return pixels_;
  Pixels pixels = Gpu::Get().ReadPremultiplied(*this);
  pixels.Unpremultiply();
  return pixels;
}

Pixels Texture::TakeForUpload() {
  if (file_.empty() && pixels_.data.empty()) return Pixels(width_, height_);
  // The exchange empties `pixels_`, so the copy in memory does not stay beside the one in OpenGL.
  Pixels pixels = file_.empty() ? std::exchange(pixels_, {}) : LoadFile();
  opaque_ = opaque_ && pixels.At(0, 0).a == 255;  // What stands in for a damaged file is clear.
  pixels.Premultiply();
  return pixels;
}

Pixels Texture::LoadFile() const {
  if (auto pixels = Pixels::Load(file_)) return std::move(*pixels);
  LogError(fmt::format("The picture {} is missing or damaged", file_.string()));
  // A blank of the recorded size lets callers carry on as with a loaded picture.
  return Pixels(width_, height_);
}

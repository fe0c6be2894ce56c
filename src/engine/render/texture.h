#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/pixels.h"

struct Data;
class Texture;
/// Textures are shared, and freed with their last user.
using TexturePtr = std::shared_ptr<Texture>;

enum class WrapMode { Clamp, Repeat };

/// The whole of any texture, in texture coordinates.
inline constexpr Rect kWholeUv{Vec2(0), Vec2(1)};

/// An image to draw with. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
///
/// Making one costs nothing: it is decoded and handed to OpenGL when first drawn. There its colour is kept
/// multiplied by alpha, which is why soft edges have no dark fringe.
class Texture {
 public:
  /// The texture of a baked picture, such as "level1/kneading/dough"; none if there is no such picture.
  static TexturePtr Find(std::string_view name);
  static TexturePtr FromPixels(Pixels pixels);
  /// Of colour multiplied by alpha, handed to OpenGL a strip of rows at a time (`Gpu::UploadRows`); not to be
  /// drawn before every row is in.
  static TexturePtr ForStrips(int width, int height);
  /// From the bytes of a PNG or JPEG file; none if they are damaged.
  static TexturePtr Decode(std::span<const std::uint8_t> file);
  /// One opaque white pixel.
  static const TexturePtr& White();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  Rect Area() const { return {Vec2(0), Size()}; }
  bool IsOpaque() const { return opaque_; }
  /// Whether OpenGL holds its smaller copies, for drawing it at under half its size.
  bool HasMipmaps() const { return hasMipmaps_; }
  /// Smaller copies made ahead, each half the size of the one before, handed to OpenGL only once it is drawn
  /// shrunk: handed over at once, they leave the process larger long after the texture has gone.
  void KeepMipmaps(std::vector<Pixels> levels) { mipmaps_ = std::move(levels); }
  /// Of a large, mostly clear baked picture once decoded: the parts of it that are not clear, in texture
  /// coordinates. Empty while unknown, or where it is best drawn whole.
  const std::vector<Rect>& InkParts() const { return inkParts_; }
  /// Of a picture that is not wholly opaque, once decoded: the band of rows at its top or bottom that is, in
  /// texture coordinates (`FindOpaqueBand`). Empty while unknown, or if there is none.
  const Rect& OpaqueBand() const { return opaqueBand_; }

  /// A copy of what it holds. Slow: read once and keep the result.
  Pixels ReadPixels() const;

  std::string name;
  WrapMode wrapMode = WrapMode::Clamp;

 protected:
  Texture(int width, int height, bool opaque);

 private:
  friend class Gpu;
  friend class RenderTexture;
  friend class TextureStream;

  /// Its pixels with colour multiplied by alpha, for OpenGL to keep.
  Pixels TakeForUpload();
  Pixels LoadFile() const;
  bool LacksMipmaps() const { return wantsMipmaps_ && !hasMipmaps_; }

  int width_;
  int height_;
  bool opaque_;
  std::filesystem::path file_;  // Where a baked picture can be read again.
  Pixels pixels_;               // Of any other, until OpenGL has them.
  std::vector<Rect> inkParts_;
  Rect opaqueBand_;
  std::vector<Pixels> mipmaps_;  // Made ahead, until it is first drawn shrunk.
  unsigned id_ = 0;
  unsigned framebuffer_ = 0;
  bool hasMipmaps_ = false;
  bool wantsMipmaps_ = false;  // Once drawn shrunk: from then on, it is decoded with them.
  long lastDrawn_ = -1;        // By `Clock::Frame`.
  long decodedAt_ = -1;        // By `Clock::Frame`.
  long foreseenAt_ = -1;       // By `Clock::Frame`.
  bool comesBack_ = false;     // Drawn again after a while without.
  bool isForeseen_ = false;    // Once between draws, lest a cover keep it coming and going.
};

/// The name of a baked picture.
void Read(const Data& data, TexturePtr& texture);

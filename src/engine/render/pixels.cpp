/*
 * Decodes, encodes and transforms images in main memory. Load sends packed pictures to their own
 * reader by extension, tries libpng on the rest and leaves to SDL_image what libpng refuses, such
 * as a JPEG. Failed reading gives an empty optional, whereas failed encoding throws. Rows lie top
 * first without gaps, which is why the libpng calls can work on the pixel data directly with a
 * stride of 0.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>
#include <png.h>

#include <fstream>
#include <mutex>

#include "engine/render/packed_picture.h"
#include "engine/render/surface.h"

namespace {

// A damaged file may claim any size.
constexpr png_uint_32 kLongestSide = 8192;

// SDL_image starts its decoders on first use, which is not safe once two threads decode.
void StartDecoders() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

[[noreturn]] void FailToEncode(std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot encode a picture: {}", reason));
}

// Makes a stream that appends to `file`, which must outlive it. Seek reports failure since it can
// only append, and the functions that are not set stay null, so SDL must not be told to close it.
SDL_RWops StreamInto(Bytes& file) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  return stream;
}

// Straight into place: through SDL_image it would take a second block of memory.
std::optional<Pixels> LoadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Releases libpng's state on the early returns; after a finished read there is nothing left to
  // release.
  const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&image, png_image_free);
  // Checked before the pixels are allocated: 8192 by 8192 of them already take 256 MiB.
  if (std::max(image.width, image.height) > kLongestSide) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr)) return std::nullopt;
  return pixels;
}

std::optional<Pixels> LoadPacked(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
  const auto size = PackedPicture::SizeOf(bytes);
  if (!size || std::max(size->width, size->height) > int(kLongestSide)) return std::nullopt;
  Pixels pixels(size->width, size->height);
  const auto into = std::as_writable_bytes(std::span(pixels.data));
  if (!PackedPicture::Unpack(bytes, {reinterpret_cast<std::uint8_t*>(into.data()), into.size()}))
    return std::nullopt;
  return pixels;
}

// Scales the distance from white by alpha: black at alpha 51 becomes 255 - 51 = 204, and alpha 0
// gives pure white.
Rgba OverWhite(Rgba pixel) {
  const auto blend = [&](int channel) { return std::uint8_t(255 - (255 - channel) * pixel.a / 255); };
  return {blend(pixel.r), blend(pixel.g), blend(pixel.b), 255};
}

Rgba Average(Rgba a, Rgba b, Rgba c, Rgba d) {
  const auto of = [&](std::uint8_t Rgba::*channel) {
    // The sum is an int and cannot overflow; adding 2 rounds to nearest, so 1, 2, 2, 2 gives 2 and
    // not 1.
    return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {of(&Rgba::r), of(&Rgba::g), of(&Rgba::b), of(&Rgba::a)};
}

std::size_t IndexOf(const Pixels& pixels, int x, int y) {
  if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) {
    throw std::out_of_range(fmt::format("No pixel {}, {} in {} x {}", x, y, pixels.width, pixels.height));
  }
  return std::size_t(y) * pixels.width + x;
}

}  // namespace

Rgba Rgba::From(Color color) {
  // Adding 0.5 rounds to nearest, as the cast cuts off: 0.5 becomes 128. Clamping first keeps the
  // cast in range.
  const auto byte = [](float channel) { return std::uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Rgba::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

// Negative sides become 0. `data` is sized from the clamped members, not from the parameters of
// the same name, so it must stay declared after them.
Pixels::Pixels(int width, int height, Rgba fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      data(std::size_t(this->width) * this->height, fill) {}

std::optional<Pixels> Pixels::Decode(std::span<const std::uint8_t> file) {
  StartDecoders();
  // The stream reads `file` in place, and SDL_TRUE has SDL_image close it in any case.
  return ToPixels(Surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), file.size()), SDL_TRUE)));
}

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file) {
  if (file.extension() == PackedPicture::kExtension) return LoadPacked(file);
  if (auto pixels = LoadPng(file)) return pixels;
  StartDecoders();
  return ToPixels(Surface(IMG_Load(file.c_str())));
}

// Not SDL_image, which takes four times as long to make the file a sixth smaller.
Bytes Pixels::EncodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the encoded file; the write then replaces `size` by the length really used.
  std::size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto room = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (!png_image_write_to_memory(&image, room.get(), &size, false, data.data(), 0, nullptr))
    FailToEncode(image.message);
  return {room.get(), room.get() + size};
}

Bytes Pixels::EncodeJpeg(int quality) const {
  Pixels flat = *this;
  std::ranges::transform(data, flat.data.begin(), OverWhite);
  StartDecoders();
  Bytes file;
  SDL_RWops stream = StreamInto(file);
  // SDL_FALSE leaves the stream open, as it lives on the stack and has no close function.
  if (IMG_SaveJPG_RW(SurfaceOver(flat).get(), &stream, SDL_FALSE, quality) != 0) FailToEncode(IMG_GetError());
  return file;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
  const Bytes png = EncodePng();
  std::ofstream out(file, std::ios::binary);
  // The flush brings out errors such as a full disk here; otherwise the last bytes would be
  // written in the destructor, after the result is settled.
  return out.write(reinterpret_cast<const char*>(png.data()), png.size()).flush().good();
}

Rgba& Pixels::At(int x, int y) { return data[IndexOf(*this, x, y)]; }

Rgba Pixels::At(int x, int y) const { return data[IndexOf(*this, x, y)]; }

Pixels Pixels::Crop(const Rect& area) const {
  Pixels part(std::lround(area.Size().x), std::lround(area.Size().y));
  const int left = std::lround(area.min.x);
  // Turns a distance from the bottom into a row from the top: in an image 100 high, an area 20
  // high that starts at 10 has its top at row 70.
  const int top = height - std::lround(area.min.y) - part.height;
  // The loops cover only the overlap, so At does not throw and overhanging pixels keep the clear
  // fill.
  for (int y = std::max(top, 0); y < std::min(top + part.height, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + part.width, width); ++x) {
      part.At(x - left, y - top) = At(x, y);
    }
  }
  return part;
}

Pixels Pixels::Halved() const {
  Pixels half(std::max(width / 2, 1), std::max(height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    // The division comes before the multiplication by `width`, so this points at the start of a
    // row. A height of 5 gives 2 rows, made from rows 0 and 1 and from 2 and 3; the last one is
    // not used.
    const Rgba* upper = &data[std::size_t(y) * height / half.height * width];
    const Rgba* lower = height > 1 ? upper + width : upper;
    for (int x = 0; x < half.width; ++x) {
      // The limit matters for a width of 1, where both columns are the same.
      const int left = x * width / half.width, right = std::min(left + 1, width - 1);
      half.data[y * half.width + x] = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

bool Pixels::IsOpaque() const {
  return std::ranges::all_of(data, [](Rgba pixel) { return pixel.a == 255; });
}

void Pixels::Premultiply() {
  for (Rgba& pixel : data) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to nearest: 3 at alpha 128 is 1.506 and becomes 2.
    const auto times = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    pixel = pixel.a == 0 ? Rgba() : Rgba{times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
}

// Cannot bring back what rounding took: 3 at alpha 128 was stored as 2 and returns as 4. Alpha 0
// is skipped, as it would divide by zero.
void Pixels::Unpremultiply() {
  for (Rgba& pixel : data) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    const auto over = [&](int channel) {
      // A channel above its alpha would leave the byte's range: 200 at alpha 100 gives 510, which
      // the cast alone would wrap to 254.
      return std::uint8_t(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    pixel = {over(pixel.r), over(pixel.g), over(pixel.b), pixel.a};
  }
}

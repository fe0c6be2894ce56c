/*
 * Carries out all drawing through OpenGL ES. A caller first picks the window or a texture as
 * target, which sets the viewport and projection that `Clear`, `Draw` and the scissor then use.
 * Textures get their GL storage when first bound, drawn into or filled by rows, and give it up in
 * `Free`. Along the way it keeps each target's record of being opaque up to date, and counts the
 * pixels filled and bytes read back.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/shader_program.h"
#include "engine/render/window.h"

namespace {

// In the order of BlendFactor.
constexpr std::array<GLenum, 11> kBlendFactors = {GL_ZERO,
                                                  GL_ONE,
                                                  GL_DST_COLOR,
                                                  GL_SRC_COLOR,
                                                  GL_ONE_MINUS_DST_COLOR,
                                                  GL_SRC_ALPHA,
                                                  GL_ONE_MINUS_SRC_COLOR,
                                                  GL_DST_ALPHA,
                                                  GL_ONE_MINUS_DST_ALPHA,
                                                  GL_SRC_ALPHA_SATURATE,
                                                  GL_ONE_MINUS_SRC_ALPHA};
// In the order of Sampling.
constexpr std::array<GLint, 3> kMinFilters = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};

// Textures held by statics are freed after the driver has shut down.
bool isRunning = false;

void SetBlend(BlendFactor source, BlendFactor destination) {
  // One and Zero simply replace what is there, which needs no blending.
  if (source == BlendFactor::One && destination == BlendFactor::Zero) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // `at` throws on a number outside the table; a factor may have been cast straight from a
  // material's float.
  glBlendFunc(kBlendFactors.at(static_cast<int>(source)), kBlendFactors.at(static_cast<int>(destination)));
}

// The pointers lead into the caller's own memory, so the vertices must stay put until
// `glDrawArrays` has run.
void PointAt(const Vertex& first) {
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
}

void SetImage(int level, const Pixels& pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data.data());
}

// A size with no data: OpenGL sets the room aside and copies nothing.
Pixels Unfilled(const Texture& texture) {
  Pixels pixels;
  pixels.width = texture.Width();
  pixels.height = texture.Height();
  return pixels;
}

// Screen-sized textures come and go all the time, and fresh memory for one is dear, so they are recycled.
constexpr std::size_t kMostSpareScreens = 2;
std::vector<GLuint> spareScreens;

// A recycled texture still holds its former image and settings, so the caller must define it anew,
// as `Upload` does.
GLuint NewTexture(Vec2 size) {
  GLuint texture = 0;
  if (size == kScreenSize && !spareScreens.empty()) {
    texture = spareScreens.back();
    spareScreens.pop_back();
  } else {
    glGenTextures(1, &texture);
  }
  return texture;
}

void DeleteTexture(GLuint texture, Vec2 size) {
  if (size == kScreenSize && spareScreens.size() < kMostSpareScreens) return spareScreens.push_back(texture);
  glDeleteTextures(1, &texture);
}

// Leaves the new framebuffer bound to `use`. With GL_READ_FRAMEBUFFER the current drawing target
// is untouched.
GLuint BindNewFramebuffer(GLenum use, GLuint texture) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(use, framebuffer);
  glFramebufferTexture2D(use, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

}  // namespace

Gpu& Gpu::Get() {
  static Gpu gpu;
  return gpu;
}

Gpu::Gpu() {
  // Asked for first, because the GL calls below need a current context.
  Window::Current();
  isRunning = true;
  glDisable(GL_DITHER);
  for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

Gpu::~Gpu() { isRunning = false; }

void Gpu::TargetWindow(const Rect& view) {
  const Vec2 size = Window::Current().PixelSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  isTargetingWindow_ = true;
  target_ = nullptr;
  SetView(view, Letterbox(size), false);
  // When the viewport is smaller than the window, the bars beside it are painted black. The
  // scissor must be off for that, as it limits a clear, while the viewport does not.
  if (viewport_.Size() == size) return;
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::TargetTexture(Texture& texture, const Rect& view) {
  // Noted before `Upload` sets the id. A new texture's storage has no defined content, so it is
  // cleared below, once `SetView` has set the viewport that `Clear` reads.
  const bool isNew = !texture.id_;
  if (isNew) Upload(texture, Unfilled(texture));
  if (!texture.framebuffer_) texture.framebuffer_ = BindNewFramebuffer(GL_FRAMEBUFFER, texture.id_);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer_);
  isTargetingWindow_ = false;
  target_ = &texture;
  SetView(view, texture.Area(), true);
  if (isNew) Clear(kClear);
}

void Gpu::SetView(const Rect& view, const Rect& viewport, bool topRowFirst) {
  // Maps the view to -1 to 1: for a width from 0 to 10 the scale is 0.2 and the offset -1.
  // Textures are turned upside down, so that the top of the view lands in row 0.
  const Vec2 scale = Vec2(2, topRowFirst ? -2 : 2) / view.Size();
  projection_ = glm::vec4(scale, -view.Center() * scale);
  view_ = view;
  viewport_ = viewport;
  glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
}

Rect Gpu::PixelsOf(const Rect& area) const {
  const auto toPixel = [&](Vec2 point) {
    const Vec2 clipSpace = point * Vec2(projection_.x, projection_.y) + Vec2(projection_.z, projection_.w);
    // Clamped, so that an area reaching past the view stays within the viewport.
    return glm::round(viewport_.min + glm::clamp(clipSpace / 2.f + 0.5f, 0.f, 1.f) * viewport_.Size());
  };
  const Vec2 a = toPixel(area.min), b = toPixel(area.max);
  // The upside-down projection of a texture swaps the corners in y, and `glScissor` rejects a
  // negative size.
  return {glm::min(a, b), glm::max(a, b)};
}

void Gpu::Scissor(const Rect& area) {
  const Rect pixels = PixelsOf(area);
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
}

void Gpu::Clear(Color color) {
  // A scissored clear is drawn as a quad in software, so it is kept for when there are bars to spare.
  viewport_.min == Vec2(0) ? glDisable(GL_SCISSOR_TEST) : Scissor(view_);
  work_.pixelsFilled += viewport_.Size().x * viewport_.Size().y;
  // A texture's viewport is the whole of it.
  if (target_) std::tie(target_->opaque_, target_->opaqueBand_) = std::pair(color.a >= 1, Rect{});
  // The target holds colours multiplied by alpha: red at half alpha is cleared to (0.5, 0, 0,
  // 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawState& state, std::span<const Vertex> triangles) {
  if (triangles.empty()) return;
  // Drawing may change the target's alpha anywhere, so it no longer counts as opaque until it is
  // cleared to an opaque colour.
  if (target_) std::tie(target_->opaque_, target_->opaqueBand_) = std::pair(false, Rect{});
  UseProgramFor(state, projection_);
  if (state.mask) Bind(2, *state.mask, Sampling::Smooth);
  if (state.reveal) Bind(1, *state.reveal, Sampling::Smooth);
  // Bound last, which leaves unit 0 active for uploads that happen between draws.
  Bind(0, *state.texture, state.sampling);
  SetBlend(state.source, state.destination);
  state.clip ? Scissor(*state.clip) : glDisable(GL_SCISSOR_TEST);
  PointAt(triangles.front());
  glDrawArrays(GL_TRIANGLES, 0, triangles.size());
  // The projection restated in pixels: a view 10 units wide on a viewport of 200 pixels gives 0.2
  // / 2 * 200, or 20 pixels a unit.
  const Vec2 scale = Vec2(projection_.x, projection_.y) / 2.f * viewport_.Size();
  const Vec2 offset = viewport_.min + (Vec2(projection_.z, projection_.w) / 2.f + 0.5f) * viewport_.Size();
  work_.pixelsFilled +=
      PixelsCovered(triangles, scale, offset, state.clip ? PixelsOf(*state.clip) : viewport_);
}

void Gpu::Bind(int unit, Texture& texture, Sampling sampling) {
  // The unit is chosen before `Prepare`, which may upload and so bind the texture to whichever
  // unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  Prepare(texture);
  glBindTexture(GL_TEXTURE_2D, texture.id_);
  texture.lastDrawn_ = Clock::Frame();
  // Settled before the filter is set, since a mipmap filter on a texture without its mipmaps would
  // leave it incomplete. The filters belong to the texture, not the unit, so they are set at each
  // bind.
  sampling = ReadyToSample(texture, sampling);
  const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kMinFilters[static_cast<int>(sampling)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling == Sampling::Exact ? GL_NEAREST : GL_LINEAR);
}

void Gpu::Prepare(Texture& texture) {
  if (!texture.id_) Upload(texture, texture.TakeForUpload());
}

Sampling Gpu::ReadyToSample(Texture& texture, Sampling sampling) {
  // The mipmaps of something that is drawn into would go stale.
  if (sampling == Sampling::Shrunk && texture.framebuffer_) return Sampling::Smooth;
  if (sampling != Sampling::Shrunk || texture.hasMipmaps_) return sampling;
  if (!texture.mipmaps_.empty()) {
    // The levels made in advance are moved out, so their memory is released once they are
    // uploaded.
    AddMipmaps(texture, std::exchange(texture.mipmaps_, {}));
  } else if (isTargetingWindow_ && !texture.file_.empty()) {
    // On the window, a baked picture is drawn smooth for the frame or two until the stream has made them.
    // What is drawn into a texture may be kept, and so is drawn as it should be at once.
    return Sampling::Smooth;
  } else {
    MakeMipmaps(texture);
  }
  return sampling;
}

// Not glGenerateMipmap: in software its first calls hold up a frame for a tenth of a second.
void Gpu::MakeMipmaps(Texture& texture) {
  // Reads the picture back from the GPU, so it must already be uploaded. Halving goes on down to
  // one texel, because GL samples mipmaps only from a complete chain.
  std::vector<Pixels> levels{ReadPremultiplied(texture)};
  while (levels.back().data.size() > 1) levels.push_back(levels.back().Halved());
  AddMipmaps(texture, std::span(levels).subspan(1));
}

void Gpu::AddMipmaps(Texture& texture, std::span<const Pixels> levels) {
  glBindTexture(GL_TEXTURE_2D, texture.id_);
  // Level 0 is the picture itself, so the first of `levels` goes in as level 1.
  for (std::size_t level = 0; level < levels.size(); ++level) SetImage(level + 1, levels[level]);
  texture.hasMipmaps_ = true;
}

void Gpu::Upload(Texture& texture, const Pixels& premultiplied, std::span<const Pixels> mipmaps) {
  texture.id_ = NewTexture(texture.Size());
  glBindTexture(GL_TEXTURE_2D, texture.id_);
  // The filter tells the driver whether to set room aside for mipmaps. Without that room, adding them later
  // copies the whole picture again.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps.empty() ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  SetImage(0, premultiplied);
  if (!mipmaps.empty()) AddMipmaps(texture, mipmaps);
}

void Gpu::UploadRows(Texture& texture, const Pixels& rows, int firstRow) {
  // The first strip to arrive reserves the whole picture; later ones fill their own rows.
  if (!texture.id_) Upload(texture, Unfilled(texture));
  glBindTexture(GL_TEXTURE_2D, texture.id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data.data());
  // One strip with a clear texel settles it: opaque strips after it do not make the texture opaque
  // again.
  texture.opaque_ = texture.opaque_ && rows.IsOpaque();
}

Pixels Gpu::ReadPremultiplied(const Texture& texture, int firstRow, int rows) {
  // A negative `rows` stands for the full height.
  Pixels pixels(texture.Width(), rows < 0 ? texture.Height() : rows);
  const GLuint framebuffer = BindNewFramebuffer(GL_READ_FRAMEBUFFER, texture.id_);
  glReadPixels(0, firstRow, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  glDeleteFramebuffers(1, &framebuffer);
  work_.bytesReadBack += pixels.data.size() * sizeof(Rgba);
  return pixels;
}

void Gpu::Free(Texture& texture) {
  if (!isRunning || !texture.id_) return;
  // Forgotten as target, or a later clear or draw would write to a texture that may be gone.
  if (Get().target_ == &texture) Get().target_ = nullptr;
  // GL ignores the id 0, so a texture that was never a target needs no check.
  glDeleteFramebuffers(1, &texture.framebuffer_);
  DeleteTexture(texture.id_, texture.Size());
  // With the id back at zero, the next use uploads it again.
  texture.id_ = texture.framebuffer_ = 0;
  texture.hasMipmaps_ = false;
}

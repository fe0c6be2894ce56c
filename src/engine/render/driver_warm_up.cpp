#include "engine/render/driver_warm_up.h"

#include "engine/render/gpu.h"
#include "engine/render/shader_program.h"

namespace {

// Far outside any view, and of no area: the driver compiles for it and draws nothing.
constexpr std::array<Vertex, 3> kOutOfSight{{{Vec2(-1e4f)}, {Vec2(-1e4f)}, {Vec2(-1e4f)}}};

DrawState Opaque(const TexturePtr& texture) {
  return {.texture = texture, .sampling = Sampling::Exact, .destination = BlendFactor::Zero};
}

// Most of the first program's time is the shader compiler waking, and most of the first draw's the code
// generator: each takes a step of its own.
void BuildPlainProgram() { UseProgramFor(Opaque(Texture::White()), glm::vec4(1, 1, 0, 0)); }

void DrawOpaque() { Gpu::Get().Draw(Opaque(Texture::White()), kOutOfSight); }

// What nearly every frame draws: an opaque background, and pictures blended over it, some drawn shrunk. The
// driver compiles apart for sizes that are not powers of two, as nearly every picture's.
void DrawCommonStates() {
  const TexturePtr picture = Texture::FromPixels(Pixels(3, 3, {255, 255, 255, 255}));
  Gpu::Get().Draw(Opaque(picture), kOutOfSight);
  for (Sampling sampling : {Sampling::Smooth, Sampling::Shrunk})
    Gpu::Get().Draw({.texture = picture, .sampling = sampling}, kOutOfSight);
}

constexpr std::array kSteps{BuildPlainProgram, DrawOpaque, DrawCommonStates};

// The window's opening frame and the launch scene's first.
constexpr int kFramesLeftAlone = 2;

}  // namespace

void WarmUpDriver(bool drewAnything) {
  static int frames = 0;
  static std::size_t stepsDone = 0;
  if (++frames <= kFramesLeftAlone || drewAnything || stepsDone == kSteps.size()) return;
  kSteps[stepsDone++]();
}

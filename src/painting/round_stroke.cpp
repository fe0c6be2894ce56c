#include "painting/round_stroke.h"

#include <numbers>

namespace {

constexpr int kStepsPerEnd = 16;
constexpr float kRimPixels = 4;

/// Clear up to u = 0.25, and solid from u = 0.75.
const TexturePtr& RimTexture() {
  static const TexturePtr rim = [] {
    Pixels pixels(2, 1, {255, 255, 255, 255});
    pixels.At(0, 0).a = 0;
    return Texture::FromPixels(std::move(pixels));
  }();
  return rim;
}

/// A point of the outline, and the end of the line that it belongs to.
struct Spoke {
  Vec2 hub, tip;
};

/// Half a circle around each end, all the way round.
std::array<Spoke, 2 * (kStepsPerEnd + 1)> Outline(Vec2 from, Vec2 to, float radius) {
  std::array<Spoke, 2 * (kStepsPerEnd + 1)> spokes;
  const Vec2 ahead = glm::normalize(to - from) * radius;
  for (int step = 0; step <= kStepsPerEnd; ++step) {
    const float angle = std::numbers::pi_v<float> * step / kStepsPerEnd;
    const Vec2 reach = Vec2(ahead.y, -ahead.x) * std::cos(angle) + ahead * std::sin(angle);
    spokes[step] = {to, to + reach};
    spokes[step + kStepsPerEnd + 1] = {from, from - reach};
  }
  return spokes;
}

}  // namespace

void DrawRoundStroke(RenderTexture& canvas, Vec2 from, Vec2 to, float radius, const Material& pen) {
  const float rim = std::min(kRimPixels, radius);
  const float outerRadius = radius + rim / 2;
  const Color tint = TintOf(&pen);
  const auto corner = [&](Vec2 point, float depth) {
    return canvas.Corner(point, {0.25f + 0.5f * depth / rim, 0.5f}, tint);
  };

  const auto spokes = Outline(from, to, outerRadius);
  std::array<Vertex, 6 * spokes.size()> triangles;
  auto next = triangles.begin();
  for (std::size_t i = 0; i < spokes.size(); ++i) {
    const Spoke &a = spokes[i], &b = spokes[(i + 1) % spokes.size()];
    const Vertex hubA = corner(a.hub, outerRadius), hubB = corner(b.hub, outerRadius);
    const Vertex tipA = corner(a.tip, 0), tipB = corner(b.tip, 0);
    next = std::ranges::copy(std::array{hubA, tipA, tipB, tipB, hubB, hubA}, next).out;
  }

  DrawState state = DrawState::For(RimTexture(), &pen);
  // Line pens keep only what is solid in a pen's picture. That is not meant to shave this rim.
  if (state.cutoff >= 1) state.cutoff = 0;
  canvas.Draw(state, triangles);
}

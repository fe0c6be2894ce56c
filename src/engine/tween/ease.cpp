/*
 * Computes every curve from the In form of its family. `Eased` splits an `Ease` into family and
 * direction by arithmetic on its number, then mirrors the In curve for Out and joins two half-size
 * copies for InOut. The order of `Family` must therefore match that of `Ease`.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/data.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// `Ease` lists, after Linear, these families, each as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };

/// The height of a ball that is dropped at `t` = 0 and comes to rest at 1, after three bounces.
float BallHeight(float t) {
  // Each arc is above the ground only between its own two landings, so the maximum picks the
  // current one. At `t` = 0.5, x is 1.375 and the second arc gives about 0.234.
  const auto arc = [x = t * 2.75f](float top, float height) { return height - (x - top) * (x - top); };
  return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

float EasedIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Back:
      // Below zero until `t` reaches overshoot / (overshoot + 1), about 0.63 by default.
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Bounce:
      return BallHeight(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  // Makes the ends exact, which the formulas alone do not: Elastic gives about -0.0005 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
  // InOutQuad is 5 after InSine: 5 / 3 is 1, Quad, and 5 % 3 is 2, InOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [&](float x) { return EasedIn(static_cast<Family>(index / 3), x, overshoot); };
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

void Read(const Data& data, Ease& ease) {
  using enum Ease;
  ReadEnum(data, ease,
           {{"Linear", Linear},
            {"InSine", InSine},
            {"OutSine", OutSine},
            {"InOutSine", InOutSine},
            {"InQuad", InQuad},
            {"OutQuad", OutQuad},
            {"InOutQuad", InOutQuad},
            {"InCubic", InCubic},
            {"OutCubic", OutCubic},
            {"InOutCubic", InOutCubic},
            {"InQuart", InQuart},
            {"OutQuart", OutQuart},
            {"InOutQuart", InOutQuart},
            {"InBack", InBack},
            {"OutBack", OutBack},
            {"InOutBack", InOutBack},
            {"InElastic", InElastic},
            {"OutElastic", OutElastic},
            {"InOutElastic", InOutElastic},
            {"InBounce", InBounce},
            {"OutBounce", OutBounce},
            {"InOutBounce", InOutBounce}});
}

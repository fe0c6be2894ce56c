#pragma once

struct Data;

/// The standard easing curves. Scenes write them as here ("OutBack").
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// How far the back curves swing past their end: by about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The share of the way covered after the share `t` of the time. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

void Read(const Data& data, Ease& ease);

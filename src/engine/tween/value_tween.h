#pragma once

#include <string>
#include <type_traits>

#include "engine/tween/tween.h"

/// The two ends of a tween.
template <class T>
struct TweenSpan {
  T start, end;
  bool snapping = false;

  T At(float progress) const {
    const T value = progress == 1 ? end : start + (end - start) * progress;
    if constexpr (std::is_same_v<T, Color>) {
      return value;
    } else {
      return snapping ? glm::round(value) : value;
    }
  }
};

/// How the value given to a tween is meant.
struct TweenAim {
  bool relative = false;
  bool from = false;
  bool snapping = false;

  template <class T>
  TweenSpan<T> Span(T present, T given) const {
    const T other = relative ? present + given : given;
    return {from ? other : present, from ? present : other, snapping};
  }
};

/// Shows a share of the way: 0 to 1, and beyond them with an ease that overshoots.
using TweenShow = std::function<void(float progress)>;
/// Called once, when the tween first has to show something. It reads the start value.
using TweenBegin = std::function<TweenShow(TweenAim)>;

/// The form that every tween is made of. A target that is already gone throws `GameError`.
Tween StartTween(TweenTarget target, float seconds, TweenBegin begin);

/// Tweens a float, `Vec2`, `Vec3` or `Color`. `get` and `set` are called only while `target` lives.
template <class Get, class Set>
Tween TweenValue(TweenTarget target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end,
                 float seconds) {
  return StartTween(target, seconds, [=](TweenAim aim) -> TweenShow {
    return [set, span = aim.Span(get(), end)](float progress) { set(span.At(progress)); };
  });
}

/// As `ShakePosition`, for any value.
Tween ShakeValue(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 strength,
                 float seconds, int vibrato = 10, float randomness = 90);

/// Hands `set` more and more of a UTF-8 text. Tags such as <b> take no time and are always all there.
Tween TypeText(TweenTarget target, std::function<void(const std::string&)> set, std::string text,
               float seconds);

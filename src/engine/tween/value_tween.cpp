/*
 * Makes the timeline behind the value tweens. `StartTween` refuses a dead target, fills in a
 * `ValueTimeline`, hands it to the tweener, which owns it, and returns a handle that eases
 * out-quad. `TypeText` builds on it with a show function that needs no start value.
 */
#include "engine/tween/value_tween.h"

#include "engine/tween/timeline.h"
#include "engine/tween/tweener.h"

namespace {

class ValueTimeline final : public Timeline {
 public:
  explicit ValueTimeline(TweenBegin begin) : begin_(std::move(begin)) {}

 private:
  void Show(float progress) override {
    // Put off until the first show, so that settings chained after creation and the delay come
    // first. Later passes reuse the result and so keep the same start.
    if (!show_) show_ = begin_(aim);
    show_(progress);
  }

  TweenBegin begin_;
  TweenShow show_;
};

struct Typed {
  std::string text;
  int letters = 0;  ///< In the whole text.
};

// Keeps all tags but only the first `count` letters: "<b>Hi</b>" with 1 gives "<b>H</b>". A "<"
// that is never closed counts as a letter.
Typed FirstLetters(const std::string& text, int count) {
  Typed typed;
  size_t tagEnd = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && text.find('>', i) != text.npos) tagEnd = text.find('>', i) + 1;
    // Further bytes of a UTF-8 character have the top bits 10. They are not counted, so a
    // character is never cut in two.
    const bool continuesLetter = (text[i] & 0xc0) == 0x80;
    if (i >= tagEnd && !continuesLetter) ++typed.letters;
    if (i < tagEnd || typed.letters <= count) typed.text += text[i];
  }
  return typed;
}

}  // namespace

Tween StartTween(TweenTarget target, float seconds, TweenBegin begin) {
  if (!target.id.IsAlive()) throw GameError("a tween was started on an object that is none or gone");
  const auto timeline = std::make_shared<ValueTimeline>(std::move(begin));
  timeline->target = target.id;
  timeline->duration = std::max(seconds, 0.0f);
  Tweener::Add(timeline);
  return Tween(timeline).Ease(Ease::OutQuad);
}

Tween TypeText(TweenTarget target, std::function<void(const std::string&)> set, std::string text,
               float seconds) {
  const int letters = FirstLetters(text, 0).letters;
  const auto show = [=](float progress) { set(FirstLetters(text, std::lround(progress * letters)).text); };
  return StartTween(target, seconds, [show](TweenAim) { return show; });
}

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class Text;
class UITouchScale;

/// The subtitle box at the bottom of the screen: a bubble, the speaker's head, the words and a Next button.
/// It starts hidden.
class BottomText : public Component {
 public:
  /// How the box comes and goes: it slides up from below the screen, or `content` grows.
  enum class AppearAniamtion { MOVE, SCALE };

  static constexpr std::string_view EVENT_SKIP_TEXT = "EVENT_SKIP_TEXT";
  /// With the text and the seconds to type it in.
  static constexpr std::string_view EVENT_SHOW_TIMELINE_TEXT = "EVENT_SHOW_TIMELINE_TEXT";
  static constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT = "EVENT_HIDE_TIMELINE_TEXT";
  /// With the delay.
  static constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT_DELAY = "EVENT_HIDE_TIMELINE_TEXT_DELAY";

  Ref<Text> bottomText;
  Ref<Image> bgImage;
  Ref<UITouchScale> btnNext;  ///< May be none.
  Ref<Image> headIcon;        ///< May be none.
  NodeRef content;
  bool autoShowNext = false;  ///< Next comes by itself once the last page is typed.
  AppearAniamtion appearAnimation = AppearAniamtion::MOVE;
  Event<> OnNextClick;

  /// Shows the box and types the text in `time` seconds, in pages of 130 characters.
  void ShowText(std::string text, float time);
  /// Without `right`, the bubble is mirrored and the head comes from the other side.
  void ShowText(std::string text, float animationTime, bool right);
  void HideText() { HideTextDelay(0); }
  /// Only the bubble's fade and the slide down wait.
  void HideTextDelay(float delay);

  void ShowNext() { PopNextIn(0); }
  /// For a line that has no subtitle: if the button went away with the box, the box comes back, empty.
  void ShowNextWithoutText();
  void HideNext();
  /// Hides the box, skips the narration, and then tells the listeners.
  void NextClick();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  bool Slides() const { return appearAnimation == AppearAniamtion::MOVE; }
  float Side() const { return _defaultDirection ? 1 : -1; }
  void SetUpNext();
  void BringHeadIn();
  void BringBoxIn();
  void SendBoxAway(float delay);
  void OnPageTyped(float timeLeft);
  void PopNextIn(float delay);

  Ref<Image> _btnNextImage;
  bool _defaultDirection = true;
  std::string _cacheText;  ///< The pages still to come.
  bool isShown_ = false;
};

void Read(const Data& data, BottomText::AppearAniamtion& style);

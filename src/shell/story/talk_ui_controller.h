#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Image;

/// A conversation in picture bubbles, with a voice and a pulsing Next button. The component is enabled while
/// it accepts Next.
class TalkUIController : public Component {
 public:
  enum class Person { None, Left, Right };

  // What each side shows: a bubble, whose first child has the picture, a text panel and a speaker's icon.
  NodeRef leftBg, rightTxt, leftIcon;
  NodeRef rightBg, leftTxt, rightIcon;
  NodeRef btnNext;
  /// Called once. It may set up the next line, and the next `onNext`.
  Action onNext;

  // `infoUrl` is a streamed picture. A side that is speaking already only changes picture and voice.
  void ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon);
  void ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon);

  void ShowNextBtn();
  void OnClickNext();
  /// Slides everything but the Next button out.
  void Hide();
  /// Hides everything at once.
  void Reset();
  /// Stops the last voice asked for.
  void StopSound();

  /// From the streaming-assets folder. After a failure the image is empty, and the callback gets none.
  Routine LoadSpriteAndReplace(std::string url, Ref<Image> sr, Callback<TexturePtr> callBack = {});

 private:
  struct Side {
    NodeRef bubble, panel, icon;
    float sign;  ///< 1 on the left; -1 on the right, where everything is mirrored.
  };

  void OnCreate() override;

  Side SideOf(Person person) const;
  void Speak(Person person, std::string infoUrl, std::string soundUrl, bool showIcon);
  static void Park(const Side& side, bool showIcon);
  static void Open(const Side& side, bool showIcon);
  static void Close(const Side& side);

  Person m_currPersion = Person::None;  ///< Who is speaking.
  std::string m_currentSound;
  float m_btnNextSc = 1;  ///< The Next button's own scale.
};

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class Text;

/// A slide show: for each text it slides the next picture of a strip into view, plays a numbered voice and
/// types the words. docs/stories.md lists the children it needs.
class SummaryDisplayUI : public Component {
 public:
  /// After the last text. Without a listener no text is shown.
  Event<> OnFinished;
  Event<> OnSkiped;

  std::string startSoundPath;
  std::string soundPath;      ///< The voices are this followed by 1, 2, 3...
  std::string typeSoundPath;  ///< Loops beneath the texts.
  std::vector<std::string> displayStrings;
  int soundIndex = 0;  ///< The next text.

  void Show() { StartRoutine(StartDisplay()); }
  /// The opening animation, and then the texts.
  Routine StartDisplay();
  Routine StartText();
  /// Fades the cover out and starts the texts.
  void ShowText();
  /// Also before the first text, so the strip begins with a title picture.
  void ShowNextDisplayImage();
  /// Ends the show, raises `OnSkiped` and forgets all listeners.
  void Skip();

  Routine DelayCall(float delay, Action callBack);

 private:
  void OnCreate() override;

  void OnDestroy() override { StopTypingSound(); }
  void FindParts();
  /// Gives the length of its voice.
  float ShowNextEntry();
  void StopTypingSound();

  Ref<Image> _BGImage;      ///< The framed panel.
  Ref<Image> _nextBgImage;  ///< The cover.
  Ref<Image> _textBgImage;
  Ref<Text> _nextText;
  Ref<Image> _btnSkip;
  NodeRef _displayParent;  ///< The strip of pictures.
  std::string _currentSoundName;
};

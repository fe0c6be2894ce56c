#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class BottomText;

/// Plays narrated lines: a voice with its subtitle. There is one to a scene.
class AudioHelper : public Component {
 public:
  /// The live one, or none.
  static inline Ref<AudioHelper> m_instance;
  /// Makes one if there is none.
  static Ref<AudioHelper> Instance();

  /// Without a box of its own, subtitles go to every box through the event bus.
  Ref<BottomText> bottomText;

  // Both give the clip's length. A missing clip is logged and gives 0.
  float PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0);
  /// Calls back exactly once: when the clip has ended, is skipped or is narrated anew, or at once if it is
  /// missing.
  float PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text,
                                bool dirRight = true, Action callBack = {});

  /// Ends the oldest pending narration now.
  void Skip();

 private:
  struct Narration {
    std::string path;
    Action callBack;
    RoutineHandle countdown;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowSubtitle(const std::string& text, float seconds, bool dirRight);
  /// Tells whether one was pending.
  bool EndNarration(const std::string& path);
  void CutShort(std::string path);

  std::vector<Narration> _soundEffectCallBack;  ///< Pending, oldest first.
};

#pragma once

#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Reads a story's dialogue table: see docs/stories.md. It dies with its scene.
class SoundTimeLinePlayer : public Component {
 public:
  struct SoundEffect {
    float delay = 0;
    std::string path;
  };

  /// One line of a story, in the order of the table's columns.
  struct TimeLineData {
    std::string direction;  ///< "Left", "Right", "None" or empty.
    std::string role;       ///< The speaker's head icon.
    float delay = 0;        ///< Before the narration.
    std::string filePath;   ///< The narrated sound.
    std::string text;
    std::string animation;
    std::string endAnimation;
    std::string interaction;  ///< The node that must be tapped to go on.
    std::vector<SoundEffect> soundEffects;
  };

  /// Lines waiting their turn.
  struct TimeLineScheduler {
    explicit TimeLineScheduler(const std::vector<TimeLineData>& lines)
        : _timeLineQueue({lines.begin(), lines.end()}) {}

    std::vector<TimeLineData> datas;
    float timeTick = 0;
    std::queue<TimeLineData> _timeLineQueue;
    bool _isSkip = false;
  };

  /// The one created last, or a new one.
  static Ref<SoundTimeLinePlayer> Instance();

  /// A malformed row is logged and left out.
  std::vector<TimeLineData> ReadVoiceData(std::string_view csvString) const;

 private:
  void OnCreate() override;

  /// "0.5,UI/shiny;1,UI/button"
  static std::vector<SoundEffect> DecodeSoundEffect(std::string_view text);

  static inline Ref<SoundTimeLinePlayer> m_instance;
  std::vector<TimeLineScheduler> _schedulers;
};

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Image;
class Text;

/// The one progress bar that a level's tools share. Each has a key and a progress of its own, so a tool that
/// is picked up again goes on where it stopped. A full bar completes its key and hides itself.
class ProgressIndicator : public Component {
 public:
  // On the event bus. A key is a `std::string`.
  static constexpr std::string_view EVENT_SHOW_PROGRESS = "event_show_progress_indicator";  ///< key
  static constexpr std::string_view EVENT_HIDE_PROGRESS = "event_hide_progress_indicator";
  /// key, float percent
  static constexpr std::string_view EVENT_SET_PROGRESS = "event_set_progress_indicator_progress";
  static constexpr std::string_view EVENT_RESET_PROGRESS =
      "event_reset_progress_indicator_progress";  ///< key
  static constexpr std::string_view EVENT_CLEAR_PROGRESS =
      "event_clear_progress_indicator_progress";  ///< key
  /// float from, float to, float seconds
  static constexpr std::string_view EVENT_ANIMATION_PROGRESS = "event_animation_progress";

  Ref<Image> background;
  Ref<Image> progress;
  NodeRef mark;  ///< Travels with the fill; may be none.
  Ref<Text> text;

  /// Pops in at the key's progress, unless the key is completed or on display already.
  void showProgress(std::string key);
  /// The bar climbs to `percent` (0 to 1) and never goes back. The first call for an unknown key only
  /// registers it, and a key that is not on display takes the display over.
  void setProgress(std::string key, float percent);
  void hideProgress(Action callback = {});
  /// Fills a bar that is showing in `dt` seconds, then hides and empties it.
  void progressFromTo(float from, float to, float dt);
  /// Empties the display.
  void resetProgress();
  /// Also completes the key.
  void resetProgress(std::string key);
  /// Forgets the key, completed or not.
  void clearProgressData(std::string key);
  float GetProgress(const std::string& key) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void Update() override;
  void OnDisable() override;

  void addProgressKey(const std::string& key);
  /// Completes the key.
  void removeProgressKey(std::string key);
  /// Switches the display to the key.
  void swithProgress(const std::string& key, float percent);
  void ShowFill(float fill);
  void ShowMark(bool shown);
  void HideAndReset();

  float m_tempAddPercent = 0;  ///< Still to climb.
  std::string m_currentProgressKey;
  std::map<std::string, float> progressDic;
  std::set<std::string> completedProgressDic;
  Vec2 markStartPos{0};
  float barWidth = 0;
};

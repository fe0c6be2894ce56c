#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// The base of something that stands still while dialogs are open. Nested dialogs pause it once.
class Director : public Component {
 public:
  /// Every dialog dispatches these, without arguments, as it opens and when it has closed.
  static constexpr std::string_view EVENT_PAUSE = "DIRECTOR_ON_PAUSE_EVENT";
  static constexpr std::string_view EVENT_RESUME = "DIRECTOR_ON_RESUME_EVENT";

  // At once, and uncounted.
  void OnPause() { OnDirectorPause(); }
  void OnResume() { OnDirectorResume(); }

 protected:
  virtual void OnDirectorPause() = 0;
  virtual void OnDirectorResume() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void _OnPause();
  void _OnResume();

  int _pauseCount = 0;
};

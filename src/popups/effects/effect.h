#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The base of animations that bring something into view and take it away again.
class Effect : public Component {
 public:
  static constexpr std::string_view EVENT_UI_DISAPPEAR_EFFECT = "event_ui_disappear_effect";

  NodeRef effectTarget;
  /// Shows by itself, `delay` seconds after its start.
  bool autoShow = true;
  float delay = 0;
  /// Answers `DisAppearUI`, after `disappearDelay` seconds.
  bool showDisAppearEffect = true;
  float disappearDelay = 0;
  Event<> OnShowEnd, OnDisAppearEnd;

  /// Tells every running effect to disappear.
  static void DisAppearUI();
  void OnDisAppear();

  virtual void show() {}
  virtual void disAppear() {}
  /// At once for 0.01 s or less. An effect that is not running drops a longer wait.
  void delayShow(float time);
  void delayDisAppear(float time);
  void showEnd() { OnShowEnd(); }
  void disAppearEnd() { OnDisAppearEnd(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine After(float time, void (Effect::*animation)());
};

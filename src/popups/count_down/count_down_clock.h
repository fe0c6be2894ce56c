#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class AudioManager;
class Image;
class Rig;

/// An alarm clock that pops up over a dimmed screen and ticks for as long as its clip "2work" lasts.
class CountDownClock : public Component {
 public:
  /// The clock has popped away. It is not destroyed, and can be started again.
  Event<Ref<CountDownClock>> OnCountDownDone;

  /// A new clock under the node tagged "Canvas", invisible until it is started.
  static Ref<CountDownClock> Show();
  void StartAnimation() { StartRoutine(PopUp()); }

 private:
  void OnCreate() override;
  void OnDestroy() override { StopTicking(); }
  Routine PopUp();
  Routine PopAway();
  void StartTicking();
  void StopTicking();

  Ref<Rig> clockArmature;
  Ref<Image> bgMask;
  Ref<AudioManager> tickingOn_;  ///< None while the clock is silent.
};

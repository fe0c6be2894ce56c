#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/ease.h"

/// Slides the sprite on its node in from a side of the screen, until it touches that edge, and out again.
class AppearInOutScreen : public Component {
 public:
  enum class AppearType { Left, Right };

  struct EventCallBack {
    Event<> OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd;
  };

  EventCallBack eventCallBack;
  AppearType appearType = AppearType::Left;
  float appearOffsetX = 0;  ///< Added to where it rests.
  bool autoShow = false;
  float autoShowDelay = 0;
  /// Pulses once it has arrived.
  bool appearIndicate = false;
  /// The node's active flag after hiding.
  bool disappearActive = true;
  Ease appearEase = Ease::OutBack, disappearEase = Ease::InBack;
  float showTime = 0.5f, hideTime = 0.5f;
  AudioClip showSound, disappearSound;

  /// From `show` until it has slid out again.
  bool IsShowing() const { return m_isShowing; }
  /// From its arrival until the next `show`.
  bool IsShowEnd() const { return m_isShowEnd; }

  void show();
  void hide();
  void hide(bool active);
  void indicateAnimation();

 private:
  void OnStart() override;
  Routine ShowLater();
  void Arrived();
  void Gone();

  bool m_isShowing = false;
  bool m_isShowEnd = false;
  float spriteWidth = 0;
  float hideX = 0;
  float desinationX = 0;  ///< Where it rests when shown.
};

void Read(const Data& data, AppearInOutScreen::AppearType& type);

/*
 * Pops an alarm clock up, lets its clip play out and pops it away again. The end of the clip, not
 * a timer, starts the way back. The background music is silenced while the clock ticks, and
 * `StopTicking` brings it back both at the end and when the clock is destroyed early.
 */
#include "popups/count_down/count_down_clock.h"

#include "engine/core/screen.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "popups/base_pop_up.h"
#include "shell/audio_manager.h"

constexpr const char* kTicking = "clock";

COMPONENT(CountDownClock, Component) {
  FIELD(OnCountDownDone);
  METHOD(StartAnimation);
}

Ref<CountDownClock> CountDownClock::Show() { return BasePopUp::Show<CountDownClock>("CountDownClock"); }

void CountDownClock::OnCreate() {
  clockArmature = GetNode()->GetInChildren<Rig>();
  clockArmature->GetNode()->SetLocalScale(0);
  clockArmature->Play("1standby");
  bgMask = GetNode()->Find("Mask")->Get<Image>();
  bgMask->color = kClear;
}

Routine CountDownClock::PopUp() {
  co_await Fade(bgMask, 0.6f, 0.5f);
  // The clock is made of sprites, in world units, below a canvas.
  co_await Scale(clockArmature->GetNode(), kPixelsPerUnit, 0.5f).Ease(Ease::OutBack);
  clockArmature->PlayOnce("2work", Bind([this] { StartRoutine(PopAway()); }));
  StartTicking();
}

Routine CountDownClock::PopAway() {
  StopTicking();
  co_await Scale(clockArmature->GetNode(), 0.0f, 0.5f).Ease(Ease::InBack);
  // Not awaited: listeners are told while the mask is still fading.
  Fade(bgMask, 0, 0.5f);
  OnCountDownDone(this);
}

void CountDownClock::StartTicking() {
  tickingOn_ = AudioManager::Instance();
  tickingOn_->PlayMusic(kTicking);
  tickingOn_->SetBgMusicVolume(0);
}

void CountDownClock::StopTicking() {
  // Emptying the reference first makes a further call, such as the one from `OnDestroy`, do
  // nothing.
  const auto audio = std::exchange(tickingOn_, {});
  if (!audio) return;
  audio->SetBgMusicVolume(1);
  audio->StopMusicByPath(kTicking);
}

/*
 * Answers a tap with a sound and a three-step scale sequence, disabled until that ends.
 */
#include "shell/home/logo_controller.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"

COMPONENT(LogoController, Component) {}

void LogoController::OnPointerClick(PointerEvent&) {
  // From a rest scale of 1 the logo goes to (1.05, 0.95), then (0.95, 1.05), and is back after 0.5
  // s.
  const Vec2 squash{0.05f, -0.05f};
  SetEnabled(false);
  Sequence()
      .Append(Scale(GetNode(), m_sc + squash, 0.15f))
      .Append(Scale(GetNode(), m_sc - squash, 0.2f))
      .Append(Scale(GetNode(), m_sc, 0.15f))
      .OnComplete(Bind([this] { SetEnabled(true); }));
  AudioManager::Instance()->PlaySoundEffect("button");
}

/*
 * Bounces three buttons in turn until one has been clicked. The click handlers capture nothing, so
 * isOnBtns belongs to no single instance and silences later ones too.
 */
#include "popups/rewards/btns_jump.h"

#include "engine/core/clock.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/ui/button.h"

constexpr float kSecondsBetweenBounces = 4;

COMPONENT(BtnsJump, BaseGameViewController) { FIELD(lipsbtn, lipstickbtn, lipglazebtn); }

void BtnsJump::OnStart() {
  for (NodeRef button : {lipsbtn, lipstickbtn, lipglazebtn}) {
    button->Get<Button>()->onClick.Add(Unowned([] { isOnBtns = true; }));
  }
}

void BtnsJump::Update() {
  if (isOnBtns) return;
  i += Clock::Delta();
  if (i < kSecondsBetweenBounces) return;
  // Counted from the start of a round. A round takes 1.5 seconds, which leaves 2.5 seconds of
  // rest, and rounds do not overlap.
  i = 0;
  StartRoutine(Bounce());
}

Routine BtnsJump::Bounce() {
  for (NodeRef button : {lipsbtn, lipstickbtn, lipglazebtn}) {
    VoSound("bounce");
    button->Get<Rig>()->SetEnabled(true);
    if (button == lipglazebtn) {
      if (const auto colors = Get<Rig>("colorbtn")) colors->SetEnabled(true);
    }
    co_await Seconds(0.5f);
    button->Get<Rig>()->SetEnabled(false);
  }
}

/*
 * Adds up frame time until `speed` is reached and then steps down. At 0 it still writes "00:00" in
 * the update that disables it.
 */
#include "popups/count_down/count_down_time.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "engine/ui/text.h"

COMPONENT(CountDownTime, Component) { FIELD(starttimer, speed); }

void CountDownTime::Update() {
  timer += Clock::Delta();
  if (starttimer == 0) SetEnabled(false);
  Sibling<Text>()->SetText(fmt::format("00:{:02}", starttimer));
  if (timer < speed) return;
  --starttimer;
  timer = 0;
}

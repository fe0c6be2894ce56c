#pragma once

#include "levels/common/step_controller.h"

/// A tray that goes into an oven by three taps: on the shut door, which opens; on the tray, which slides in
/// meanwhile and goes in; and on the open door, which shuts. Each tap runs the level's own move, and the
/// waits give each move its time.
struct OvenLoading {
  const char* door;  ///< The shut door.
  Action opens;
  float opening;  ///< Seconds from the tap to the tray's slide.
  const char* tray;
  float trayRests;  ///< Seconds from its arrival to its hint.
  Action putsIn;
  float goingIn;         ///< Seconds from the tap to the hint on the open door.
  const char* openDoor;  ///< The open door, tapped to shut.
  Action shuts;
};

/// Runs the three taps in turn; returns once the door has been tapped shut.
Routine LoadTray(StepController& view, OvenLoading loading);

/*
 * Loads a tray as a strict sequence: each tap is awaited before the next is asked for, with the
 * row's pauses between.
 */
#include "levels/common/oven_loading.h"

Routine LoadTray(StepController& view, OvenLoading loading) {
  co_await view.WaitUITouchToolSet(loading.opens, loading.door, true);
  co_await Seconds(loading.opening);
  co_await view.ObsDomoveInAndWait(loading.tray);
  co_await Seconds(loading.trayRests);
  co_await view.WaitUITouchToolSet(loading.putsIn, loading.tray, true);
  co_await Seconds(loading.goingIn);
  co_await view.WaitUITouchToolSet(loading.shuts, loading.openDoor, true);
}

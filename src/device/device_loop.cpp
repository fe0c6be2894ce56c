/*
 * Runs posted actions as routines of one component under "[Device]", not of whichever component
 * posted them.
 */
#include "device/device_loop.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

class DeviceLoop : public Component {
  void OnCreate() override { ClaimInstance(this); }
};

COMPONENT(DeviceLoop, Component) {}

namespace {

// Taken by value, so that the suspended coroutine owns the action until the next frame.
Routine CallNextFrame(Action action) {
  co_await NextFrame();
  action();
}

}  // namespace

void PostToMainLoop(Action action) { StartDeviceRoutine(CallNextFrame(std::move(action))); }

void StartDeviceRoutine(Routine routine) {
  ServiceInstance<DeviceLoop>("[Device]")->StartRoutine(std::move(routine));
}

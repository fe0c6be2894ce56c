/*
 * Sets the order of work within a frame and the order of a reset. Input is taken first, then come
 * starts, the fixed step and the updates. Drawing follows the late updates, and destruction and
 * the scene switch wait until the end-of-frame routines have run.
 */
#include "engine/frame.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_record.h"
#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_stream.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_switch.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"
#include "engine/ui/pointer_routing.h"

namespace {

void TakeInput() {
  if (InputFeed::BeginFrame()) Lifecycle::NotifyFocus(Input::HasFocus());
  RoutePointer();
}

void RunFixedStep() {
  // At a time scale of 0 the whole step is skipped, so trigger events and fixed-step waits stand
  // still along with the bodies.
  if (Clock::TimeScale() == 0) return;
  Lifecycle::RunFixedSteps();
  Physics::Step();
  Scheduler::Resume(ResumePhase::FixedStep);
}

}  // namespace

void RunFrame(const std::function<void()>& draw) {
  Clock::Advance();
  TakeInput();
  Lifecycle::RunStarts();
  RunFixedStep();
  Lifecycle::RunUpdates();
  Tweener::Update();
  Scheduler::Resume(ResumePhase::Routines);
  // Gives what the updates, tweens and routines have brought in its start before the late updates
  // and the drawing.
  Lifecycle::RunStarts();
  Lifecycle::RunLateUpdates();
  if (draw) draw();
  Scheduler::Resume(ResumePhase::EndOfFrame);
  Lifecycle::ApplyDestruction();
  ApplySceneSwitch();
}

void ResetEngine() {
  Lifecycle::DestroyEverything();
  TextureStream::Get().LetGoOfKept();
  Tweener::Reset();
  Physics::Reset();
  ResetSceneSwitch();
  EventBus::Clear();
  InputFeed::Reset();
  ResetPointerRouting();
  Clock::Reset();
  ResetRunState();
  Preferences::Reset();
  SetListenerVolume(1);
  Sounds() = {};
}

/*
 * Offers one shared instance that moves or scales a node out and back, and reads a few keys at
 * each update of a debug run. The two blend methods keep no state between calls.
 */
#include "tools/basic_tool_logic_manager.h"

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/current_level.h"

COMPONENT(BasicToolLogicManager, Component) {}

namespace {

constexpr const char* kHolderName = "[Logmanager]";

}  // namespace

Ref<BasicToolLogicManager> BasicToolLogicManager::Instance() {
  return ServiceInstance<BasicToolLogicManager>(kHolderName);
}

void BasicToolLogicManager::OnCreate() {
  if (ClaimInstance(this)) GetNode()->name = kHolderName;
}

void BasicToolLogicManager::Update() {
  if (!IsDebugRun()) return;
  // Each press adds 2 to the current scale, so from 1 the game goes to 3, then 5.
  if (Input::KeyPressed(Key::F)) Clock::SetTimeScale(Clock::TimeScale() + 2);
  if (Input::KeyPressed(Key::N)) Clock::SetTimeScale(1);
  if (Input::KeyPressed(Key::D) && CurrentLevel()) CurrentLevel()->StartDec();
}

void BasicToolLogicManager::DoBlendPosition(NodeRef t, Vec3 pos, float during, Action callback,
                                            int /*loops*/) {
  // The halves are opposite offsets and add up to zero: with (0, 10, 0) in 1 second, the node
  // gains 10 in the first half second and loses it in the second. The callback waits for both.
  Sequence()
      .Append(BlendMove(t, pos, during / 2))
      .Append(BlendMove(t, -pos, during / 2))
      .OnComplete(callback);
}

void BasicToolLogicManager::DoBlendScale(NodeRef t, Vec2 scale, float during, Action callback,
                                         int /*loops*/) {
  Sequence()
      .Append(BlendScale(t, scale, during / 2))
      .Append(BlendScale(t, -scale, during / 2))
      .OnComplete(callback);
}

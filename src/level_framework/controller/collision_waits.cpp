// Giving a collision tool its targets, and waiting until it has done them.

#include "engine/render/sprite.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/collision_trigger_tool.h"
#include "tools/common_tool_logic_manager.h"

namespace {

using ToolRef = Ref<CollisionTriggerTool>;

/// Only a node that is asked for by name is reported when it lacks a `T`.
template <class T>
Ref<T> ComponentOf(const BaseGameViewController& view, const NodeOrName& node) {
  return node.name ? view.Get<T>(node) : node.node->Get<T>();
}

}  // namespace

// Gives back the tool even when the target has no collider and nothing was added. The result is
// empty only if the tool lacks its component.
ToolRef BaseGameViewController::AddCollisionTriggerToolTarget(const NodeOrName& tool,
                                                              const NodeOrName& target) {
  const ToolRef trigger = ComponentOf<CollisionTriggerTool>(*this, tool);
  const Ref<Collider> collider = ComponentOf<Collider>(*this, target);
  if (trigger && collider) trigger->AddCollider(collider);
  return trigger;
}

// Looks at nothing but the number of targets left, so they must be added before this is awaited. A
// tool without the component counts as done.
Routine BaseGameViewController::WaitCollisionTriggerToolDone(NodeOrName tool) {
  const ToolRef trigger = ComponentOf<CollisionTriggerTool>(*this, tool);
  if (!trigger) co_return;
  co_await Until([trigger] { return trigger->targetColliderCount == 0; }, "a tool to finish its targets");
}

// Takes the tool over: its earlier targets and hover listeners are dropped, so two such waits
// cannot share one tool. The end depends on the target count, not on the hover itself.
Routine BaseGameViewController::WaitCollisionTriggerToolHover(NodeRef tool, NodeRef target,
                                                              Callback<ToolRef> hoverCallback) {
  const ToolRef trigger = tool->Get<CollisionTriggerTool>();
  trigger->ClearAllTargets();
  // Otherwise the callback of an earlier wait on this tool would run again beside the new one.
  trigger->onHoverCollisionsEvt.RemoveAllListeners();
  AddCollisionTriggerToolTarget(tool, target);
  trigger->onHoverCollisionsEvt.Add(Bind([=] { hoverCallback(trigger); }));
  co_await WaitCollisionTriggerToolDone(tool);
}

Routine BaseGameViewController::WaitCollisionTriggerToolHoverAndShow(NodeRef tool, NodeRef target,
                                                                     Callback<ToolRef> hoverCallback) {
  const Ref<Sprite> sprite = target->Get<Sprite>();
  const auto reveal = [=, this](ToolRef trigger) {
    hoverCallback(trigger);
    // The removal is left to the callback of the display call, and it is this removal that brings
    // the count to zero and ends the wait below.
    const Action onShown = Bind([trigger] { trigger->RemoveCurrentCollider(); });
    CommonToolLogicManager::Instance()->HandleDisplaySpriteRenderer(sprite, onShown, 0.02f, false);
  };
  co_await WaitCollisionTriggerToolHover(tool, target, Bind(reveal));
}

// With `removeTarget` false nothing here takes the target off. `hoverCallback` or other code has
// to do it, or the wait goes on and the award voice is not reached.
Routine BaseGameViewController::WaitCollisionTriggerToolHoverMoveToTarget(NodeRef tool, NodeRef target,
                                                                          Action hoverCallback, Vec3 offset,
                                                                          bool removeTarget,
                                                                          bool awardVoice) {
  const auto moveOnto = [=, this](ToolRef trigger) {
    hoverCallback();
    const Action onArrived = Bind([=] {
      // Dragging is given back before the removal, because the removal can end the wait and let
      // the caller go on.
      trigger->SetDragEnable(true);
      if (removeTarget) trigger->RemoveCurrentCollider();
    });
    CommonToolLogicManager::Instance()->HandleMoveToTarget(trigger, onArrived, 0.2f, offset);
  };
  co_await WaitCollisionTriggerToolHover(tool, target, Bind(moveOnto));
  if (awardVoice) PlayAwardVo();
}

Routine BaseGameViewController::WaitCollisionTriggerToolHoverMoveToTargetAndShow(NodeRef tool, NodeRef target,
                                                                                 Action hoverCallback,
                                                                                 Vec3 offset, bool jumpIn,
                                                                                 bool removeTarget,
                                                                                 bool awardVoice) {
  if (jumpIn) co_await ToolJumpIn(tool, target->Position());
  // Read after the jump in, which ends at the tool's own place, and before the work moves the tool
  // to the target.
  const Vec3 rest = tool->Position();
  co_await WaitCollisionTriggerToolHoverMoveToTarget(tool, target, hoverCallback, offset, removeTarget,
                                                     awardVoice);
  tool->Get<UGUIDrag>()->BackPosition(DragBackEffect::TweenScale, 0.5f);
  tool->SetActive(false);
  // Moved only once hidden, so the step back to its place is not seen and a later use starts from
  // there.
  tool->SetPosition(rest);
  co_await Fade(target->Get<Sprite>(), 1, 0.5f);
}

Routine BaseGameViewController::WaitTool_ObsInAndDo(NodeRef tool, NodeRef go) {
  // Old targets go before the slide, so that the tool has nothing left to work on while the new
  // object comes in.
  tool->Get<CollisionTriggerTool>()->ClearAllTargets();
  co_await ObsDomoveInAndWait(go);
  co_await Seconds(0.2f);
  co_await ToolJumpIn(tool, go->Position());
  AddCollisionTriggerToolTarget(tool, go)->SetDragEnable(true);
  co_await WaitCollisionTriggerToolDone(tool);
}

Routine BaseGameViewController::WaitTool_ObsInAndDo(std::string toolName, std::string goName,
                                                    bool showMoveHand, Action callback) {
  const ToolRef trigger = Get<CollisionTriggerTool>(toolName);
  // Without the tool's component nothing is brought in and `callback` does not run.
  if (!trigger) co_return;
  trigger->ClearAllTargets();
  co_await ObsDomoveInAndWait(goName);
  co_await Seconds(0.1f);
  // The jump without a hint, since `showMoveHand` decides about the hand below, once the target
  // has been added.
  co_await ToolJumpIn(toolName);
  AddCollisionTriggerToolTarget(toolName, goName);
  if (showMoveHand) ShowMoveHand(toolName, goName);
  trigger->SetDragEnable(true);
  // Runs when the tool is ready for use, not when its work is done.
  callback();
  co_await WaitCollisionTriggerToolDone(toolName);
}

// Giving a collision tool its targets, and waiting until it has done them.

#include "level_framework/base_game_view_controller.h"
#include "tools/collision_trigger_tool.h"

namespace {

using ToolRef = Ref<CollisionTriggerTool>;

/// Only a node that is asked for by name is reported when it lacks a `T`.
template <class T>
Ref<T> ComponentOf(const BaseGameViewController& view, const NodeOrName& node) {
  return node.name ? view.Get<T>(node) : node.node->Get<T>();
}

}  // namespace

ToolRef BaseGameViewController::AddCollisionTriggerToolTarget(const NodeOrName& tool,
                                                              const NodeOrName& target) {
  const ToolRef trigger = ComponentOf<CollisionTriggerTool>(*this, tool);
  const Ref<Collider> collider = ComponentOf<Collider>(*this, target);
  if (trigger && collider) trigger->AddCollider(collider);
  return trigger;
}

Routine BaseGameViewController::WaitCollisionTriggerToolDone(NodeOrName tool) {
  const ToolRef trigger = ComponentOf<CollisionTriggerTool>(*this, tool);
  if (!trigger) co_return;
  co_await Until([trigger] { return trigger->targetColliderCount == 0; }, "a tool to finish its targets");
}

Routine BaseGameViewController::WaitCollisionTriggerToolHover(NodeRef tool, NodeRef target,
                                                              Callback<ToolRef> hoverCallback) {
  const ToolRef trigger = tool->Get<CollisionTriggerTool>();
  trigger->ClearAllTargets();
  trigger->onHoverCollisionsEvt.RemoveAllListeners();
  AddCollisionTriggerToolTarget(tool, target);
  trigger->onHoverCollisionsEvt.Add(Bind([=] { hoverCallback(trigger); }));
  co_await WaitCollisionTriggerToolDone(tool);
}

Routine BaseGameViewController::WaitTool_ObsInAndDo(NodeRef tool, NodeRef go) {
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
  if (!trigger) co_return;
  trigger->ClearAllTargets();
  co_await ObsDomoveInAndWait(goName);
  co_await Seconds(0.1f);
  co_await ToolJumpIn(toolName);
  AddCollisionTriggerToolTarget(toolName, goName);
  if (showMoveHand) ShowMoveHand(toolName, goName);
  trigger->SetDragEnable(true);
  callback();
  co_await WaitCollisionTriggerToolDone(toolName);
}

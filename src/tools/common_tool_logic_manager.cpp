/*
 * A shared instance with small animation and sound helpers for tools. The hand hint is the one
 * thing it keeps track of: a single handle holds the running hint, so showing or hiding any hint
 * first ends the one before.
 */
#include "tools/common_tool_logic_manager.h"

#include "engine/core/random.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/widgets/drag_hint.h"
#include "tools/collision_trigger_tool.h"
#include "tools/tool_sounds.h"

COMPONENT(CommonToolLogicManager, Component) {}

constexpr const char* kHolderName = "[CommonToolLogicManager]";

Ref<CommonToolLogicManager> CommonToolLogicManager::Instance() {
  return ServiceInstance<CommonToolLogicManager>(kHolderName);
}

void CommonToolLogicManager::OnCreate() {
  if (ClaimInstance(this)) GetNode()->name = kHolderName;
}

void CommonToolLogicManager::ShowHandTip(NodeRef handTip, Vec3 startPos, Vec3 endPos, float during) {
  // The handle may belong to a hint on another node, so both it and the tweens of this node are
  // stopped.
  m_HandTipQue.Kill();
  KillTweens(handTip);
  m_HandTipQue = StartDragHint(handTip, startPos, endPos, during);
}

void CommonToolLogicManager::ShowCollisionTriggerToolHandTip(Ref<Component> t, NodeRef handTip) {
  // `t` may be any component on the tool's node. Without a collision tool there, or without
  // colliders, no hint starts.
  const ToolRef tool = t->Sibling<CollisionTriggerTool>();
  if (!tool || tool->colliders.empty()) return;
  ShowHandTip(handTip, tool->GetNode()->Position(), tool->colliders.front()->GetNode()->Position(), 3);
}

void CommonToolLogicManager::HideHandTip(NodeRef handTip) {
  m_HandTipQue.Kill();
  KillTweens(handTip);
  handTip->SetActive(false);
}

Tween CommonToolLogicManager::DOFadeSlot(Ref<Slot> slot, Color destColor, float duration, Ease e,
                                         Action callBack) {
  return Tint(slot, destColor, duration).Ease(e).OnComplete(callBack);
}

Tween CommonToolLogicManager::DOScaleUpDownAnimation(Ref<Component> t, float delta, float duration) {
  const NodeRef node = t->GetNode();
  // Taken at the call, this is the scale returned to: from 1 with a `delta` of 0.2 it goes to 1.2
  // and back, in twice `duration`.
  const Vec2 rest = node->LocalScale();
  return Sequence().Append(Scale(node, rest * (1 + delta), duration)).Append(Scale(node, rest, duration));
}

void CommonToolLogicManager::PlayRandomMagicSoundEffect() {
  PlayEffect(fmt::format("magic/magic{}", Random().Range(1, 11)));
}

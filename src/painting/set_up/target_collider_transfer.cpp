/*
 * Puts the new tree where the old one stands, then moves each node with a collider to the same
 * path in the new tree. Both trees therefore need the same names along those paths.
 */
#include "painting/set_up/target_collider_transfer.h"

#include "engine/physics/collider.h"
#include "engine/scene/wiring.h"

COMPONENT(TargetColliderTransfer, Component) {
  FIELD(source, target);
  METHOD(StartSet);
}

namespace {

constexpr int kMostLevels = 10;

}  // namespace

void TargetColliderTransfer::StartSet() {
  if (!source || !target) return;
  target->SetParent(source->Parent());
  target->SetPosition(source->Position());
  // Scale and angle are relative to the parent, so they match only because the target was given
  // the source's parent first.
  target->SetLocalScale(source->LocalScale());
  target->SetLocalAngle(source->LocalAngle());
  // The climb in `GetRelativeParentPath` stops at the first node of this name. The ending keeps it
  // from stopping early at an inner node named like the source.
  source->name += "_old";
  for (Ref<Collider> collider : source->GetAllInChildren<Collider>()) {
    // One below a node that has moved has gone with it, and the source's own has no node to itself.
    const NodeRef holder = collider->GetNode();
    if (holder != source && holder->IsWithin(source)) Transfer(holder);
  }
}

void TargetColliderTransfer::Transfer(NodeRef holder) {
  const std::string path = GetRelativeParentPath(holder, source);
  const NodeRef place = path.empty() ? target : target->Find(path);
  // The node then stays in the old tree.
  if (!place) return Log("未找到: " + path);
  holder->SetParent(place);
  Log("修改成功：" + holder->name);
}

std::string TargetColliderTransfer::GetRelativeParentPath(NodeRef child, NodeRef parent) {
  std::string path;
  NodeRef above = child->Parent();
  for (int level = 0; level < kMostLevels && above && above->name != parent->name; ++level) {
    path = path.empty() ? above->name : above->name + "/" + path;
    above = above->Parent();
  }
  Log(path);
  return path;
}

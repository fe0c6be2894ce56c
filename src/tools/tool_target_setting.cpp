/*
 * Collects a scene's draggable tools and its colliders, then matches them by name. The first job
 * fills the lists that the second one reads, so it has to run first; with both flags set, one
 * update does them in that order. Tools and names are paired by index.
 */
#include "tools/tool_target_setting.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"
#include "tools/collision_trigger_tool.h"

COMPONENT(ToolTargetSetting, Component) {
  FIELD(startCheck, targets, tools, toolTargetNames, startSetupToolsTarget);
}

void ToolTargetSetting::Update() {
  if (startCheck) StartCheck();
  if (startSetupToolsTarget) SetupToolsTarget();
}

void ToolTargetSetting::StartCheck() {
  startCheck = false;
  ListTools();
  ListTargets();
}

void ToolTargetSetting::ListTools() {
  tools.clear();
  for (Ref<UGUIDrag> drag : FindComponents<UGUIDrag>()) tools.push_back(drag->GetNode());
  // Names that were already entered survive a new listing; only an empty list is sized, with one
  // blank per tool.
  if (toolTargetNames.empty()) toolTargetNames.resize(tools.size());
}

void ToolTargetSetting::ListTargets() {
  targets.clear();
  for (Ref<Collider> collider : FindComponents<Collider>()) {
    const NodeRef target = targets.emplace_back(collider->GetNode());
    // Starts at 0 for the first bearer, so three colliders called "Cup" give 2.
    const auto [entry, isNew] = toolTarget.try_emplace(target->name, 0);
    if (isNew) {
      checkedToolTargetNames.push_back(target->name);
    } else {
      ++entry->second;
    }
  }
}

void ToolTargetSetting::SetupToolsTarget() {
  startSetupToolsTarget = false;
  for (size_t i = 0; i < std::min(tools.size(), toolTargetNames.size()); ++i) {
    const auto tool = tools[i]->Get<CollisionTriggerTool>();
    // A blank name leaves the tool's present targets untouched.
    if (tool && !toolTargetNames[i].empty()) GiveTargets(*tool, toolTargetNames[i]);
  }
  Log("Target设置完成!");
}

void ToolTargetSetting::GiveTargets(CollisionTriggerTool& tool, const std::string& targetName) const {
  tool.colliders.clear();
  tool.draggingTips.clear();
  tool.startDragVoice = {};
  for (NodeRef target : targets) {
    // Any part of the name will do: "Cup" takes both "Cup1" and "TeaCup", and one target may serve
    // several tools.
    if (target->name.find(targetName) == std::string::npos) continue;
    tool.colliders.push_back(target->Get<Collider>());
    if (const NodeRef arrow = target->Find("Arrow")) tool.draggingTips.push_back(arrow);
  }
}

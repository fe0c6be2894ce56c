#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CollisionTriggerTool;

/// A scene writer's aid, which gives the collision tools their targets by name. Setting one of its two flags
/// runs that job at the next update.
class ToolTargetSetting : public Component {
 public:
  /// Lists the scene's `tools` and `targets`.
  bool startCheck = false;
  std::vector<NodeRef> targets;
  std::vector<NodeRef> tools;
  /// For each collider's name, how many more colliders bear it.
  std::map<std::string, int> toolTarget;
  /// For each tool, a part of the names of its targets.
  std::vector<std::string> toolTargetNames;
  std::vector<std::string> checkedToolTargetNames;
  /// Hands each tool its targets and their arrows.
  bool startSetupToolsTarget = false;

  void StartCheck();

 private:
  void OnStart() override { GetNode()->name = "[ToolTargetSetting]"; }
  void Update() override;
  void ListTools();
  void ListTargets();
  void SetupToolsTarget();
  void GiveTargets(CollisionTriggerTool& tool, const std::string& targetName) const;
};

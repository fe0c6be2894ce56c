#pragma once

// Components in which a scene keeps notes about its tools. The game reads none of them.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Collider;
class CollisionTriggerTool;

class ToolSoundSetting : public Component {
 public:
  struct ToolData {
    std::string toolName;
    Ref<CollisionTriggerTool> tool;
    AudioClip pickVoClip;
    std::string pickVoPath;
    AudioClip dragingClip;
    std::string dragingSoundPath;
    AudioClip SourceCilp;  ///< The source clip.
    AudioClip startDragClip;
    std::string startDragSoundPath;
    std::vector<Ref<Collider>> targetcolliders;
  };

  std::vector<NodeRef> searchParents;
  std::string toolPickClipPath = "UI/tools_picked";
  std::vector<Ref<CollisionTriggerTool>> tools;
  std::vector<ToolData> toolDatas;

 private:
  void OnStart() override { GetNode()->name = "[ToolSoundSetting]"; }
};

class ToolTargetGenerator : public Component {
 public:
  NodeRef targetTransform;
  NodeRef targetTemplate;
  std::vector<std::string> targetNames;
  std::vector<NodeRef> targetFind;
  std::vector<NodeRef> lastTargetSetCache;

 private:
  void OnStart() override { GetNode()->name = "[ToolTargetGenerator]"; }
};

class UguiToolInitalTool : public Component {
 public:
  std::vector<NodeRef> UguiTools;
  std::string toolPickClipPath = "UI/tools_picked";
};

/// Marks its node as a target of some tool.
class GameToolTarget : public Component {};

class ToolCommonScripts {};

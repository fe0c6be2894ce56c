/*
 * Keeps a scene's sprite tools in public lists, with a row of sounds and target colliders for a
 * tool, and renames its node at the start.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"

class SpriteDrag;

/// A scene's table of its sprite tools. It only holds the data.
class SpriteDragToolSet : public Component {
 public:
  struct ToolData {
    std::string toolName;
    Ref<SpriteDrag> tool;
    AudioClip pickVoClip;
    std::string pickVoPath;
    AudioClip dragingClip;
    std::string dragingSoundPath;
    AudioClip startDragClip;
    std::string startDragSoundPath;
    std::vector<Ref<Collider>> targetcolliders;
  };

  std::vector<NodeRef> searchParents;
  std::string toolPickClipPath = "UI/tools_picked";
  std::vector<Ref<SpriteDrag>> tools;
  std::vector<ToolData> toolDatas;

 private:
  // This replaces the name that the scene gave the node, so later lookups by name must use this
  // one.
  void OnStart() override { GetNode()->name = "[SpriteDragToolSetting]"; }
};

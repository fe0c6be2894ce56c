#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// A developer's aid, on "[Logmanager]". In a `--debug` run, F speeds the game up, N restores its speed and D
/// opens the level's decoration pages, over whatever step is running.
class BasicToolLogicManager : public Component {
 public:
  static Ref<BasicToolLogicManager> Instance();

  // There and back in `during` seconds, on top of whatever else moves or scales the node. `loops` changes
  // nothing.
  void DoBlendPosition(NodeRef t, Vec3 pos, float during, Action callback = {}, int loops = 1);
  void DoBlendScale(NodeRef t, Vec2 scale, float during, Action callback = {}, int loops = 1);

  // These do nothing.
  void Log(std::string_view /*message*/) {}
  void CreatHideBar(NodeRef /*parent*/) {}

 private:
  void OnCreate() override;
  void Update() override;
};

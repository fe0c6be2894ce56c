#pragma once

// Components that only mark or describe a bar, and do nothing while the game runs.

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

enum class RefreshBarMode { None, Variable, InVariable, NoneToggle };

void Read(const Data& data, RefreshBarMode& mode);

/// Records how a group of second-bar icons is meant to look. The scene lays the icons out itself.
class CreatSecondIcons : public Component {
 public:
  TexturePtr atlas;
  std::string checkedIconDefaultPath = "Assets/_Game/UI/Texture/Checked.png";
  std::string checkedIconSelectPath = "Assets/_Game/UI/Texture/Checked_s.png";
  bool hasDeleteBtn = true;
  float scale = 1;
  Vec3 offset{0};
  float rotate = 0;
  bool refreshCheckIcon = true;
  float checkScale = 1;
  RefreshBarMode refreshMode = RefreshBarMode::None;
  std::vector<Picture> iconLists;

  void Init() {}
  void SecondIconsSet() {}
};

/// Marks a scroll view.
class ScrollEnhance : public Component {};

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/assets/preload.h"

/// A row or column of icons that is built at run time, and keeps only those it has pictures for.
class DyIcons : public Component {
 public:
  enum class Direction { Horizontal, Vertical };

  struct DyIconsConfig {
    std::string iconListName;
    /// Icon n, counted from 1, shows the entry `atlasName` + "/" + `spriteNamePrefix` + n.
    SpriteMap cachedSprites;
    std::string atlasName;
    std::string spriteNamePrefix;
    Direction dir = Direction::Vertical;
    /// The child of each icon that shows the picture.
    std::string displayIconName = "Icon";
  };

  DyIconsConfig config;

  /// Parked off screen, under `parent` or else the scene's canvas.
  static Ref<DyIcons> CreateIcons(DyIconsConfig config, NodeRef parent = {});
  /// Fills the icons and sizes the list. With no pictures it is as long as its padding.
  void LoadIcons();

 private:
  void FitLength();
};

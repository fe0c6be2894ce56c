#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

/// Shows one of a list of pictures on its node's sprite or image. It always opens on picture 0 for a frame.
class DisplaySpriteFrames : public Component {
 public:
  std::vector<Picture> displaySpriteList;
  /// The picture wanted, shown at the next update. One that is not in the list shows nothing and becomes -1.
  int displayIndex = 0;

  /// For scenes: bound to the `marks` of a tween, it steps through the pictures.
  void SetDisplayIndex(int index) { displayIndex = index; }
  /// Shows a picture now, until the next update goes back to `displayIndex`.
  void changeDisplayWithIndex(int index);
  /// Shows `displayIndex` now.
  void RefreshDisplay() { changeDisplayWithIndex(displayIndex); }

 private:
  void OnStart() override;
  void Update() override;
  void Show(const Picture& picture);

  int m_currentDisplayIndex = 0;
  std::int64_t startFrame_ = 0;
};

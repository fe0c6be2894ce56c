#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The story page's canvas: a skip button and the two hint hands. Positions are in the world.
class StoryUIController : public Component {
 public:
  // Found at creation.
  NodeRef btnSkip;
  NodeRef handTip;       ///< Shows a drag.
  NodeRef handClickTip;  ///< Shows a tap.

  // This UI has nothing to set up or to bring in: the first does nothing, and the second only waits.
  void Init() {}
  Routine ShowUI(float delay = 0);

  void ShowSkipBtn();

  /// Replaces the hint that is running.
  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void HideHandTip();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip() { handClickTip->SetActive(false); }

 private:
  void OnCreate() override;

  Tween m_HandTipQue;
};

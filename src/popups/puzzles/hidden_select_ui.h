#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "input/sprite_layer_input_manager.h"

class Image;
class Particles;
class Text;

/// Lists hidden items that have no common parent, in the order of the panel's icons.
class HiddenContent : public Component {
 public:
  std::vector<NodeRef> hiddenContent;
};

/// The panel of a search for hidden items: it ticks off and counts those found, and offers hints. Make its
/// node the `messageReceiver` of a `SpriteLayerInputManager`. Praise comes from the current page.
class HiddenSelectUI : public Component {
 public:
  using TouchEvent = SpriteLayerInputManager::TouchEvent;

  Ref<Image> btnPrompt;      ///< The hint button, with a `UITouchScale`.
  float promptInterval = 5;  ///< Seconds for which it rests after a hint.
  /// Holds one icon an item. An icon's first child is its found mark, at scale 0.
  NodeRef hiddContent;
  /// Holds the items, or has a `HiddenContent`. An item has a collider, and a `DisplaySpriteFrames` whose
  /// next picture is its found look.
  NodeRef targetHiddContent;
  Ref<Particles> hintParticle;
  Ref<Text> countText, totalText;
  Event<> OnAllFinished;

  // Messages of the input manager.
  void OnClick(TouchEvent touch);
  void OnClickNone(TouchEvent touch);

  void OnPromptClick();
  /// Points out one of the items that are left.
  void OnPrompt();
  /// The target pops and sparkles. With `disable` it then shrinks away and is destroyed.
  void PromptAnimation(NodeRef target, bool disable);
  /// Takes an item as found, by its place among those that are left.
  void ClickDone(int index);
  /// Slides the panel away and destroys it.
  void Dismiss(float delay);

 private:
  void OnStart() override;
  void Update() override;
  void SetPromptReady(bool ready);
  void TakeAway(NodeRef item);

  // The icons and the items that are left, in step.
  std::vector<NodeRef> hiddContentList, targetHiddContentList;
  int _totalCount = 0;
  float _promptTimeDelta = 0;  ///< Seconds since the last hint.
};

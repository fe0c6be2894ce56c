#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;

/// Makes the button on its node open the page of the maker's other games.
class MoreGameButton : public Component {
 public:
  /// Nothing reads it.
  std::string iosUrl;
  /// For `OpenAddress`. While it is empty a tap does nothing.
  std::string androidUrl;
  /// Plays the node's `UIEffect` once `showDelay` seconds have passed.
  bool autoShow = false;
  float showDelay = 0;

  void OnClick();
  Routine DelayCallFunc(float delay, Action callback);

 private:
  void OnStart() override;

  Ref<Button> _button;
};

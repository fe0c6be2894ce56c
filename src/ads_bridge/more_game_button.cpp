/*
 * Opens `androidUrl` when the button beside it is clicked, and can play the node's effect after a
 * delay.
 */
#include "ads_bridge/more_game_button.h"

#include "device/desktop.h"
#include "engine/scene/wiring.h"
#include "engine/ui/button.h"
#include "popups/effects/ui_effect.h"
#include "shell/utilities/game_utils.h"

COMPONENT(MoreGameButton, Component) {
  FIELD(iosUrl, androidUrl, autoShow, showDelay);
  METHOD(OnClick);
}

void MoreGameButton::OnStart() {
  _button = Sibling<Button>();
  _button->onClick.Add(Bind(&MoreGameButton::OnClick));
  // The effect is looked up only when the delay is over, so a node without `autoShow` needs none.
  if (autoShow) StartRoutine(DelayCallFunc(showDelay, Bind([this] { Sibling<UIEffect>()->show(); })));
}

void MoreGameButton::OnClick() {
  if (!androidUrl.empty()) OpenAddress(androidUrl);
}

Routine MoreGameButton::DelayCallFunc(float delay, Action callback) {
  return GameUtils::Util::DelayCall(delay, std::move(callback));
}

/*
 * Moves a scroll view one step for each press of the sibling button. OnStart hooks OnClickBtn to
 * the button; OnClickBtn plays the click sound, turns the direction into an axis and a sign, and
 * starts a tween unless the view is already at that end. Read lets scene data name the direction.
 */
#include "popups/scrolling/scroll_button_controller.h"

#include "engine/scene/wiring.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "shell/audio_manager.h"

using enum ScrollButtonController::Direction;

COMPONENT(ScrollButtonController, Component) {
  FIELD(scrollRect, direction);
  METHOD(OnClickBtn);
}

void ScrollButtonController::OnStart() {
  Sibling<Button>()->onClick.Add(Bind(&ScrollButtonController::OnClickBtn));
}

void ScrollButtonController::OnClickBtn() {
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  if (!scrollRect || !scrollRect->IsEnabled()) return;
  const bool sideways = direction == LeftBtn || direction == RightBtn;
  const bool lowers = direction == LeftBtn || direction == TopBtn;
  // At position 0.5, TopBtn aims for 0.4 on axis 1 and RightBtn for 0.6 on axis 0. Both lambdas
  // hold their own reference to the view, so changing scrollRect does not redirect a running
  // tween.
  const auto get = [view = scrollRect, sideways] { return view->NormalizedPosition()[sideways ? 0 : 1]; };
  const auto set = [view = scrollRect, sideways](float to) {
    sideways ? view->SetHorizontalNormalizedPosition(to) : view->SetVerticalNormalizedPosition(to);
  };
  if (lowers ? get() > 0 : get() < 1) TweenValue(scrollRect, get, set, get() + (lowers ? -0.1f : 0.1f), 0.4f);
}

void Read(const Data& data, ScrollButtonController::Direction& direction) {
  ReadEnum(data, direction,
           {{"LeftBtn", LeftBtn}, {"RightBtn", RightBtn}, {"TopBtn", TopBtn}, {"DownBtn", DownBtn}});
}

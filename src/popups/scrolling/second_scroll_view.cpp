/*
 * Fades a dimming mask in and out behind the panel and plays the close button's exit. OnStart
 * finds the mask once; without it Show and Hide do nothing, while closing still works.
 */
#include "popups/scrolling/second_scroll_view.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/current_level.h"

COMPONENT(SecondScrollView, Component) {
  FIELD(content, closeBtn);
  METHOD(Show, Hide, OnCloseClick);
}

void SecondScrollView::OnStart() {
  if (const NodeRef mask = GetNode()->Find("Mask")) _maskImage = mask->Get<Image>();
  if (closeBtn) closeBtn->GetNode()->SetActive(false);
}

void SecondScrollView::Show(float delay) {
  if (!_maskImage) return;
  // Ends a hide that is still fading, as its completion would switch the mask's node off after it
  // was shown again.
  KillTweens(_maskImage);
  _maskImage->color = kClear;
  _maskImage->GetNode()->SetActive(true);
  Fade(_maskImage, 0.4f, 0.3f).Delay(delay);
}

void SecondScrollView::Hide() {
  if (!_maskImage) return;
  Fade(_maskImage, 0, 0.5f).OnComplete(Bind([this] { _maskImage->GetNode()->SetActive(false); }));
}

void SecondScrollView::OnCloseClick() {
  ShrinkCloseButton();
  const auto ui = CurrentLevelUi();
  if (!ui) return;
  ui->HideSecondBar(ui->hideSecondBarAutoShowFirstBar);
  ui->HideBottomSecondBar(ui->hideSecondBarAutoShowFirstBar);
}

void SecondScrollView::ShrinkCloseButton() {
  const NodeRef button = closeBtn->GetNode();
  KillTweens(button);
  // The button ignores touches until it is hidden, so a second press cannot start the sequence
  // again halfway.
  button->Get<Image>()->catchesTouches = false;
  // The scale is captured here, before the tweens change it, and put back once the node is
  // inactive: 1, 1.2, 0, then 1 again unseen.
  Sequence()
      .AppendInterval(0.3f)
      .Append(Scale(button, 1.2f, 0.2f).Ease(Ease::InOutSine))
      .Append(Scale(button, 0.0f, 0.5f))
      .OnComplete(Bind([button, size = button->LocalScale()] {
        button->SetActive(false);
        button->SetLocalScale(size);
        button->Get<Image>()->catchesTouches = true;
      }));
}

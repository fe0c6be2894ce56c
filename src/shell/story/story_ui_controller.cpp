/*
 * Finds the canvas's parts by path at creation and shows or hides them on request. The drag hint
 * is a tween kept in `m_HandTipQue`, so it can be stopped before it is replaced or hidden.
 */
#include "shell/story/story_ui_controller.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "shell/story/story_motions.h"
#include "shell/widgets/drag_hint.h"

COMPONENT(StoryUIController, Component) {
  METHOD(Init, ShowUI, ShowSkipBtn, ShowHandTip, HideHandTip, ShowHandClickTip, HideHandClickTip);
}

void StoryUIController::OnCreate() {
  btnSkip = GetNode()->Find("Right_Top_Anchor/btnSkip");
  handTip = GetNode()->Find("HandUITip");
  handClickTip = GetNode()->Find("HandClickTip");
}

Routine StoryUIController::ShowUI(float delay) { co_await Seconds(delay); }

void StoryUIController::ShowSkipBtn() { PopIn(btnSkip->Get<Image>(), 0.5f).Delay(1); }

void StoryUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  m_HandTipQue.Kill();
  m_HandTipQue = StartDragHint(handTip, startPos, endPos, during);
}

void StoryUIController::HideHandTip() {
  // The tween goes first, so that it no longer drives the hand once the node is hidden.
  m_HandTipQue.Kill();
  handTip->SetActive(false);
}

void StoryUIController::ShowHandClickTip(Vec3 pos) {
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

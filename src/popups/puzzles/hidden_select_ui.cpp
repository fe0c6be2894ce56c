/*
 * Runs a search panel in which each found item ticks off the icon at the same index. A touch on an
 * object reaches OnClick, which looks the object up and hands its index to ClickDone; that shrinks
 * both lists, updates the count and, when no item is left, raises the finish event and slides the
 * panel away. The hint button runs beside this, timed by Update. An index is all that links an
 * item to its icon, so the two lists filled in OnStart must keep the same order and lose their
 * entries together.
 */
#include "popups/puzzles/hidden_select_ui.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "painting/display_sprite_frames.h"
#include "shell/audio_manager.h"
#include "shell/game_page_manager.h"

constexpr Color kResting{0.5f, 0.5f, 0.5f, 1};

COMPONENT(HiddenContent, Component) { FIELD(hiddenContent); }

COMPONENT(HiddenSelectUI, Component) {
  FIELD(btnPrompt, promptInterval, hiddContent, targetHiddContent, hintParticle, countText, totalText);
  FIELD(OnAllFinished);
  METHOD(OnClick, OnClickNone, OnPrompt, Dismiss);
}

void HiddenSelectUI::OnStart() {
  btnPrompt->Sibling<UITouchScale>()->onTouchClick.Add(Bind(&HiddenSelectUI::OnPromptClick));
  hiddContentList = hiddContent->Children();
  const auto listed = targetHiddContent->Get<HiddenContent>();
  // The list is copied, so erasing found items later leaves the component's own vector whole.
  targetHiddContentList = listed ? listed->hiddenContent : targetHiddContent->Children();
  _totalCount = std::ssize(targetHiddContentList);
  totalText->SetText(std::to_string(_totalCount));
}

void HiddenSelectUI::Update() {
  // The button's touch flag doubles as the ready state, so the timer stands still while a hint
  // waits to be used.
  if (btnPrompt->catchesTouches) return;
  _promptTimeDelta += Clock::Delta();
  if (_promptTimeDelta > promptInterval) SetPromptReady(true);
}

void HiddenSelectUI::SetPromptReady(bool ready) {
  btnPrompt->catchesTouches = ready;
  btnPrompt->color = ready ? kWhite : kResting;
  _promptTimeDelta = 0;
}

void HiddenSelectUI::OnPromptClick() {
  SetPromptReady(false);
  AudioManager::Instance()->PlaySoundEffect("Sounds/LV4/hint");
  OnPrompt();
}

void HiddenSelectUI::OnPrompt() {
  if (!targetHiddContentList.empty()) PromptAnimation(Random().Pick(targetHiddContentList), false);
}

void HiddenSelectUI::PromptAnimation(NodeRef target, bool disable) {
  const TweenSequence pop = Sequence().Append(Scale(target, 1.2f, 0.25f)).Append(Scale(target, 1.0f, 0.25f));
  // The extra step makes the sequence 0.75 seconds long, and the node has to live until its end
  // because the tweens act on it.
  if (disable) pop.Append(Scale(target, 0.0f, 0.25f)).OnComplete(Unowned([target] { Destroy(target); }));
  hintParticle->GetNode()->SetPosition(target->Position());
  hintParticle->Play();
}

void HiddenSelectUI::OnClick(TouchEvent touch) {
  const NodeRef item = touch.pointerOnObject;
  const auto found = std::ranges::find(targetHiddContentList, item);
  // An object that is not among the remaining items, such as one already found, is passed over
  // without a sound.
  if (found == targetHiddContentList.end()) return;
  Log("OnClick " + item->name);
  if (!targetHiddContent->Get<HiddenContent>()) {
    Destroy(item->Get<Collider>());
    item->SetParent({});
  }
  ClickDone(found - targetHiddContentList.begin());
  AudioManager::Instance()->PlaySoundEffect("Sounds/LV4/correct");
  if (const auto page = GamePageManager::gamePageInstance) page->PlayRandomSound();
}

void HiddenSelectUI::OnClickNone(TouchEvent) {
  Log("OnClickNone ");
  AudioManager::Instance()->PlaySoundEffect("Sounds/LV4/wrong");
}

void HiddenSelectUI::ClickDone(int index) {
  // Both lookups must come before the erasures, which move later entries down: once index 1 is
  // gone, the old index 2 answers to 1.
  Scale(hiddContentList.at(index)->Child(0), 1.0f, 0.5f);
  TakeAway(targetHiddContentList.at(index));
  hiddContentList.erase(hiddContentList.begin() + index);
  targetHiddContentList.erase(targetHiddContentList.begin() + index);
  // With five items in total and three left, this shows 2.
  countText->SetText(std::to_string(_totalCount - std::ssize(targetHiddContentList)));
  if (const auto page = GamePageManager::gamePageInstance) page->HideFingerTip();
  if (!targetHiddContentList.empty()) return;
  // Listeners run while the panel still exists. The one-second delay below also outlasts the last
  // item's 0.75-second exit.
  OnAllFinished();
  Dismiss(1);
}

void HiddenSelectUI::TakeAway(NodeRef item) {
  ++item->Get<DisplaySpriteFrames>()->displayIndex;
  // The move, the turn and the pop start together. The pop destroys the item after 0.75 seconds,
  // when the other two have ended.
  MoveLocal(item, Vec3(0, 0, -2), 0.1f).Relative();
  Rotate(item, 360, 0.5f).Relative();
  PromptAnimation(item, true);
}

// The sound plays at once, while the slide waits for the delay; the node is destroyed only when
// the slide has ended.
void HiddenSelectUI::Dismiss(float delay) {
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  const Action destroy = Bind([this] { Destroy(GetNode()); });
  MoveAnchoredY(GetNode(), -450, 0.4f).Relative().Delay(delay).Ease(Ease::InBack).OnComplete(destroy);
}

/*
 * Shows, types and hides subtitles, on direct calls or on events from the bus. ShowText brings the
 * box in and types one page; when that is typed, OnPageTyped goes on to the rest kept in
 * `_cacheText`, or offers Next if `autoShowNext` is set. Hiding stops the typing and sends the box
 * away. A click on Next hides the box, ends the narration through the bus and then tells the
 * listeners.
 */
#include "shell/story/bottom_text.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "shell/story/letters.h"
#include "shell/story/story_motions.h"

COMPONENT(BottomText, Component) {
  FIELD(bottomText, bgImage, btnNext, headIcon, content, autoShowNext, appearAnimation, OnNextClick);
  METHOD(HideText, HideTextDelay, ShowNext, HideNext, NextClick);
}

namespace {

constexpr int kPageLetters = 130;
constexpr float kShownY = 50, kHiddenY = -250;
constexpr float kHeadOutsideX = -470, kHeadInsideX = -240;
constexpr Color kCaramel{181 / 255.0f, 102 / 255.0f, 37 / 255.0f};

}  // namespace

void Read(const Data& data, BottomText::AppearAniamtion& style) {
  using enum BottomText::AppearAniamtion;
  ReadEnum(data, style, {{"MOVE", MOVE}, {"SCALE", SCALE}});
}

void BottomText::OnStart() {
  if (Slides()) {
    SetAnchoredY(GetNode(), kHiddenY);
  } else {
    content->SetLocalScale(0);
  }
  if (btnNext) SetUpNext();
  if (!headIcon) return;
  SetAnchoredX(headIcon->GetNode(), kHeadOutsideX);
  bottomText->color = kCaramel;
}

void BottomText::SetUpNext() {
  btnNext->animable = false;
  btnNext->onTouchClick.Add(Bind(&BottomText::NextClick));
  _btnNextImage = btnNext->Sibling<Image>();
  // Scale 0 keeps the button out of sight until PopNextIn.
  btnNext->GetNode()->SetLocalScale(0);
}

void BottomText::OnEnable() {
  EventBus::Add<std::string, float>(EVENT_SHOW_TIMELINE_TEXT,
                                    Bind([this](std::string text, float time) { ShowText(text, time); }));
  EventBus::Add(EVENT_HIDE_TIMELINE_TEXT, Bind(&BottomText::HideText));
  EventBus::Add<float>(EVENT_HIDE_TIMELINE_TEXT_DELAY, Bind(&BottomText::HideTextDelay));
}

void BottomText::OnDisable() {
  EventBus::Remove<std::string, float>(EVENT_SHOW_TIMELINE_TEXT, this);
  EventBus::Remove(EVENT_HIDE_TIMELINE_TEXT, this);
  EventBus::Remove<float>(EVENT_HIDE_TIMELINE_TEXT_DELAY, this);
}

void BottomText::ShowText(std::string text, float animationTime, bool right) {
  // The side is kept, so later texts that name none, such as those from the event, use the last
  // one given.
  _defaultDirection = right;
  ShowText(std::move(text), animationTime);
}

void BottomText::ShowText(std::string text, float time) {
  // Pages are measured in letters, not bytes, so a character of several bytes is never split.
  const size_t pageEnd = BytesOfLetters(text, kPageLetters);
  _cacheText = text.substr(pageEnd);
  // Each page gets its share of the time: 300 letters in 10 seconds are typed as 130 in about 4.3,
  // 130 in 4.3 and 40 in 1.3.
  const float pageTime = _cacheText.empty() ? time : time * kPageLetters / CountLetters(text);
  BringBoxIn();
  if (headIcon) BringHeadIn();
  // An old typing tween would go on writing over the new text.
  KillTweens(bottomText);
  bottomText->SetText("");
  TypeText(bottomText, text.substr(0, pageEnd), pageTime)
      .Delay(0.2f)
      .Ease(Ease::Linear)
      .OnComplete(Bind([this, timeLeft = time - pageTime] { OnPageTyped(timeLeft); }));
}

void BottomText::OnPageTyped(float timeLeft) {
  // The text is passed by value, so ShowText can overwrite `_cacheText` while it works on the
  // copy.
  if (!_cacheText.empty()) return ShowText(_cacheText, timeLeft);
  if (autoShowNext) PopNextIn(0.5f);
}

void BottomText::BringBoxIn() {
  isShown_ = true;
  const NodeRef bubble = bgImage->GetNode();
  // A negative x scale mirrors the bubble; its height stays as it was.
  bubble->SetLocalScale({Side(), bubble->LocalScale().y});
  Fade(bgImage, 1, 0.3f);
  if (Slides()) {
    MoveAnchoredY(GetNode(), kShownY, 0.3f);
  } else {
    KillTweens(content, true);
    Scale(content, 1, 0.3f);
  }
}

void BottomText::BringHeadIn() {
  const NodeRef head = headIcon->GetNode();
  KillTweens(head);
  // For the right-hand setting the head goes from -470 to -240, otherwise from 470 to 240.
  SetAnchoredX(head, kHeadOutsideX * Side());
  MoveAnchoredX(head, kHeadInsideX * Side(), 0.5f).Delay(0.5f).Ease(Ease::OutBack);
}

void BottomText::HideTextDelay(float delay) {
  HideNext();
  if (headIcon) {
    KillTweens(headIcon->GetNode());
    MoveAnchoredX(headIcon->GetNode(), kHeadOutsideX * Side(), 0.2f).Ease(Ease::InBack);
  }
  // If a page were left typing, its completion could call ShowText for the next page and bring the
  // box back.
  KillTweens(bottomText);
  SendBoxAway(delay);
}

void BottomText::SendBoxAway(float delay) {
  isShown_ = false;
  KillTweens(bgImage);
  Fade(bgImage, 0, 0.1f).Delay(delay);
  if (Slides()) {
    // The words are cleared only at the end of the slide, so the box doesn't go down empty.
    MoveAnchoredY(GetNode(), kHiddenY, 0.2f).Delay(delay).OnComplete(Bind([this] {
      bottomText->SetText("");
    }));
  } else {
    KillTweens(content, true);
    Scale(content, 0, 0.2f);
  }
}

void BottomText::PopNextIn(float delay) {
  // Empty until OnStart has run, and for good if there is no button.
  if (!_btnNextImage) return;
  KillTweens(btnNext->GetNode());
  btnNext->GetNode()->SetLocalScale(0);
  PopIn(_btnNextImage, 0.7f).Delay(delay);
}

void BottomText::ShowNextWithoutText() {
  // Tests the node that hiding moves or shrinks: this one when the box slides, otherwise
  // `content`. A button outside it can be shown alone, so the box stays away.
  if (!isShown_ && btnNext && btnNext->GetNode()->IsWithin(Slides() ? GetNode() : content)) {
    bottomText->SetText("");
    BringBoxIn();
  }
  ShowNext();
}

void BottomText::HideNext() {
  if (!_btnNextImage) return;
  _btnNextImage->catchesTouches = false;
  KillTweens(btnNext->GetNode());
  btnNext->GetNode()->SetLocalScale(0);
}

void BottomText::NextClick() {
  HideText();
  // The old narration has to end before the listeners run, or the skip could cut off a line that
  // they start.
  EventBus::Dispatch(EVENT_SKIP_TEXT);
  OnNextClick();
}

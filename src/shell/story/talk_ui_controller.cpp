/*
 * Shows a conversation between two mirrored sides. ShowLeft and ShowRight lead to Speak, which
 * parks a new speaker's parts out of place, loads the text picture and then lets Open bring
 * everything in and start the voice. `m_currPersion` tells a new speaker from one who goes on
 * talking. The component's enabled state serves as the gate for OnClickNext: Speak opens it, a
 * click or Hide shuts it.
 */
#include "shell/story/talk_ui_controller.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "shell/assets/picture_files.h"
#include "shell/audio_manager.h"
#include "shell/story/story_motions.h"

COMPONENT(TalkUIController, Component) {
  FIELD(leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext);
  METHOD(ShowLeft, ShowRight, ShowNextBtn, OnClickNext, Hide, Reset, StopSound);
}

namespace {

// Anchored positions while the left side speaks.
constexpr float kPanelOutsideX = 600, kPanelInsideX = 307;
constexpr float kIconStartX = -480, kIconInsideX = -238, kIconGoneX = -580;

// The delay equals the bubble's opening time in Open, so the part moves in once the bubble is full
// size.
void SlideIn(NodeRef part, float x) {
  KillTweens(part);
  MoveAnchoredX(part, x, 0.3f).Delay(0.5f).Ease(Ease::OutBack);
}

void SlideOut(NodeRef part, float x) {
  if (!part->IsActiveSelf()) return;
  // Also ends a SlideIn that is still in its delay, which would bring the part back.
  KillTweens(part);
  MoveAnchoredX(part, x, 0.3f).Ease(Ease::InBack).OnComplete(Unowned([part] { part->SetActive(false); }));
}

void PutAway(NodeRef part) {
  KillTweens(part);
  part->SetActive(false);
}

}  // namespace

void TalkUIController::OnCreate() {
  // ShowNextBtn sets the scale to 0, so the original one is kept here as its target.
  m_btnNextSc = btnNext->LocalScale().x;
  Reset();
}

void TalkUIController::Reset() {
  SetEnabled(true);
  // Ending the tweens matters as much as hiding: a leftover SlideOut would hide its part later, in
  // the middle of the next line.
  for (const NodeRef part : {leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext}) PutAway(part);
  m_currPersion = Person::None;
}

TalkUIController::Side TalkUIController::SideOf(Person person) const {
  // The sign mirrors the positions: the panel rests at 307 for the left speaker and at -307 for
  // the right one. Any person but Left gets the right side.
  return person == Person::Left ? Side{leftBg, rightTxt, leftIcon, 1} : Side{rightBg, leftTxt, rightIcon, -1};
}

void TalkUIController::ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon) {
  Speak(Person::Left, infoUrl, soundUrl, showIcon);
}

void TalkUIController::ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon) {
  Speak(Person::Right, infoUrl, soundUrl, showIcon);
}

void TalkUIController::Speak(Person person, std::string infoUrl, std::string soundUrl, bool showIcon) {
  const Side side = SideOf(person);
  // The same speaker's next line skips this: the parts stay where they are, and only the picture
  // and the sound change.
  if (person != m_currPersion) {
    Reset();
    Park(side, showIcon);
    AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  }
  // Needed although Reset does it too: after OnClickNext the same speaker may go on, without a
  // Reset.
  SetEnabled(true);
  m_currPersion = person;
  m_currentSound = soundUrl;
  side.bubble->SetActive(true);
  side.panel->SetActive(true);
  if (showIcon) side.icon->SetActive(true);
  // Runs after Speak has returned, so it captures copies. Opening waits for the picture, so a new
  // speaker's bubble, parked at scale 0, doesn't grow with the previous one.
  const auto onLoaded = Bind([=] {
    Open(side, showIcon);
    if (!soundUrl.empty()) AudioManager::Instance()->PlayMusic(soundUrl, 1, false);
  });
  StartRoutine(LoadSpriteAndReplace(infoUrl, side.bubble->Child(0)->Get<Image>(), onLoaded));
}

void TalkUIController::Park(const Side& side, bool showIcon) {
  side.bubble->SetLocalScale(0);
  SetAnchoredX(side.panel, kPanelOutsideX * side.sign);
  if (showIcon) SetAnchoredX(side.icon, kIconStartX * side.sign);
}

void TalkUIController::Open(const Side& side, bool showIcon) {
  KillTweens(side.bubble);
  // A scale of -1 in x flips the right speaker's bubble.
  Scale(side.bubble, {side.sign, 1}, 0.5f).Ease(Ease::OutBack);
  SlideIn(side.panel, kPanelInsideX * side.sign);
  if (showIcon) SlideIn(side.icon, kIconInsideX * side.sign);
}

void TalkUIController::Close(const Side& side) {
  SlideOut(side.panel, kPanelOutsideX * side.sign);
  SlideOut(side.icon, kIconGoneX * side.sign);
  if (!side.bubble->IsActiveSelf()) return;
  KillTweens(side.bubble);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  Scale(side.bubble, 0, 0.5f).Ease(Ease::InBack);
}

void TalkUIController::Hide() {
  // Shuts out clicks while the parts are still sliding away.
  SetEnabled(false);
  Close(SideOf(Person::Left));
  Close(SideOf(Person::Right));
  // With no current speaker, the next line gets the full entrance even if the same person speaks.
  m_currPersion = Person::None;
}

void TalkUIController::ShowNextBtn() {
  KillTweens(btnNext);
  btnNext->SetActive(true);
  btnNext->SetLocalScale(0);
  // Starts after the entrance, since both tweens scale the same node. A button scaled 0.5 then
  // swings between 0.5 and 0.6.
  const Action pulse = Bind([this] { Scale(btnNext, m_btnNextSc * 1.2f, 1).Yoyo(); });
  Scale(btnNext, m_btnNextSc, 0.5f).Ease(Ease::OutBack).OnComplete(pulse);
}

void TalkUIController::OnClickNext() {
  if (!IsEnabled()) return;
  PutAway(btnNext);
  // Must come before `onNext`: a listener may call Speak, which enables the component again, and
  // disabling afterwards would undo that. It also makes a second click do nothing.
  SetEnabled(false);
  onNext.CallOnce();
}

void TalkUIController::StopSound() {
  if (!m_currentSound.empty()) AudioManager::Instance()->StopMusicByPath(m_currentSound);
}

Routine TalkUIController::LoadSpriteAndReplace(std::string url, Ref<Image> sr,
                                               Callback<TexturePtr> callBack) {
  co_await NextFrame();
  const Picture picture = LoadStreamedPicture(url);
  if (sr) sr->SetPicture(picture);
  // An empty picture has no size to take, so the image keeps its own. The callback still runs, so
  // the bubble opens and the voice plays.
  if (sr && picture) sr->SetNativeSize();
  callBack(picture.texture);
}

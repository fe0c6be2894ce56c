/*
 * Show runs StartDisplay, which animates the panel and then starts StartText as a routine of its
 * own; that one calls ShowNextEntry until the texts run out. `soundIndex` is the shared cursor: it
 * picks the voice and the text and ends the loop. The show closes either with `OnFinished` or
 * through Skip.
 */
#include "shell/story/summary_display_ui.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "shell/audio_manager.h"
#include "shell/story/audio_helper.h"
#include "shell/story/story_motions.h"
#include "shell/utilities/game_utils.h"

COMPONENT(SummaryDisplayUI, Component) {
  FIELD(startSoundPath, soundPath, typeSoundPath, displayStrings, soundIndex);
  METHOD(Show, ShowText, ShowNextDisplayImage, Skip);
}

void SummaryDisplayUI::OnCreate() {
  FindParts();
  // From here on, the pose from which StartDisplay animates: no text background, and a panel at
  // double size, 137 below its place.
  _textBgImage->GetRect()->SetSizeDelta(Vec2(0));
  _nextBgImage->color = _BGImage->color = kClear;
  _BGImage->GetNode()->SetLocalScale(2);
  SetAnchoredY(_BGImage->GetNode(), -137);
  _btnSkip->GetNode()->SetLocalScale(0);
  Event<>& click = _btnSkip->Sibling<UITouchScale>()->onTouchClick;
  click.RemoveAllListeners();
  click.Add(Bind(&SummaryDisplayUI::Skip));
}

void SummaryDisplayUI::FindParts() {
  const auto imageAt = [this](std::string_view path) { return GetNode()->Find(path)->Get<Image>(); };
  _BGImage = imageAt("BG");
  _nextBgImage = imageAt("FrontBG");
  _textBgImage = imageAt("BG/TextBG");
  _btnSkip = imageAt("SkipNextBtn");
  _nextText = _BGImage->GetNode()->GetInChildren<Text>();
  _displayParent = GetNode()->Find("BG/DisplayMask/Display");
}

Routine SummaryDisplayUI::StartDisplay() {
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlaySoundEffect(startSoundPath);
  co_await Tint(_nextBgImage, kWhite, 0.5f);
  co_await Seconds(0.5f);
  // These three tweens aren't awaited, so they run alongside the 1.2 s scaling below, which sets
  // the pace.
  MoveAnchoredY(_BGImage->GetNode(), 0, 0.8f);
  Tint(_BGImage, kClear, 0.5f);
  Resize(_textBgImage->GetNode(), {598, 191}, 1.2f);
  co_await Scale(_BGImage->GetNode(), 1, 1.2f);
  // Started rather than awaited, so the skip button can appear while the texts are running.
  StartRoutine(StartText());
  co_await Seconds(0.5f);
  Scale(_btnSkip->GetNode(), 1, 1).Ease(Ease::OutBack);
}

Routine SummaryDisplayUI::StartText() {
  co_await Seconds(0.5f);
  // The listeners are checked again before each text.
  while (soundIndex < std::ssize(displayStrings) && !OnFinished.IsEmpty()) {
    const float length = ShowNextEntry();
    co_await Seconds(length + 0.8f);
  }
  // Stops the typing loop before the listeners run, since they may leave the page.
  StopTypingSound();
  OnFinished();
}

float SummaryDisplayUI::ShowNextEntry() {
  // The index counts from 0 and the voices from 1: index 0 with the path "a/" plays "a/1".
  _currentSoundName = soundPath + std::to_string(soundIndex + 1);
  ShowNextDisplayImage();
  const float length = AudioHelper::Instance()->PlaySoundEffect(_currentSoundName);
  if (soundIndex == 0) {
    _BGImage->GetNode()->SetActive(true);
    AudioManager::Instance()->PlayMusic(typeSoundPath);
  }
  // The cursor moves on only here, after the voice name and the first-entry check have used it. A
  // voice of 3 s gives 2.8 s of typing.
  Retype(_nextText, displayStrings.at(soundIndex++), length - 0.2f).Ease(Ease::Linear);
  return length;
}

// Also called as the game ends, when no audio manager must be made.
void SummaryDisplayUI::StopTypingSound() {
  if (const auto audio = InstanceSlot<AudioManager>()) audio->StopMusicByPath(typeSoundPath);
}

void SummaryDisplayUI::ShowText() {
  Fade(_nextBgImage, 0, 0.5f);
  StartRoutine(StartText());
}

void SummaryDisplayUI::ShowNextDisplayImage() {
  // Shifts the strip left by the first picture's width, from wherever it is. With pictures 500
  // wide, three calls move it by 1500, so the pictures need equal widths.
  MoveAnchoredX(_displayParent, -RectOf(_displayParent->Child(0))->Size().x, 0.5f).Relative();
}

void SummaryDisplayUI::Skip() {
  // Routines stop first, so StartText can't show another text or raise `OnFinished`. `OnSkiped`
  // must be raised before the listeners are dropped, or none would hear it.
  StopAllRoutines();
  StopTypingSound();
  // An empty name would match any effect.
  if (!_currentSoundName.empty()) AudioManager::Instance()->StopSoundEffect(_currentSoundName);
  OnSkiped();
  OnFinished.RemoveAllListeners();
  OnSkiped.RemoveAllListeners();
}

Routine SummaryDisplayUI::DelayCall(float delay, Action callBack) {
  return GameUtils::Util::DelayCall(delay, callBack);
}

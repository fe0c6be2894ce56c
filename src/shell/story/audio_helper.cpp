/*
 * Plays voices with subtitles and remembers each narration until it ends. PlaySoundEffectWithText
 * starts the clip, a countdown and the subtitle; the countdown, a skip or a repeat of the same
 * path then leads to EndNarration, which removes the entry and calls back. Entries are known by
 * their path alone.
 */
#include "shell/story/audio_helper.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/audio_manager.h"
#include "shell/story/bottom_text.h"

COMPONENT(AudioHelper, Component) {
  FIELD(bottomText);
  METHOD(Skip);
}

namespace {

constexpr float kLeadIn = 0.3f;

}  // namespace

Ref<AudioHelper> AudioHelper::Instance() {
  return m_instance ? m_instance : Node::Create("AudioHelper")->Add<AudioHelper>();
}

void AudioHelper::OnCreate() {
  // A second helper removes its own node and leaves the first in charge.
  if (m_instance) return Destroy(GetNode());
  m_instance = this;
  GetNode()->name = "[AudioHelper]";
}

void AudioHelper::OnEnable() { EventBus::Add(BottomText::EVENT_SKIP_TEXT, Bind(&AudioHelper::Skip)); }

void AudioHelper::OnDisable() { EventBus::Remove(BottomText::EVENT_SKIP_TEXT, this); }

float AudioHelper::PlaySoundEffect(const std::string& resourcePath, float volume, float delay) {
  const AudioClip clip = AudioClip::Find(resourcePath);
  if (!clip) {
    LogError("Sound not found: " + resourcePath);
    return 0;
  }
  // By path, so that the effect bears the name by which a skip stops it.
  AudioManager::Instance()->PlaySoundEffect(resourcePath, volume, delay);
  return clip.Length();
}

float AudioHelper::PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text,
                                           bool dirRight, Action callBack) {
  // Ends a pending narration of this path first, because two entries with one path couldn't be
  // told apart.
  CutShort(resourcePath);
  const float length = PlaySoundEffect(resourcePath, 1, kLeadIn);
  if (length == 0) {
    callBack();
    return 0;
  }
  const auto audio = AudioManager::Instance();
  const Action end = Bind([this, resourcePath] { EndNarration(resourcePath); });
  // The countdown includes the lead-in: a clip of 4 seconds ends its narration after 4.3, while
  // its subtitle is given 2 seconds to type.
  _soundEffectCallBack.push_back(
      {resourcePath, callBack, audio->StartRoutine(audio->CallBack(kLeadIn + length, end))});
  ShowSubtitle(text, length / 2, dirRight);
  return length;
}

void AudioHelper::ShowSubtitle(const std::string& text, float seconds, bool dirRight) {
  if (!bottomText) {
    // The event carries no side, so `dirRight` counts only for a box of its own.
    EventBus::Dispatch(BottomText::EVENT_SHOW_TIMELINE_TEXT, text, seconds);
  } else if (!text.empty()) {
    bottomText->ShowText(text, seconds, dirRight);
  }
}

void AudioHelper::Skip() {
  if (!_soundEffectCallBack.empty()) CutShort(_soundEffectCallBack.front().path);
}

// Takes a copy, because Skip passes the path inside the very entry that EndNarration erases, and
// it is needed again afterwards.
void AudioHelper::CutShort(std::string path) {
  if (EndNarration(path)) AudioManager::Instance()->StopSoundEffect(path);
}

bool AudioHelper::EndNarration(const std::string& path) {
  const auto entry = std::ranges::find(_soundEffectCallBack, path, &Narration::path);
  if (entry == _soundEffectCallBack.end()) return false;
  const Narration narration = *entry;
  // The entry is copied and erased before the callback runs, so the callback may start or skip
  // narrations without meeting this one again.
  _soundEffectCallBack.erase(entry);
  // After a skip the countdown is still running, and could later end a newer narration of the same
  // path.
  narration.countdown.Stop();
  narration.callBack();
  return true;
}

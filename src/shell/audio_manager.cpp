/*
 * Plays background music from a source on the manager's own node, and effects and music tracks
 * from child nodes made for each sound. Effects are destroyed after their length. Tracks are held
 * in m_musicAudio by guid and, if started by path, in m_musicPathAudio as well; RemoveTrack keeps
 * the two in step, and FixedStep clears out tracks that have ended. Pause and Resume share the
 * paused_ list.
 */
#include "shell/audio_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/utilities/game_utils.h"

COMPONENT(AudioManager, Component) { METHOD(Pause, Resume, StopAll, StopBgMusic); }

namespace {

constexpr const char* kHolderName = "[AudioManager]";

bool IsMuted() { return ListenerVolume() < 0.01f; }

AudioClip FindOrReport(std::string_view path) {
  AudioClip clip = AudioClip::Find(path);
  if (!clip) LogError(fmt::format("Sound not found: {}", path));
  return clip;
}

// Destruction waits for the end of the frame, and until then the sound must not be heard or found.
void Discard(NodeRef sound) {
  sound->SetActive(false);
  Destroy(sound);
}

Ref<AudioSource> Lookup(const std::map<std::string, Ref<AudioSource>>& tracks, const std::string& key) {
  const auto entry = tracks.find(key);
  return entry == tracks.end() ? nullptr : entry->second;
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() { return ServiceInstance<AudioManager>(kHolderName); }

void AudioManager::OnCreate() {
  if (!ClaimInstance(this)) return;
  GetNode()->name = kHolderName;
  m_musicAS = Sibling<AudioSource>();
  // A source already on the node is used with its own settings; only one made here is set to loop.
  if (m_musicAS) return;
  m_musicAS = GetNode()->Add<AudioSource>();
  m_musicAS->loop = true;
  m_musicAS->playWhileActive = false;
}

Ref<AudioSource> AudioManager::AddSource(std::string name, const AudioClip& clip, float volume) {
  const auto source = Node::Create(std::move(name), GetNode())->Add<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  return source;
}

Ref<AudioSource> AudioManager::StartEffect(std::string name, const AudioClip& clip, float volume,
                                           float delay) {
  const auto source = AddSource(std::move(name), clip, volume);
  source->PlayDelayed(delay);
  // A clip of 2 seconds delayed by 0.5 has its node destroyed after 2.5. A negative delay counts
  // as 0, so it cannot cut the sound short.
  Destroy(source->GetNode(), clip.Length() + std::max(delay, 0.0f));
  return source;
}

Ref<AudioSource> AudioManager::PlaySoundEffect(std::string_view resourcePath, float volume, float delay) {
  if (IsMuted()) return {};
  const AudioClip clip = FindOrReport(resourcePath);
  // The node is named after the clip's path, which is what StopSoundEffect searches for.
  return clip ? StartEffect(clip.Path(), clip, volume, delay) : nullptr;
}

Ref<AudioSource> AudioManager::PlaySoundEffect(const AudioClip& clip, float volume, float delay) {
  return clip && !IsMuted() ? StartEffect(clip.Name(), clip, volume, delay) : nullptr;
}

float AudioManager::PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume, float delay,
                                                Action callBack) {
  const AudioClip clip = FindOrReport(resourcePath);
  if (clip) return PlaySoundEffectWithCallBack(clip, volume, delay, callBack);
  // A missing sound still leads to the callback, with no delay, so whatever waits for it can go
  // on.
  StartRoutine(CallBack(0, callBack));
  return 0;
}

float AudioManager::PlaySoundEffectWithCallBack(const AudioClip& clip, float volume, float delay,
                                                Action callBack) {
  if (!clip) return PlaySoundEffectWithCallBack("", volume, delay, callBack);
  // Goes straight to StartEffect, without the mute check of PlaySoundEffect, so the callback keeps
  // its timing whether or not the sound can be heard.
  StartEffect(clip.Name(), clip, volume, delay);
  StartRoutine(CallBack(clip.Length() + std::max(delay, 0.0f), callBack));
  return clip.Length() + delay;
}

Routine AudioManager::CallBack(float delay, Action callBack) {
  return GameUtils::Util::DelayCall(delay, callBack);
}

void AudioManager::RandomPlaySoundEffect(std::string_view resourcePath, float p, float delay) {
  // p is a chance from 0 to 1. At 0.3 a draw of 29 plays and a draw of 30 does not; at 0 nothing
  // ever plays.
  if (p > Random().Range(0, 100) / 100.0f) PlaySoundEffect(resourcePath, 1, delay);
}

void AudioManager::StopSoundEffect(std::string_view resourcePath) {
  for (const auto source : GetNode()->GetAllInChildren<AudioSource>()) {
    const NodeRef sound = source->GetNode();
    // Part of the name is enough: "click" also matches "UI/click". The manager's own node and
    // looping sources are passed over, and only the first match is stopped.
    const bool matches = sound->name.find(resourcePath) != std::string::npos;
    if (matches && sound != GetNode() && !source->loop) return Discard(sound);
  }
}

std::string AudioManager::PlayMusic(const AudioClip& clip, float volume, bool isLoop, bool) {
  const std::string guid = NewGuid();
  const auto track = m_musicAudio[guid] = AddSource("Music_" + guid, clip, volume);
  track->loop = isLoop;
  track->Play();
  return guid;
}

std::string AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop,
                                    bool dontDestroy) {
  // One path has one track. If it is playing, it is left as it is and its guid is returned; if it
  // has stopped, it is started again with the new loop setting.
  if (const auto track = GetMusicByPath(resourcePath)) {
    if (!track->IsPlaying()) {
      track->loop = isLoop;
      track->Play();
    }
    return GuidOf(track);
  }
  const AudioClip clip = AudioClip::Find(resourcePath);
  if (!clip) return {};
  const std::string guid = PlayMusic(clip, volume, isLoop, dontDestroy);
  // Both maps now refer to the same source, so removing the track by either key has to clear both.
  m_musicPathAudio[resourcePath] = m_musicAudio[guid];
  return guid;
}

void AudioManager::StopMusicByGUID(const std::string& guid) {
  // extract drops the entry even if its source is already gone, a case in which RemoveTrack
  // returns early.
  if (const auto entry = m_musicAudio.extract(guid)) RemoveTrack(entry.mapped());
}

void AudioManager::StopMusicByPath(const std::string& path) {
  if (const auto entry = m_musicPathAudio.extract(path)) RemoveTrack(entry.mapped());
}

Ref<AudioSource> AudioManager::GetMusicByGUID(const std::string& guid) const {
  return Lookup(m_musicAudio, guid);
}

Ref<AudioSource> AudioManager::GetMusicByPath(const std::string& path) const {
  return Lookup(m_musicPathAudio, path);
}

void AudioManager::RemoveTrack(Ref<AudioSource> track) {
  if (!track) return;
  const auto holdsTrack = [track](const auto& entry) { return entry.second == track; };
  // Searches by source rather than by key, since the caller knows only one of the two keys.
  std::erase_if(m_musicAudio, holdsTrack);
  std::erase_if(m_musicPathAudio, holdsTrack);
  Discard(track->GetNode());
}

void AudioManager::FixedStep() {
  // StopMusicByGUID erases from m_musicAudio, so the loop must not walk that map directly.
  for (const auto& [guid, track] : Tracks(m_musicAudio)) {
    // A looping track stays until it is stopped explicitly, even while it is silent.
    if (!track || (!track->loop && !track->IsPlaying())) StopMusicByGUID(guid);
  }
}

// Searches the map by value; an empty result means that the track is not registered.
std::string AudioManager::GuidOf(Ref<AudioSource> track) const {
  for (const auto& [guid, source] : m_musicAudio) {
    if (source == track) return guid;
  }
  return {};
}

std::string AudioManager::NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // Only the x marks are replaced, each by a random hex digit; the hyphens stay in place.
    if (digit == 'x') digit = guidDigits_.Pick(std::string_view("0123456789abcdef"));
  }
  return guid;
}

void AudioManager::PlayBgMusic(std::string_view resourcePath, bool isContinue) {
  if (const AudioClip clip = AudioClip::Find(resourcePath)) PlayBgMusic(clip, isContinue);
}

void AudioManager::PlayBgMusic(const AudioClip& clip, bool isContinue) {
  // With isContinue, the same clip goes on undisturbed if it is playing. A different or stopped
  // clip is started in either case.
  if (isContinue && m_musicAS->clip == clip && m_musicAS->IsPlaying()) return;
  m_musicAS->clip = clip;
  m_musicAS->PlayDelayed(0);
}

void AudioManager::StopAll(bool stopBgMusic) {
  m_musicAudio.clear();
  m_musicPathAudio.clear();
  // The children are the effects and the tracks. Background music plays on the manager's own node,
  // so it goes on unless stopBgMusic is set.
  for (const NodeRef sound : GetNode()->Children()) Discard(sound);
  if (stopBgMusic) StopBgMusic();
}

void AudioManager::Pause() {
  for (const NodeRef sound : GetNode()->Children()) {
    const auto source = sound->Get<AudioSource>();
    // Only sources that are playing now are noted, so Resume does not start others. Background
    // music is not a child and is not paused here.
    if (!source || !source->IsPlaying()) continue;
    source->Pause();
    paused_.push_back(source);
  }
}

void AudioManager::Resume() {
  // Taking the list out empties it, so a second Resume does nothing. A source may have been
  // destroyed since the pause, hence the null check.
  for (const auto source : std::exchange(paused_, {})) {
    if (source && !source->IsPlaying()) source->Play();
  }
}

#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

Speaker* openSpeaker = nullptr;

}  // namespace

Speaker::Speaker() {
  std::string error;
  if (!OpenMixerLibrary(error)) {
    LogWarning(fmt::format("No sound mixer, so the game is silent: {}", error));
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix().OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogWarning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
    return;
  }
  openSpeaker = this;
  worker_ = std::thread(&Speaker::Work, this);
}

Speaker::~Speaker() {
  if (openSpeaker != this) return;
  Send([this](Mixer&) { closing_ = true; });
  worker_.join();
  openSpeaker = nullptr;
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Send(Command command) {
  if (!openSpeaker) return;
  const std::lock_guard lock(openSpeaker->mutex_);
  openSpeaker->commands_.push_back(std::move(command));
  openSpeaker->changed_.notify_one();
}

VoiceId Speaker::Start(VoiceRequest request) {
  if (!openSpeaker) return 0;
  const VoiceId voice = ++openSpeaker->lastVoice_;
  Send([speaker = openSpeaker, voice, request = std::move(request)](Mixer& mixer) {
    if (mixer.Start(voice, request)) return;
    const std::lock_guard lock(speaker->mutex_);
    speaker->failures_.push_back(fmt::format("Cannot play {}: {}", request.file.string(), Mix_GetError()));
  });
  return voice;
}

void Speaker::LogFailures() {
  const std::lock_guard lock(mutex_);
  for (const std::string& failure : std::exchange(failures_, {})) LogError(failure);
}

void Speaker::Work() {
  for (Mixer mixer; !closing_;) NextCommand()(mixer);
  // SDL frees its error text by itself only on threads that it started.
  SDL_TLSCleanup();
}

Speaker::Command Speaker::NextCommand() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !commands_.empty(); });
  Command command = std::move(commands_.front());
  commands_.pop_front();
  return command;
}

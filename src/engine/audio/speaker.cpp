/*
 * Runs sound work on one worker thread fed by a locked queue. Send and Start append commands, and
 * Work opens the device and then runs them in order on a Mixer that only that thread touches.
 * Failures come back through a list under the same mutex, where they wait for LogFailures.
 */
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

// The thread is the last member declared, so the mutex and queue it uses exist before it starts.
Speaker::Speaker() : worker_(&Speaker::Work, this) { openSpeaker = this; }

Speaker::~Speaker() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_one();
  // Returns once the worker has drained the queue, so commands already queued may use this speaker
  // until then.
  worker_.join();
  openSpeaker = nullptr;
}

void Speaker::Send(Command command) {
  if (!openSpeaker) return;
  const std::lock_guard lock(openSpeaker->mutex_);
  openSpeaker->commands_.push_back(std::move(command));
  openSpeaker->changed_.notify_one();
}

VoiceId Speaker::Start(VoiceRequest request) {
  if (!openSpeaker) return 0;
  // The number is given out before the mixer has seen the request, so the caller can queue further
  // commands for the voice at once. The first is 1, since 0 means none.
  const VoiceId voice = ++openSpeaker->lastVoice_;
  Send([speaker = openSpeaker, voice, request = std::move(request)](Mixer& mixer) {
    if (mixer.Start(voice, request)) return;
    // NextCommand has released the mutex by the time a command runs, so locking it here cannot
    // deadlock.
    const std::lock_guard lock(speaker->mutex_);
    speaker->failures_.push_back(
        {LogLevel::Error, fmt::format("Cannot play {}: {}", request.file.string(), Mix_GetError())});
  });
  return voice;
}

void Speaker::LogFailures() {
  const std::lock_guard lock(mutex_);
  for (const auto& [level, failure] : std::exchange(failures_, {}))
    level == LogLevel::Error ? LogError(failure) : LogWarning(failure);
}

// The mixer's library and the device are opened here, on the speaker's own thread, so that no frame waits
// for them. Until they are, commands wait in the queue; without them, they are dropped.
void Speaker::Work() {
  if (const std::string silence = Open(); silence.empty()) {
    // The mixer lives only as long as the loop, so it is destroyed before the device closes. An
    // empty command ends the loop.
    for (Mixer mixer; Command command = NextCommand();) command(mixer);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    Fail({LogLevel::Warning, fmt::format("No sound device, so the game is silent: {}", silence)});
    while (NextCommand()) continue;
  }
  // SDL frees its error text by itself only on threads that it started.
  SDL_TLSCleanup();
}

std::string Speaker::Open() {
  std::string error;
  if (!OpenMixerLibrary(error)) return error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix().OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) return "";
  // Copied before the subsystem is shut down, since later SDL calls may replace the text.
  error = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return error;
}

void Speaker::Fail(Failure failure) {
  const std::lock_guard lock(mutex_);
  failures_.push_back(std::move(failure));
}

Speaker::Command Speaker::NextCommand() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !commands_.empty() || closing_; });
  // Tested in place of closing_, so that commands queued before closing, such as stops, still run.
  if (commands_.empty()) return nullptr;
  Command command = std::move(commands_.front());
  commands_.pop_front();
  return command;
}

/*
 * Loads the sound mixer library while the program runs, so that the program can start without it.
 * OpenMixerLibrary fills a table of function pointers and publishes it only when every function
 * was found. Until that has succeeded once, Mix() must not be called.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace {

// The name the loader knows it by, as it would have been linked.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

const MixerLibrary* opened = nullptr;

template <typename Function>
void Find(void* library, Function& function, const char* name, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  // Only the first name not found is kept, for the error message.
  if (!function && missing.empty()) missing = name;
}

std::string Resolve(void* library, MixerLibrary& mix) {
  std::string missing;
// MIXER_FUNCTION(Volume) looks up "Mix_Volume" and stores it in mix.Volume, so the members must
// bear the library's names without the prefix.
#define MIXER_FUNCTION(name) Find(library, mix.name, "Mix_" #name, missing)
  MIXER_FUNCTION(OpenAudio);
  MIXER_FUNCTION(CloseAudio);
  MIXER_FUNCTION(Quit);
  MIXER_FUNCTION(AllocateChannels);
  MIXER_FUNCTION(LoadWAV);
  MIXER_FUNCTION(LoadMUS);
  MIXER_FUNCTION(FreeChunk);
  MIXER_FUNCTION(FreeMusic);
  MIXER_FUNCTION(PlayChannel);
  MIXER_FUNCTION(PlayMusic);
  MIXER_FUNCTION(Volume);
  MIXER_FUNCTION(VolumeMusic);
  MIXER_FUNCTION(Playing);
  MIXER_FUNCTION(PlayingMusic);
  MIXER_FUNCTION(Pause);
  MIXER_FUNCTION(Resume);
  MIXER_FUNCTION(PauseMusic);
  MIXER_FUNCTION(ResumeMusic);
#undef MIXER_FUNCTION
  return missing;
}

}  // namespace

const MixerLibrary* OpenMixerLibrary(std::string& error) {
  if (opened) return opened;
  // Local, so that it stays out of the symbols that every later library is linked against.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    error = dlerror();
    return nullptr;
  }
  static MixerLibrary mix;
  // After a failure the table may hold pointers into the closed library, but opened stays null,
  // and a later call fills the table afresh.
  if (const std::string missing = Resolve(library, mix); !missing.empty()) {
    error = fmt::format("{} has no {}", kLibrary, missing);
    dlclose(library);
    return nullptr;
  }
  return opened = &mix;
}

// Dereferences null unless OpenMixerLibrary has succeeded before.
const MixerLibrary& Mix() { return *opened; }

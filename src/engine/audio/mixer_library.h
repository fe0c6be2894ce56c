#pragma once

#include <SDL_mixer.h>

#include <string>

/// The sound mixer's functions. Its library is opened as the speaker opens, not with the game: it brings a
/// dozen libraries of its own, and every library loaded at start lengthens the start, and the loading of
/// the software driver after it, which looks each of its symbols up through them all.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
};

/// Opens the library once, by the name it is installed under. Null if it cannot be opened or lacks a
/// function, with the reason in `error`.
const MixerLibrary* OpenMixerLibrary(std::string& error);

/// The library the speaker opened; only a mixer of an open speaker calls it.
const MixerLibrary& Mix();

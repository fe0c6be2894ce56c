/*
 * Turns tables of voices and effects, and ABC tunes, into jobs that each write one Ogg file.
 * Planning reads the lines, checks names and columns, and wraps the rendering in a closure; the
 * sound itself is made only when the job runs. A shared last step then sets the level, saves the
 * file and checks it. Recipes and ABC text are therefore not judged until their job runs.
 */
#include "bake/sounds/sound_jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "bake/files.h"
#include "bake/sounds/midi.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/sox.h"
#include "bake/sounds/speech.h"

namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the code in this folder changes how anything sounds.
constexpr int kVersion = 1;

/// A sound is brought to this loudness, or as near as its peak allows.
struct Level {
  double loudnessDb;
  double peakDb;
};
constexpr Level kVoiceLevel{-15, -3}, kEffectLevel{-21, -6}, kLoopLevel{-24, -8}, kMusicLevel{-26, -10};

/// What a line of a table, or a tune, defines.
struct Sound {
  std::string text;  ///< All that the wave depends on.
  std::function<Wave()> render;
  Level level;
};

std::string Bake(const Sound& sound, const fs::path& ogg) {
  Wave wave = sound.render();
  wave.RequireSound();
  // The smaller gain wins. A voice at -25 dB loudness with a peak of -8 dB needs 10 dB to reach
  // its loudness but has only 5 dB before its peak limit, so it gets 5 and ends at -20 and -3.
  wave.Amplify(std::min(sound.level.loudnessDb - wave.LoudnessDb(), sound.level.peakDb - wave.PeakDb()));
  SaveWave(wave, ogg);
  // Compression moves peaks, so the finished file is the one to judge.
  if (LoadWave(ogg, wave.channels).PeakDb() > -0.1) throw std::runtime_error("the sound clips");
  return fmt::format("{:.3f}", wave.Seconds());
}

void AddJobs(const Source& source, long line, const std::string& names, const Sound& sound,
             std::vector<Job>& jobs) {
  // Names become file paths, so each part between slashes starts with a word character and holds
  // no dots. "door/slow creak" passes; "../door" and the empty name after a stray comma do not.
  static const std::regex kName(R"(\w[\w -]*(/\w[\w -]*)*)");
  const std::string prefix = *source.name.begin() == "fixtures" ? "fixtures/" : "";
  for (const std::string& name : Split(names, ",")) {
    if (!std::regex_match(name, kName)) throw std::runtime_error("\"" + name + "\" cannot name a sound");
    jobs.push_back({.place = {source.file, line},
                    .output = "sounds/" + prefix + name + ".ogg",
                    .key = fmt::format("sound {}\n{}", kVersion, sound.text),
                    .produce = [sound](const fs::path& ogg) { return Bake(sound, ogg); },
                    .index = "sounds/index.tsv",
                    .name = prefix + name});
  }
}

/// Calls `read(line, number)` for each line, and reports what it throws at that line.
void ForEachLine(const Source& source, auto read) {
  long number = 0;
  for (const std::string& line : Split(ReadFile(source.file), "\n")) {
    try {
      // The count goes up before `read` runs, so the handler below has the number of the current
      // line, counted from 1.
      read(line, ++number);
    } catch (const std::runtime_error& error) {
      throw BakeError({source.file, number}, error.what());
    }
  }
}

std::vector<Job> TableJobs(const Source& source, Sound (*soundOf)(const Words& columns)) {
  std::vector<Job> jobs;
  ForEachLine(source, [&](const std::string& line, long number) {
    if (line.empty() || line.starts_with('#')) return;
    const Words columns = Split(line, "\t");
    AddJobs(source, number, columns[0], soundOf(columns), jobs);
  });
  return jobs;
}

Sound VoiceOf(const Words& columns) {
  if (columns.size() < 2 || columns.size() > 3 || columns[1].empty()) {
    throw std::runtime_error("expected a name, a tab and the words");
  }
  const std::string words = columns[1], effects = columns.size() == 3 ? columns[2] : "";
  const auto render = [=] {
    Wave wave = Filter(Speak(words), WordsOf(effects));
    wave.TrimSilence();
    return wave;
  };
  return {"voice\t" + words + "\t" + effects, render, kVoiceLevel};
}

Sound EffectOf(const Words& columns) {
  static const std::regex kManner(R"((?:once|loop (\S+))(?: (\S+))?)");
  std::smatch manner;
  if (columns.size() != 3 || !std::regex_match(columns[1], manner, kManner)) {
    throw std::runtime_error(
        "expected a name, \"once\" or \"loop SECONDS\", and a recipe, with tabs between");
  }
  // "loop 2.5 +3dB" gives 2.5 seconds and 3 dB, which raises the loop levels from -24 and -8 to
  // -21 and -5. Zero can stand for "once" because a loop lasts at least 0.1 seconds.
  const double loopSeconds = manner[1].matched ? NumberOf(manner.str(1), 0.1, 30) : 0;
  const double louderDb = manner[2].matched ? DecibelsOf(manner[2]) : 0;
  const Level usual = loopSeconds > 0 ? kLoopLevel : kEffectLevel;
  const auto render = [loopSeconds, recipe = columns[2]] {
    Wave wave = MixRecipe(recipe);
    // A loop must keep its exact length, so only a sound that plays once is trimmed.
    loopSeconds > 0 ? wave.WrapAround(loopSeconds) : wave.TrimSilence();
    return wave;
  };
  return {"effect\t" + columns[1] + "\t" + columns[2],
          render,
          {usual.loudnessDb + louderDb, usual.peakDb + louderDb}};
}

Sound TuneOf(const Source& source) {
  const std::string abc = ReadFile(source.file);
  const auto render = [abc, file = source.file] {
    // This runs after ForEachLine has returned, so the place has to be added here. The whole file
    // is passed to PlayAbc, so the line in the error is also the line in the file.
    try {
      Performance played = PlayAbc(abc, 2);
      played.wave.WrapAround(played.seconds);
      return played.wave;
    } catch (const AbcError& error) {
      throw BakeError({file, error.line}, error.what());
    }
  };
  return {"tune\n" + abc, render, kMusicLevel};
}

}  // namespace

std::vector<Job> VoiceJobs(const Source& source) { return TableJobs(source, VoiceOf); }

std::vector<Job> EffectJobs(const Source& source) { return TableJobs(source, EffectOf); }

std::vector<Job> TuneJobs(const Source& source) {
  constexpr std::string_view kLabel = "% sound:";
  std::vector<Job> jobs;
  ForEachLine(source, [&](const std::string& line, long number) {
    // A file may hold several such lines, and each adds jobs for the same whole tune.
    if (line.starts_with(kLabel)) AddJobs(source, number, line.substr(kLabel.size()), TuneOf(source), jobs);
  });
  if (jobs.empty()) throw BakeError({source.file}, "expected a line \"% sound: NAME\"");
  return jobs;
}

/*
 * Runs SoX on sound passed as headerless files of 32-bit floats. Such files do not say what they
 * hold, so the rate and channel count are given on the command line each time, just before the
 * file they describe.
 */
#include "bake/sounds/sox.h"

#include <algorithm>
#include <cstring>

#include "bake/sounds/program.h"

namespace {

constexpr double kHeadroomDb = 12;

Words Joined(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Words Format(int channels) { return {"-r", std::to_string(Wave::kRate), "-c", std::to_string(channels)}; }

/// The arguments that read the wave from `raw`.
Words AsInput(const Wave& wave, const Draft& raw) {
  WriteFile(raw.File(),
            {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
  // The arguments only name the file, so `raw` must stay alive until SoX has run.
  return Joined({Format(wave.channels), {raw.File().string()}});
}

void RunSox(const Words& arguments) {
  const std::string printed = RunProgram(Joined({{"sox", "-R"}, arguments}));
  // SoX merely warns of clipping and still exits with success, so the warning is looked for in its
  // output.
  if (printed.find("clipped") != printed.npos) throw std::runtime_error("the sound clips");
}

Wave Process(const Words& input, int channels, const Words& effects) {
  const Draft raw = ScratchFile(".f32");
  RunSox(Joined({input, Format(channels), {raw.File().string()}, effects}));
  const std::string bytes = ReadFile(raw.File());
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!bytes.empty()) std::memcpy(wave.samples.data(), bytes.data(), bytes.size());
  return wave;
}

}  // namespace

Wave LoadWave(const std::filesystem::path& file, int channels) {
  return Process({std::filesystem::absolute(file).string()}, channels, {});
}

void SaveWave(const Wave& wave, const std::filesystem::path& file) {
  const Draft raw = ScratchFile(".f32");
  RunSox(Joined({AsInput(wave, raw), {std::filesystem::absolute(file).string()}}));
}

Wave Synthesize(const Words& synth) {
  return Process(Joined({Format(1), {"-n"}}), 1, Joined({synth, {"gain", "-6"}}));
}

Wave Filter(Wave wave, const Words& effects) {
  if (effects.empty()) return wave;
  // A wave that peaks at +2 dB is turned down by 14 dB, and one that peaks at or below 0 by 12, so
  // at least 12 dB are free either way.
  wave.Amplify(-kHeadroomDb - std::max(wave.PeakDb(), 0.0));
  const Draft raw = ScratchFile(".f32");
  // SoX takes every word before the first effect it knows for a file name, so a sure one goes first.
  return Process(AsInput(wave, raw), wave.channels,
                 Joined({{"channels", std::to_string(wave.channels)}, effects}));
}

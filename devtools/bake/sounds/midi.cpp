/*
 * Turns ABC text into sound through outside programs: abc2midi writes a MIDI file, FluidSynth
 * plays it, and mftext lists its events so that the written length can be worked out. They hand
 * their results on in scratch files. Notes for a named instrument take the same path, wrapped in a
 * small tune that sets the tempo, instrument and pedal.
 */
#include "bake/sounds/midi.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "bake/sounds/program.h"
#include "bake/sounds/sox.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// How long the pedal stays down after the last note.
constexpr double kRingSeconds = 0.3;

struct Instrument {
  std::string_view name;
  int program;  ///< General MIDI, from 0.
  bool rings;   ///< Its notes run into one another, as under a sustain pedal.
};

constexpr Instrument kInstruments[] = {
    {"celesta", 8, true},    {"glockenspiel", 9, true}, {"musicbox", 10, true},  {"vibraphone", 11, true},
    {"marimba", 12, true},   {"xylophone", 13, true},   {"pizzicato", 45, true}, {"harp", 46, true},
    {"trumpet", 56, false},  {"bassoon", 70, false},    {"kalimba", 108, true},  {"steeldrum", 114, true},
    {"woodblock", 115, true}};

const Instrument& FindInstrument(const std::string& name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments)) throw std::runtime_error("unknown instrument \"" + name + "\"");
  return *found;
}

void WriteMidi(const std::string& abc, const fs::path& midi) {
  const Draft text = ScratchFile(".abc");
  WriteFile(text.File(), abc);
  const std::string printed = RunProgram({"abc2midi", text.File().string(), "-o", midi.string()});
  static const std::regex kComplaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  if (std::smatch match; std::regex_search(printed, match, kComplaint)) {
    throw AbcError(std::stol(match[1]), match[2]);
  }
  if (!fs::exists(midi)) throw AbcError(1, "no tune found");
}

/// The number that the pattern captures, for each place where it matches. Never empty.
std::vector<double> Numbers(const std::string& text, const char* pattern) {
  const std::regex expression(pattern);
  std::vector<double> numbers;
  for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
    numbers.push_back(std::stod((*match)[1]));
  }
  if (numbers.empty()) throw std::runtime_error("cannot tell how long the tune is");
  return numbers;
}

double WrittenSeconds(const fs::path& midi) {
  const std::string events = RunProgram({"mftext", midi.string()});
  // The latest end among the tracks counts. With 7690 ticks, a division of 480 and 500000
  // microseconds to the quarter note, the length is 16.02 quarters, rounded to 16, which makes 8
  // seconds. The rounding absorbs a few stray ticks at the end.
  const double ticks = std::ranges::max(Numbers(events, R"(Time=(\d+) +Meta event, end of track)"));
  const double quarters = std::round(ticks / Numbers(events, R"(division=(\d+))")[0]);
  return quarters * Numbers(events, R"(quarter-note=(\d+))")[0] / 1e6;
}

Wave PlayMidi(const fs::path& midi, int channels) {
  const Draft sound = ScratchFile(".wav");
  // An empty command file keeps the user's own FluidSynth settings out of the result.
  RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-O", "float", "-r", std::to_string(Wave::kRate), "-F",
              sound.File().string(), kSoundFont, midi.string()});
  return LoadWave(sound.File(), channels);
}

}  // namespace

Performance PlayAbc(const std::string& abc, int channels) {
  const Draft midi = ScratchFile(".mid");
  WriteMidi(abc, midi.File());
  return {PlayMidi(midi.File(), channels), WrittenSeconds(midi.File())};
}

Wave PlayNotes(const std::string& instrument, double step, const std::string& notes) {
  // A step of 0.25 s gives a tempo of 240 and a closing rest of 2 steps, the fewest that cover
  // kRingSeconds. The pedal, controller 64, is lifted only after that rest, so ringing notes are
  // not cut off at once. With no metre, no bar can be too short, which WriteMidi would report as a
  // fault.
  constexpr char kAbc[] = R"(X:1
M:none
L:1/4
Q:1/4={}
K:C
%%MIDI program {}
%%MIDI nobeataccents
%%MIDI control 64 {}
{} z{}
%%MIDI control 64 0
)";
  const Instrument& played = FindInstrument(instrument);
  const std::string abc = fmt::format(fmt::runtime(kAbc), std::lround(60 / step), played.program,
                                      played.rings ? 127 : 0, notes, std::ceil(kRingSeconds / step));
  return PlayAbc(abc, 1).wave;
}

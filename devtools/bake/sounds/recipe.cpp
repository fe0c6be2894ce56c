/*
 * Reads a recipe and mixes the wave it describes. Each layer is cut into its options, its source
 * and its SoX effects; the source is generated, filtered, brought to its level and then added to
 * the mix at each of its times. A fault in one layer ends the whole recipe with an exception.
 */
#include "bake/sounds/recipe.h"

#include <fmt/format.h>

#include "bake/sounds/grains.h"
#include "bake/sounds/midi.h"
#include "bake/sounds/sox.h"

namespace {

double SecondsOf(const std::string& word) { return NumberOf(word, 0.0001, 30); }
double RateOf(const std::string& word) { return NumberOf(word, 1, 10000); }

Wave Generate(const Words& source) {
  const std::string kind = source.empty() ? "" : source[0];
  const size_t count = source.size();
  if (kind == "synth" && count >= 3) {
    SecondsOf(source[1]);  // With no length, SoX would go on until the disk is full.
    return Synthesize(source);
  }
  if (kind == "notes" && count >= 4) {
    const std::string notes = fmt::to_string(fmt::join(source.begin() + 3, source.end(), " "));
    return PlayNotes(source[1], SecondsOf(source[2]), notes);
  }
  if (kind == "crackle" && count == 4) {
    return Crackle(SecondsOf(source[1]), RateOf(source[2]), SecondsOf(source[3]));
  }
  if (kind == "bubbles" && count == 5) {
    return Bubbles(SecondsOf(source[1]), RateOf(source[2]), RateOf(source[3]), RateOf(source[4]));
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a sound source", fmt::join(source, " ")));
}

/// Takes the first word off if it is the wanted kind; otherwise gives the fallback.
std::string TakeOption(Words& words, auto wanted, std::string fallback) {
  if (words.empty() || !wanted(words[0])) return fallback;
  std::string option = words[0];
  words.erase(words.begin());
  return option;
}

void AddLayer(const std::string& layer, Wave& mix) {
  const size_t bar = layer.find('|');
  Words source = WordsOf(layer.substr(0, bar));
  // The times must come before the level: in "-6dB @1 crackle 1 40 0.01" the "@1" is left standing
  // as the source and is refused.
  const std::string times = TakeOption(
      source, [](auto& word) { return word.starts_with('@'); }, "@0");
  const std::string level = TakeOption(
      source, [](auto& word) { return word.ends_with("dB"); }, "0dB");

  Wave wave = Filter(Generate(source), bar == layer.npos ? Words() : WordsOf(layer.substr(bar + 1)));
  wave.RequireSound();
  // Brings the peak to the wanted level: a layer that peaks at -18 dB and asks for "-6dB" gets +12
  // dB. The silence check has to come first, since a silent wave peaks at minus infinity and the
  // gain would be infinite.
  wave.Amplify(DecibelsOf(level) - wave.PeakDb());
  for (const std::string& time : Split(times.substr(1), ",")) mix.Add(wave, NumberOf(time, 0, 30));
}

}  // namespace

Wave MixRecipe(const std::string& recipe) {
  Wave mix;
  // The separator includes its spaces, so an effect such as "gain +3" stays whole within its
  // layer.
  for (const std::string& layer : Split(recipe, " + ")) AddLayer(layer, mix);
  return mix;
}

double DecibelsOf(const std::string& word) {
  if (!word.ends_with("dB")) throw std::runtime_error("\"" + word + "\" is not a level such as -6dB");
  return NumberOf(word.substr(0, word.size() - 2), -40, 40);
}

/*
 * Plays voices and effects by building a path from a folder and a name. The short methods differ
 * in their folder alone. The praise and food voices add counters that are members of the
 * controller, so their rhythm runs on across all callers.
 */
#include "engine/core/random.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/audio_manager.h"
#include "tools/tool_sounds.h"

namespace {

// Spoken in this order by PlayAwardVo. The words become part of the sound's path, so a change of
// spelling here asks for another sound.
constexpr std::array someVo{"surprise", "cool",     "amazing",  "beautiful", "wonderful", "perfect",
                            "nice",     "shinning", "gorgeous", "greatjob",  "adorabel"};
constexpr std::array eatableVo{"yummy", "sweet", "delicious", "tasty", "goodtaste"};

// "tool" and "place" give "tool/place".
void PlayFrom(std::string_view folder, std::string_view name, float delay) {
  PlayEffect(fmt::format("{}/{}", folder, name), delay);
}

}  // namespace

void BaseGameViewController::VoSound(std::string_view voName, float delay) {
  PlayFrom("vocal", voName, delay);
}
void BaseGameViewController::EdibleSound(std::string_view voName, float delay) {
  PlayFrom("edible", voName, delay);
}
void BaseGameViewController::EatSound(std::string_view voName, float delay) {
  PlayFrom("eat", voName, delay);
}
void BaseGameViewController::InedibleSound(std::string_view voName, float delay) {
  PlayFrom("inedible", voName, delay);
}
void BaseGameViewController::CzSound(std::string_view voName, float delay) {
  PlayFrom("caozuo", voName, delay);
}
void BaseGameViewController::ToolSound(std::string_view toolSoundName, float delay) {
  PlayFrom("tool", toolSoundName, delay);
}

void BaseGameViewController::PlayTargetMusicOcassional(std::string_view url, float factor, float delay) {
  // The factor is the chance to play: 0.3 plays when the draw is below 0.3, and 0 does not play at
  // all.
  if (factor > Random().Value()) PlayEffect(url, delay);
}

Ref<AudioSource> BaseGameViewController::PlayVoName(std::string_view voName, float delay,
                                                    std::string_view voTag) {
  // The effects being played are children of the audio manager's node, so a child with the tag
  // means that such a voice is already there. The new one is then dropped and an empty Ref
  // returned.
  for (NodeRef effect : AudioManager::Instance()->GetNode()->Children()) {
    if (effect->tag == voTag) return {};
  }
  const Ref<AudioSource> source = PlayEffect(voName, delay);
  if (source) source->GetNode()->tag = voTag;
  return source;
}

void BaseGameViewController::PlayAwardVo(bool intervalPlay) {
  // Every call counts, also with intervalPlay off. With it on, even counts are silent and leave
  // voIndexer alone, so no word is lost: counted from 0, calls 1, 3 and 5 say "surprise", "cool"
  // and "amazing".
  if (++awardIndexer % 2 == 0 && intervalPlay) return;
  VoSound(someVo[voIndexer], 0.2f);
  voIndexer = (voIndexer + 1) % std::ssize(someVo);
}

void BaseGameViewController::PlayEatableVo(bool /*reset*/, float /*delay*/) {
  // Speaks on odd counts, with a random word instead of the next in line.
  if (++vo2Indexer % 2 == 1) VoSound(Random().Pick(eatableVo));
}

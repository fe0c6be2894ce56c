#include "engine/audio/audio_clip.h"

#include <fstream>
#include <map>

#include "engine/audio/sound_record.h"
#include "engine/core/assets.h"
#include "engine/core/data.h"

namespace {

using Lengths = std::map<std::string, float, std::less<>>;

Lengths ReadIndex() {
  std::ifstream index(AssetPath("sounds/index.tsv"));
  Lengths lengths;
  std::string path;
  for (float seconds; std::getline(index >> std::ws, path, '\t') && index >> seconds;)
    lengths[path] = seconds;
  return lengths;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
  static const Lengths lengths = ReadIndex();
  AudioClip clip;
  if (const auto entry = lengths.find(path); entry != lengths.end()) {
    std::tie(clip.path_, clip.length_) = *entry;
  } else if (!path.empty()) {
    Sounds().missing.emplace(path);
  }
  return clip;
}

std::filesystem::path AudioClip::File() const { return AssetPath("sounds/" + path_ + ".ogg"); }

void Read(const Data& data, AudioClip& clip) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Find(data.Text());
  if (!clip && !data.IsNull()) data.Fail("unknown sound \"" + data.text + "\"");
}

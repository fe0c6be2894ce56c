/*
 * Resolves sound paths against an index of baked sounds, which is read once, at the first lookup.
 * The current scene matters only during Find: a clip kept across a change of scene still plays the
 * file it was found with. Paths that are not in the index are recorded in Sounds().
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "engine/audio/sound_record.h"
#include "engine/core/assets.h"
#include "engine/core/data.h"
#include "engine/scene/scene.h"

namespace {

using Lengths = std::map<std::string, float, std::less<>>;

Lengths ReadIndex() {
  std::ifstream index(AssetPath("sounds/index.tsv"));
  Lengths lengths;
  std::string path;
  // Each entry is a path, a tab and a length in seconds. Skipping white space first takes up the
  // line break left after the previous number. Reading ends at the first entry whose length is not
  // a number.
  for (float seconds; std::getline(index >> std::ws, path, '\t') && index >> seconds;)
    lengths[path] = seconds;
  return lengths;
}

// "level2/" in the scene "Level2", where the level's own sounds are. A scene of the tests has its own under
// "fixtures/" and then its folder.
std::string SceneFolder() {
  std::string folder = CurrentScene();
  std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
  return folder.empty() ? folder : folder + '/';
}

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
  static const Lengths lengths = ReadIndex();
  AudioClip clip;
  const std::string folder = SceneFolder();
  // In "Level2", "vocal/4" is tried as "level2/vocal/4", then "fixtures/level2/vocal/4", then
  // "vocal/4".
  auto entry = lengths.find(folder + std::string(path));
  if (entry == lengths.end() && !folder.empty())
    entry = lengths.find("fixtures/" + folder + std::string(path));
  if (entry == lengths.end()) entry = lengths.find(path);
  if (entry != lengths.end()) {
    // The path stays as it was asked for, while the file is the index entry that was found.
    clip.path_ = path;
    std::tie(clip.file_, clip.length_) = *entry;
  } else if (!path.empty()) {
    Sounds().missing.emplace(path);
  }
  return clip;
}

std::filesystem::path AudioClip::File() const { return AssetPath("sounds/" + file_ + ".ogg"); }

void Read(const Data& data, AudioClip& clip) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Find(data.Text());
  if (!clip && !data.IsNull()) data.Fail("unknown sound \"" + data.text + "\"");
}

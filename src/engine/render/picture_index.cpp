/*
 * Reads the index of baked pictures into a sorted map on first use, and tells where the file of a
 * picture lies. A damaged line is logged and skipped, so the others stay usable.
 */
#include "engine/render/picture_index.h"

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/packed_picture.h"

namespace {

std::istream& operator>>(std::istream& in, PictureEntry& entry) {
  return in >> entry.width >> entry.height >> entry.pivot.x >> entry.pivot.y >> entry.scale >> entry.opaque >>
         entry.slice.left >> entry.slice.top >> entry.slice.right >> entry.slice.bottom;
}

std::map<std::string, PictureEntry, std::less<>> ReadIndex(const std::filesystem::path& file) {
  std::map<std::string, PictureEntry, std::less<>> index;
  std::ifstream in(file);
  std::string line, name;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream fields(line);
    PictureEntry entry;
    // The name ends at the first tab and may hold spaces. Width, height and scale must be positive
    // because Picture::Find and Picture::Size divide by them or by values made from them.
    if (std::getline(fields, name, '\t') >> entry && entry.width > 0 && entry.height > 0 && entry.scale > 0) {
      // If a name occurs twice, the first line wins.
      index.emplace(name, entry);
    } else {
      LogError(fmt::format("{}:{}: damaged line", file.string(), number));
    }
  }
  return index;
}

}  // namespace

const std::map<std::string, PictureEntry, std::less<>>& PictureIndex() {
  static const auto index = ReadIndex(AssetPath("pictures/index.tsv"));
  return index;
}

std::filesystem::path PictureFile(std::string_view name) {
  return AssetPath(fmt::format("pictures/{}{}", name, PackedPicture::kExtension));
}
